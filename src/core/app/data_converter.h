#pragma once

#include <optional>
#include <string>

#include "engine/base/json.h"
#include "engine/base/time.h"

namespace starpath::DataConverter {

// Tolerant conversions, by way of the value's text. Null, and a text that does not parse, give the default.
std::string ToString(const Json& value);
int ToInt(const Json& value, int defaultValue = 0);
int64_t ToInt64(const Json& value, int64_t defaultValue = 0);
double ToDouble(const Json& value, double defaultValue = 0);
float ToFloat(const Json& value, float defaultValue = 0);
// Of texts only "1" and "true", in any case, are true; of numbers all but 0.
bool ToBool(const Json& value, bool defaultValue = false);

// Dates are written in local time. A pattern is made of yyyy, MM, dd, HH, mm, ss and other characters.
inline constexpr auto kDateTimePattern = "yyyy-MM-dd HH:mm:ss";
std::string TimeStampToString(int64_t time, std::string_view format = kDateTimePattern);
int64_t TimeToTimeStamp(Calendar::Moment dateTime);
// None when the text does not follow the pattern.
std::optional<Calendar::Moment> StringToDateTime(const std::string& strTime,
                                                 std::string_view format = kDateTimePattern);
// From 1.
int DayOfYear(Calendar::Moment dateTime);

std::string StringToMd5(std::string_view value);
// To and from Base64, with the key of this build. Decrypting anything else throws.
std::string AesEncrypt(std::string_view data);
std::string AesDecrypt(std::string_view data);

}  // namespace starpath::DataConverter
