/*
 * Converts loosely typed JSON values, dates and encrypted texts to and from the types the app
 * works with. The numeric conversions first turn the value into text with ToString and then share
 * Parse, which yields the default on any failure. The date functions share ToCPattern, which
 * translates the app's patterns for the C library, and work in local time.
 */
#include "core/app/data_converter.h"

#include <strings.h>

#include <array>
#include <charconv>
#include <cmath>
#include <ctime>

#include "core/app/build_settings.h"
#include "engine/base/crypto.h"

namespace starpath::DataConverter {
namespace {

// from_chars accepts neither leading blanks nor a plus sign, so both are removed first. Commas go
// only for floating-point types: "1,234.5" gives 1234.5, but "1,234" as an integer gives the
// default.
template <class Number>
Number Parse(std::string text, Number defaultValue) {
  constexpr std::string_view kBlanks = " \t\n\v\f\r";
  text.erase(text.find_last_not_of(kBlanks) + 1);
  text.erase(0, text.find_first_not_of(kBlanks));
  if (text.starts_with('+') && !text.starts_with("+-")) text.erase(0, 1);
  if (std::is_floating_point_v<Number>) std::erase(text, ',');

  Number number{};
  const char* end = text.data() + text.size();
  const auto [stop, failure] = std::from_chars(text.data(), end, number);
  // The whole text must be used up, so "12abc", and "3.0" as an integer, give the default, as do
  // overflow, infinity and NaN.
  return failure == std::errc() && stop == end && std::isfinite(number) ? number : defaultValue;
}

std::string ToCPattern(std::string_view format) {
  constexpr std::pair<std::string_view, std::string_view> kFields[] = {
      {"yyyy", "%Y"}, {"MM", "%m"}, {"dd", "%d"}, {"HH", "%H"}, {"mm", "%M"}, {"ss", "%S"}, {"%", "%%"}};
  std::string pattern;
  while (!format.empty()) {
    // A character that begins no field stands for itself; a percent sign is doubled to stay
    // literal. "yyyy-MM-dd" becomes "%Y-%m-%d".
    std::pair next{format.substr(0, 1), format.substr(0, 1)};
    for (const auto& field : kFields) {
      if (format.starts_with(field.first)) next = field;
    }
    pattern += next.second;
    format.remove_prefix(next.first.size());
  }
  return pattern;
}

std::tm LocalTime(std::time_t time) {
  std::tm local{};
  localtime_r(&time, &local);
  return local;
}

}  // namespace

std::string ToString(const Json& value) {
  if (value.is_string()) return value;
  // Containers from outside can be nested deeply enough to overflow the stack of a writer.
  return value.is_number() || value.is_boolean() ? value.dump() : "";
}

int ToInt(const Json& value, int defaultValue) {
  return Parse(ToString(value), defaultValue);
}

int64_t ToInt64(const Json& value, int64_t defaultValue) {
  return Parse(ToString(value), defaultValue);
}

double ToDouble(const Json& value, double defaultValue) {
  return Parse(ToString(value), defaultValue);
}

float ToFloat(const Json& value, float defaultValue) {
  return Parse(ToString(value), defaultValue);
}

bool ToBool(const Json& value, bool defaultValue) {
  if (value.is_boolean()) return value;
  if (value.is_number()) return value != 0;
  // Any other text is false, even when the default is true; only null and containers reach the
  // default.
  if (value.is_string()) return value == "1" || strcasecmp(ToString(value).c_str(), "true") == 0;
  return defaultValue;
}

std::string TimeStampToString(int64_t time, std::string_view format) {
  const std::tm local = LocalTime(time);
  std::array<char, 256> text;
  // strftime returns 0 when the result does not fit the buffer, which gives an empty string.
  return {text.data(), std::strftime(text.data(), text.size(), ToCPattern(format).c_str(), &local)};
}

int64_t TimeToTimeStamp(Calendar::Moment dateTime) {
  return std::chrono::duration_cast<std::chrono::seconds>(dateTime.time_since_epoch()).count();
}

std::optional<Calendar::Moment> StringToDateTime(const std::string& strTime, std::string_view format) {
  std::tm local{};
  // A pattern without a day means the first of the month, as day 0 would fall in the month before.
  // The -1 leaves it to mktime to find out whether summer time applies.
  local.tm_mday = 1;
  local.tm_isdst = -1;
  const char* rest = strptime(strTime.c_str(), ToCPattern(format).c_str(), &local);
  // Text left over after the pattern counts as a mismatch.
  if (!rest || *rest) return {};
  const std::time_t time = std::mktime(&local);
  // The clock counts in finer units than seconds, so a date too far off would overflow in the
  // conversion below.
  if (std::abs(time) >= TimeToTimeStamp(Calendar::Moment::max())) return {};
  return std::chrono::system_clock::from_time_t(time);
}

int DayOfYear(Calendar::Moment dateTime) {
  return LocalTime(TimeToTimeStamp(dateTime)).tm_yday + 1;
}

std::string StringToMd5(std::string_view value) {
  return Md5(value);
}

std::string AesEncrypt(std::string_view data) {
  return ToBase64(EncryptAesEcb(BuildSettings::kAesKey, data));
}

std::string AesDecrypt(std::string_view data) {
  return DecryptAesEcb(BuildSettings::kAesKey, FromBase64(data));
}

}  // namespace starpath::DataConverter
