#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "net/api/redaction.h"
#include "net/records/json_data_converter.h"

namespace starpath {

struct ApiResultInfo {
  // The code of a failure that is not the server's verdict: no reply, or one that is of no use.
  static constexpr int kUnusable = -1;

  int Code = 0;
  std::string ErrMsg = {};

  bool Ok() const { return Code == 0; }
};

template <class T>
struct ApiDataInfo : ApiResultInfo {
  T Data = {};  // Empty on failure.
};

using ApiStringValueInfo = ApiDataInfo<std::string>;
using ApiIntValueInfo = ApiDataInfo<int>;
using ApiInt64ValueInfo = ApiDataInfo<int64_t>;
using ApiFloatValueInfo = ApiDataInfo<float>;
using ApiDoubleValueInfo = ApiDataInfo<double>;
using ApiBoolValueInfo = ApiDataInfo<bool>;
template <class T>
using ApiModelInfo = ApiDataInfo<std::optional<T>>;
template <class T>
using ApiModelListInfo = ApiDataInfo<std::vector<T>>;

struct ApiActionInfo {
  bool Succeed = false;
  std::string ErrMsg = {};
};

// How the endpoint clients report. The message is empty on success, and may be on failure.
using ActionCallback = std::function<void(bool ok, const std::string& message)>;
template <class... Data>
using ResultCallback = std::function<void(bool ok, const std::string& message, const Data&...)>;

// What NetworkService delivered, read as {"code": 0, "msg": "...", "data": ...}. No text makes that throw.
struct Envelope : ApiResultInfo {
  static constexpr auto kNotJsonMessage = "服务器返回的数据有误，请稍后再试";

  Envelope(bool ok, const std::string& text);

  const Json& Data() const { return JsonDataConverter::GetValue(json, "data"); }

  Json json;  // Null unless JSON arrived.
};

// Turns what NetworkService delivered into typed results.
namespace JsonDataHelper {

// Succeeds only when the data is "success".
ApiActionInfo ApiAction(bool ok, const std::string& text);

// Fails when the data is not an object; the message is then the outline of the reply.
template <IApiModel T>
ApiModelInfo<T> GetModel(bool ok, const std::string& text) {
  const Envelope envelope(ok, text);
  if (!envelope.Ok()) return {envelope};
  if (!envelope.Data().is_object()) return {{ApiResultInfo::kUnusable, Redaction::Outline(text)}};
  ApiModelInfo<T> result;
  result.Data.emplace().JsonMap(envelope.Data());
  return result;
}

// Succeeds with an empty list when the data is not an array.
template <IApiModel T>
ApiModelListInfo<T> GetModelList(bool ok, const std::string& text) {
  const Envelope envelope(ok, text);
  if (!envelope.Ok()) return {envelope};
  return {envelope, JsonDataConverter::GetList<T>(envelope.json, "data")};
}

// `convert` is one of the getters of JsonDataConverter.
template <class T, class... Default>
ApiDataInfo<T> GetSingleValue(bool ok, const std::string& text,
                              T (*convert)(const Json&, const std::string&, Default...)) {
  const Envelope envelope(ok, text);
  if (!envelope.Ok()) return {envelope};
  return {envelope, convert(envelope.json, "data", Default()...)};
}

ApiStringValueInfo GetStringValue(bool ok, const std::string& text);
ApiIntValueInfo GetIntValue(bool ok, const std::string& text);
ApiInt64ValueInfo GetInt64Value(bool ok, const std::string& text);
ApiFloatValueInfo GetFloatValue(bool ok, const std::string& text);
ApiDoubleValueInfo GetDoubleValue(bool ok, const std::string& text);
ApiBoolValueInfo GetBoolValue(bool ok, const std::string& text);

}  // namespace JsonDataHelper
}  // namespace starpath
