#include "net/api/json_data_helper.h"

#include "net/records/json_helper.h"

namespace starpath {

using namespace JsonDataConverter;

Envelope::Envelope(bool ok, const std::string& text) : ApiResultInfo{kUnusable} {
  std::optional<Json> parsed = ok ? JsonHelper::TryParse(text) : std::nullopt;
  if (!parsed) {
    ErrMsg = ok ? kNotJsonMessage : text;
    return;
  }
  json = std::move(*parsed);
  // The getter would read any other type as 0, which means success.
  if (const Json& code = GetValue(json, "code"); code.is_number() || code.is_string())
    Code = GetInt(json, "code");
  if (!Ok()) ErrMsg = GetString(json, "msg");
}

namespace JsonDataHelper {

ApiActionInfo ApiAction(bool ok, const std::string& text) {
  const Envelope envelope(ok, text);
  if (!envelope.Ok()) return {false, envelope.ErrMsg};
  if (envelope.Data() != "success") return {false, GetString(envelope.json, "msg")};
  return {true};
}

ApiStringValueInfo GetStringValue(bool ok, const std::string& text) {
  return GetSingleValue(ok, text, GetString);
}

ApiIntValueInfo GetIntValue(bool ok, const std::string& text) {
  return GetSingleValue(ok, text, GetInt);
}

ApiInt64ValueInfo GetInt64Value(bool ok, const std::string& text) {
  return GetSingleValue(ok, text, GetInt64);
}

ApiFloatValueInfo GetFloatValue(bool ok, const std::string& text) {
  return GetSingleValue(ok, text, GetFloat);
}

ApiDoubleValueInfo GetDoubleValue(bool ok, const std::string& text) {
  return GetSingleValue(ok, text, GetDouble);
}

ApiBoolValueInfo GetBoolValue(bool ok, const std::string& text) {
  return GetSingleValue(ok, text, GetBool);
}

}  // namespace JsonDataHelper
}  // namespace starpath
