#include "net/api/network_service.h"

#include <fmt/core.h>

#include "core/app/application_util.h"
#include "core/app/data_converter.h"
#include "engine/http/http.h"

namespace starpath {
namespace {

std::string FullAddress(const std::string& path, const std::string& query) {
  return AppConst::ApiHost + path + (query.empty() ? "" : "?") + query;
}

}  // namespace

std::string ApiUrl::Text() const {
  return FullAddress(path, query.Text());
}

std::string ApiUrl::Encoded() const {
  return FullAddress(path, query.Encoded());
}

namespace NetworkService {
namespace {

std::string Signed(ApiUrl url) {
  const int64_t time = GetTime();
  const std::string sign = GetSign(url.Text() + (url.query.Fields().empty() ? '?' : '&'), time);
  url.query.Add({{"time", time}, {"sign", sign}});
  return url.Encoded();
}

Routine Send(HttpRequest request, Callback callback) {
  request.timeout = kTimeoutSeconds;
  const HttpTransfer transfer(std::move(request));
  co_await transfer;
  const HttpResponse& response = transfer.Response();
  callback(response.Arrived(), response.Arrived() ? response.body : GetErrMsg(response.status));
}

}  // namespace

Routine CallAPI(ApiUrl url, Callback callback) {
  url.query.Add(GetGlobalParam());
  co_await Send({.url = Signed(std::move(url))}, std::move(callback));
}

Routine PostAPI(ApiUrl url, Form form, Callback callback) {
  AddPostGlobalParam(form);
  co_await Send({.url = Signed(std::move(url)), .form = form.Encoded()}, std::move(callback));
}

Routine CallThirdAPI(std::string url, Callback callback) {
  return Send({.url = std::move(url)}, std::move(callback));
}

int64_t GetTime() {
  return DataConverter::TimeToTimeStamp(Calendar::Now()) - ApplicationUtil::ServerTimespan();
}

std::string GetSign(std::string url, int64_t time) {
  if (!url.ends_with('?') && !url.ends_with('&')) url += '&';
  return DataConverter::StringToMd5(fmt::format("{}time={}{}", url, time, BuildSettings::kSignSalt));
}

std::string GetErrMsg(int64_t errCode) {
  constexpr std::pair<int64_t, std::string_view> kCauses[] = {{-1009, "网络无法访问互联网"},
                                                              {-1004, "连接服务器失败"},
                                                              {-1003, "请求服务器失败"},
                                                              {-1001, "网络连接超时"}};
  if (errCode == 0) return "连接服务器失败，请检查网络连接是否正常";
  std::string_view cause = "网络连接异常";
  for (const auto& [code, text] : kCauses) {
    if (code == errCode) cause = text;
  }
  return fmt::format("{}，错误码：{}", cause, errCode);
}

Form GetGlobalParam() {
  return {{"platform", ApplicationUtil::GetPlatform()}, {"appversion", std::string(BuildSettings::kVersion)}};
}

void AddPostGlobalParam(Form& form) {
  form.Add(GetGlobalParam());
}

bool IsResponseValid(const HttpResponse& response) {
  return response.Succeeded() && !response.body.empty();
}

}  // namespace NetworkService
}  // namespace starpath
