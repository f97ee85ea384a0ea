/*
 * Reads loosely typed values into C++ types, accepting a few forms for each and refusing the rest
 * with an error. Narrow types go through wider ones and add their own range check: int through
 * int64_t, float through double. Vectors and colours given as lists or tables share ReadNumbers.
 */
#include "engine/registry/convert.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace starpath {
namespace {

// Fills the first of `out` from a list, or from a table with one-letter keys.
void ReadNumbers(const Value& value, std::string_view keys, size_t fewest, float* out,
                 std::string_view what) {
  const Value::List* list = value.If<Value::List>();
  if (list && list->size() > keys.size()) value.Reject(what);
  // An entry that is not given keeps what the caller put into `out`, as long as its index is not
  // below `fewest`. So a colour of three numbers keeps its alpha of 1, and a vector of two its z
  // of 0.
  for (size_t i = 0; i < keys.size(); ++i) {
    const Value& number = list && i < list->size() ? (*list)[i] : value[keys.substr(i, 1)];
    if (!number.IsNothing()) {
      ReadInto(number, out[i]);
    } else if (i < fewest) {
      value.Reject(what);
    }
  }
}

std::optional<Color> ParseColor(std::string text) {
  // Without an alpha the colour is opaque: "#ff8000" is read as "#ff8000ff", with a green of 128 /
  // 255, about 0.5.
  if (text.size() == std::string_view("#rrggbb").size()) text += "ff";
  if (text.size() != std::string_view("#rrggbbaa").size() || text[0] != '#') return {};
  uint32_t bits = 0;
  const char* end = text.data() + text.size();
  // Parsing stops at the first character that is no hex digit, so stopping early means a bad text.
  if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return {};
  const auto channel = [bits](int shift) { return (bits >> shift & 0xff) / 255.0f; };
  return Color{channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace

void ReadInto(const Value& value, bool& out) {
  if (!value.If<bool>()) value.Reject("true or false");
  // Relies on Reject not returning, since the pointer is null otherwise.
  out = *value.If<bool>();
}

void ReadInto(const Value& value, int64_t& out) {
  // Beyond 2^53 a double can no longer hold every whole number. Within it 3.0 is read as 3, while
  // 3.5 and NaN are refused.
  constexpr double kLargestExact = 1LL << 53;
  if (const int64_t* whole = value.If<int64_t>()) {
    out = *whole;
  } else if (const double* n = value.If<double>();
             n && std::abs(*n) <= kLargestExact && *n == std::trunc(*n)) {
    out = static_cast<int64_t>(*n);
  } else {
    value.Reject("a whole number");
  }
}

void ReadInto(const Value& value, int& out) {
  const auto wide = FromValue<int64_t>(value);
  // Refuses what a cast would wrap, such as 3000000000 for a 32-bit int.
  if (!std::in_range<int>(wide)) throw ValueError(fmt::format("{} is too large", wide));
  out = static_cast<int>(wide);
}

void ReadInto(const Value& value, double& out) {
  if (!value.If<int64_t>() && !value.If<double>()) value.Reject("a number");
  out = value.If<double>() ? *value.If<double>() : static_cast<double>(*value.If<int64_t>());
}

void ReadInto(const Value& value, float& out) {
  const auto wide = FromValue<double>(value);
  // Written as a negation so that NaN, which fails every comparison, is refused along with
  // infinities and values like 1e39.
  if (!(std::abs(wide) <= std::numeric_limits<float>::max())) throw ValueError("the number is not finite");
  out = static_cast<float>(wide);
}

void ReadInto(const Value& value, std::string& out) {
  if (!value.If<std::string>()) value.Reject("a text");
  out = *value.If<std::string>();
}

void ReadInto(const Value& value, Vec2& out) {
  out = FromValue<Vec3>(value);
}

void ReadInto(const Value& value, Vec3& out) {
  if (const Vec3* vector = value.If<Vec3>()) {
    out = *vector;
  } else if (value.If<int64_t>() || value.If<double>()) {
    // One number fills all three: 2 becomes (2, 2, 2).
    out = Vec3(FromValue<float>(value));
  } else {
    float numbers[3] = {};
    ReadNumbers(value, "xyz", 2, numbers, "two or three numbers");
    out = {numbers[0], numbers[1], numbers[2]};
  }
}

void ReadInto(const Value& value, Color& out) {
  if (const Color* color = value.If<Color>()) {
    out = *color;
  } else if (const std::string* text = value.If<std::string>(); text && ParseColor(*text)) {
    out = *ParseColor(*text);
  } else {
    float numbers[4] = {1, 1, 1, 1};
    ReadNumbers(value, "rgba", 3, numbers, "a colour");
    out = {numbers[0], numbers[1], numbers[2], numbers[3]};
  }
}

int ReadEnum(const Value& value, const EnumNames& names) {
  const std::string* name = value.If<std::string>();
  // An unknown name gives names.size(), which the range check below refuses just like a number
  // that is too high.
  const int64_t index = name ? std::ranges::find(names, *name) - names.begin() : FromValue<int>(value);
  if (index < 0 || index >= std::ssize(names)) value.Reject(fmt::format("one of {}", fmt::join(names, ", ")));
  return static_cast<int>(index);
}

}  // namespace starpath
