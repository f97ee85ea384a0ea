#include "net/api/level_api.h"

#include "net/api/network_service.h"

namespace starpath {
namespace {

template <class T>
Routine RequestList(ApiUrl url, std::string logPrefix, ResultCallback<std::vector<T>> callback) {
  co_await NetworkService::CallAPI(std::move(url), [&](bool ok, const std::string& text) {
    Redaction::LogReply(logPrefix, ok, text);
    const Envelope envelope(ok, text);
    if (!envelope.Ok()) return callback(false, envelope.ErrMsg, {});
    // Data that is no array would read as an empty list, and the stored list would give way to it.
    if (!envelope.Data().is_array()) return callback(false, Envelope::kNotJsonMessage, {});
    callback(true, "", JsonDataConverter::GetList<T>(envelope.json, "data"));
  });
}

}  // namespace

Routine LevelApi::GetList(ResultCallback<std::vector<LevelInfo>> callback) {
  constexpr int kPageSize = 200;
  return RequestList({"res/scene.html", {{"page", 1}, {"pagesize", kPageSize}}},
                     "GetList text=", std::move(callback));
}

Routine LevelApi::GetResList(ResultCallback<std::vector<LevelResInfo>> callback) {
  return RequestList({"res/all.html", {{"test", ""}}}, "GetResList text=", std::move(callback));
}

Routine LevelApi::GetCacheTime(std::function<void(const std::optional<CacheTimeInfo>&)> callback) {
  co_await NetworkService::CallAPI({"res/uptime.html"}, [&](bool ok, const std::string& text) {
    callback(JsonDataHelper::GetModel<CacheTimeInfo>(ok, text).Data);
  });
}

}  // namespace starpath
