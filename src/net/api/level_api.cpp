#include "net/api/level_api.h"

#include "net/api/network_service.h"

namespace starpath {
namespace {

template <class T>
Routine RequestList(ApiUrl url, std::string logPrefix, ResultCallback<std::vector<T>> callback) {
  co_await NetworkService::CallAPI(std::move(url), [&](bool ok, const std::string& text) {
    Redaction::LogReply(logPrefix, ok, text);
    const auto list = JsonDataHelper::GetModelList<T>(ok, text);
    callback(list.Ok(), list.ErrMsg, list.Data);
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
