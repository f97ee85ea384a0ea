#include "net/api/user_api.h"

#include <algorithm>
#include <sstream>

#include "core/app/application_util.h"
#include "core/app/user_default_key.h"
#include "engine/log/log.h"
#include "engine/settings/stored_settings.h"
#include "net/account/membership.h"
#include "net/api/device_text.h"
#include "net/api/network_service.h"

namespace starpath {
namespace {

using NetworkService::CallAPI;
using Secrets = std::vector<std::string>;

constexpr auto kLoginPath = "member/login.html";

Form::Field Channel() {
  return {"channel", ApplicationUtil::GetChannelId()};
}

Form::Field DeviceId() {
  return {"devid", ApplicationUtil::GetDeviceUniqueIdentifier()};
}

Routine RequestUser(ApiUrl url, Secrets secrets, UserApi::UserCallback callback) {
  co_await CallAPI(std::move(url), [&](bool ok, const std::string& text) {
    const auto user = JsonDataHelper::GetModel<UserInfo>(ok, text);
    callback(user.Ok(), Redaction::Without(user.ErrMsg, secrets), user.Data);
  });
}

Routine LogIn(ApiUrl url, Secrets secrets, UserApi::UserCallback callback) {
  url.query.Add(UserApi::GetUserGlobaParam());
  co_await RequestUser(std::move(url), std::move(secrets), std::move(callback));
}

// The pairs come from another app, and must not override what the request itself says.
Form ThirdPartyPairs(const std::string& data) {
  constexpr std::string_view kOwnNames[] = {"type",     "devid",      "channel", "devsys", "devbrand",
                                            "platform", "appversion", "time",    "sign"};
  Form pairs;
  std::istringstream pieces(data);
  for (std::string piece; std::getline(pieces, piece, ',');) {
    const size_t equals = piece.find('=');
    const std::string name = piece.substr(0, equals);
    if (equals == std::string::npos || std::ranges::count(kOwnNames, name) > 0) continue;
    const std::string rest = piece.substr(equals + 1);
    pairs.Add({{name, rest.substr(0, rest.find('='))}});
  }
  return pairs;
}

ApiUrl VerifyUrl(int userId, const std::string& token) {
  ApiUrl url{"member/verify.html", {{"user_id", userId}, {"token", token}, DeviceId()}};
  url.query.Add(UserApi::GetUserGlobaParam());
  return url;
}

}  // namespace

Routine UserApi::GuestLogin(UserCallback callback) {
  return LogIn({kLoginPath, {{"type", "guest"}, Channel(), DeviceId()}}, {}, std::move(callback));
}

Routine UserApi::VerifyToken(int userId, std::string token, UserCallback callback) {
  return RequestUser(VerifyUrl(userId, token), {token}, std::move(callback));
}

Routine UserApi::CheckToken(int userId, std::string token,
                            std::function<void(Verdict, const std::optional<UserInfo>&)> callback) {
  co_await CallAPI(VerifyUrl(userId, token), [&](bool ok, const std::string& text) {
    const auto user = JsonDataHelper::GetModel<UserInfo>(ok, text);
    if (user.Ok()) return callback(Verdict::Verified, user.Data);
    callback(user.Code == ApiResultInfo::kUnusable ? Verdict::Unheard : Verdict::Refused, std::nullopt);
  });
}

Routine UserApi::MobileLogin(std::string mobile, std::string captcha, UserCallback callback) {
  const Form query = {{"type", "mobile"}, {"mobile", mobile}, {"vcode", captcha}, DeviceId(), Channel()};
  return LogIn({kLoginPath, query}, {mobile, captcha}, std::move(callback));
}

Routine UserApi::ThirdLogin(std::string loginType, std::string data, UserCallback callback) {
  const Form pairs = ThirdPartyPairs(data);
  Secrets secrets;
  for (const Form::Field& pair : pairs.Fields()) secrets.push_back(pair.value);
  Form query = {{"type", std::move(loginType)}, DeviceId(), Channel()};
  return LogIn({kLoginPath, query.Add(pairs)}, std::move(secrets), std::move(callback));
}

Routine UserApi::WeiXinLogin(std::string data, UserCallback callback) {
  return ThirdLogin("weixin", std::move(data), std::move(callback));
}

Routine UserApi::GetCaptcha(std::string mobile, ResultCallback<bool> callback) {
  co_await CallAPI({"member/vcode.html", {{"mobile", mobile}}}, [&](bool ok, const std::string& text) {
    if (ok) Log::Info("GetCaptcha text={}", Redaction::Outline(text));
    const Envelope envelope(ok, text);
    callback(envelope.Ok(), Redaction::Without(envelope.ErrMsg, {mobile}), envelope.Ok());
  });
}

Routine UserApi::Certification(int userId, std::string name, std::string idCard, ActionCallback callback) {
  const Form form = {{"id", userId},
                     {"realname", name},
                     {"idNo", idCard},
                     {"appversion", std::string(BuildSettings::kVersion)},
                     {"platform", ApplicationUtil::GetPlatform()}};
  co_await NetworkService::PostAPI({"member/idenAuth.html"}, form, [&](bool ok, const std::string& text) {
    const Envelope envelope(ok, text);
    const std::string message =
        envelope.Ok() ? JsonDataConverter::GetString(envelope.json, "msg") : envelope.ErrMsg;
    callback(envelope.Ok() && message == "SUCCESS", Redaction::Without(message, {idCard}));
  });
}

Routine UserApi::GetUserInfo(UserCallback callback) {
  co_await RequestUser({"member/info.html", {{"id", Membership::Instance().UserId()}}}, {},
                       std::move(callback));
}

Routine UserApi::BindingMobile(std::string mobile, std::string captcha, BindingCallback callback) {
  const Form query = {{"id", Membership::Instance().UserId()}, {"mobile", mobile}, {"vcode", captcha}};
  co_await CallAPI({"member/bind.html", query}, [&](bool ok, const std::string& text) {
    const auto user = JsonDataHelper::GetModel<UserInfo>(ok, text);
    std::vector<StudyProgressInfo> stars;
    if (user.Ok())
      stars = JsonDataConverter::GetList<StudyProgressInfo>(Envelope(ok, text).Data(), "learnInfos");
    callback(user.Ok(), Redaction::Without(user.ErrMsg, {mobile, captcha}), user.Data, stars);
  });
}

Form UserApi::GetUserGlobaParam() {
  return {
      {"devsys", fmt::format("{} 主框架:V{} 启动时间：{}", Device::OperatingSystem(), BuildSettings::kVersion,
                             StoredSettings::GetString(UserDefaultKey::LaunchTime))},
      {"devbrand", HardwareText()}};
}

}  // namespace starpath
