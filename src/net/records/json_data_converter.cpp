#include "net/records/json_data_converter.h"

#include "core/app/data_converter.h"
#include "net/records/json_helper.h"

namespace starpath::JsonDataConverter {
namespace {

template <class Number>
Number GetNumber(const Json& value, Number defaultValue, Number (*parse)(const Json&, Number)) {
  return value.is_null() ? defaultValue : parse(value, 0);
}

}  // namespace

const Json& GetValue(const Json& json, const std::string& key) {
  static const Json kAbsent;
  const auto found = json.find(key);
  return found == json.end() ? kAbsent : *found;
}

std::string GetString(const Json& json, const std::string& key) {
  return DataConverter::ToString(GetValue(json, key));
}

int GetInt(const Json& json, const std::string& key, int defaultValue) {
  return GetNumber(GetValue(json, key), defaultValue, DataConverter::ToInt);
}

int64_t GetInt64(const Json& json, const std::string& key, int64_t defaultValue) {
  return GetNumber(GetValue(json, key), defaultValue, DataConverter::ToInt64);
}

float GetFloat(const Json& json, const std::string& key, float defaultValue) {
  return GetNumber(GetValue(json, key), defaultValue, DataConverter::ToFloat);
}

double GetDouble(const Json& json, const std::string& key, double defaultValue) {
  return GetNumber(GetValue(json, key), defaultValue, DataConverter::ToDouble);
}

bool GetBool(const Json& json, const std::string& key, bool defaultValue) {
  const Json& value = GetValue(json, key);
  if (value.is_boolean() || value.is_string()) return DataConverter::ToBool(value);
  return JsonHelper::Holds<int>(value) ? value == 1 : defaultValue;
}

}  // namespace starpath::JsonDataConverter
