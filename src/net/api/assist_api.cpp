/*
 * Wraps the app's housekeeping calls: server time, settings, version, error reports and
 * statistics. The replies of the first two go into the stored settings, and their callbacks only
 * tell that the call is over, not that it worked. The routines that use co_await hold their
 * arguments in the coroutine frame, so their lambdas can capture by reference while the call is
 * awaited.
 */
#include "net/api/assist_api.h"

#include "core/app/application_util.h"
#include "core/app/data_converter.h"
#include "core/app/user_default_key.h"
#include "engine/settings/stored_settings.h"
#include "net/account/membership.h"
#include "net/api/device_text.h"
#include "net/api/network_service.h"

namespace starpath {
namespace {

using NetworkService::CallAPI;
using NetworkService::PostAPI;

void StoreServerTime(bool ok, const std::string& text) {
  const int64_t serverTime = JsonDataHelper::GetInt64Value(ok, text).Data;
  // Without a usable time the offset from an earlier reply stays in force.
  if (serverTime < 1) return;
  // Device minus server: 1000 here and 940 there give 60, so a positive offset means the device is
  // ahead.
  const int64_t offset = DataConverter::TimeToTimeStamp(Calendar::Now()) - serverTime;
  // The setting holds an int; an offset such as 3000000000 is dropped rather than cut down to a
  // wrong one.
  if (!std::in_range<int>(offset)) return;
  StoredSettings::SetInt(UserDefaultKey::TimeSpan, static_cast<int>(offset));
  ApplicationUtil::SetServerTimespan(static_cast<int>(offset));
}

void StoreSettings(bool ok, const std::string& text) {
  const std::optional<SettingInfo> settings = JsonDataHelper::GetModel<SettingInfo>(ok, text).Data;
  // Without a model all four stored values stay as they were.
  if (!settings) return;
  StoredSettings::SetInt(UserDefaultKey::Auditing, settings->Auditing);
  StoredSettings::SetString(UserDefaultKey::QQHelper, settings->QQHelper);
  StoredSettings::SetString(UserDefaultKey::WXAppId, settings->WXAppId);
  StoredSettings::SetString(UserDefaultKey::StatModule, settings->StatModule);
}

}  // namespace

Routine AssistApi::GetServerTime(std::function<void()> callback) {
  co_await CallAPI({"index/time.html"}, StoreServerTime);
  if (callback) callback();
}

Routine AssistApi::GetSetting(std::function<void()> callback) {
  co_await CallAPI({"config/system.html"}, StoreSettings);
  if (callback) callback();
}

Routine AssistApi::GetVersion(ResultCallback<std::optional<VersionInfo>> callback) {
  co_await CallAPI({"other/appupdate.html"}, [&](bool ok, const std::string& text) {
    const std::vector<VersionInfo> versions = JsonDataHelper::GetModelList<VersionInfo>(ok, text).Data;
    // An empty list counts as a failure, so the flag is true only together with a version; of
    // several the first is taken. The callback is called untested and must be set.
    callback(!versions.empty(), "", versions.empty() ? std::nullopt : std::optional(versions.front()));
  });
}

Routine AssistApi::AddException(std::string title, std::string content, std::function<void(bool)> callback) {
  const std::string device = fmt::format("{} {} {}", ApplicationUtil::IsPad() ? "pad" : "mobile",
                                         Device::OperatingSystem(), HardwareText());
  const Form form = {{"memberid", Membership::Instance().UserId()},
                     {"title", std::move(title)},
                     {"detail", std::move(content)},
                     {"devinfo", device}};
  co_await PostAPI({"collect/exception.html"}, form, [&](bool ok, const std::string& text) {
    Redaction::LogReply("text=", ok, text);
    if (callback) callback(ok);
  });
}

Routine AssistApi::AnonyStat(std::string json) {
  // Not a coroutine itself: it passes PostAPI's routine on, so the lambda must not refer to this
  // function's own variables, which are gone once it returns.
  return PostAPI({"other/anonystat.html"},
                 {{"progress", std::move(json)}, {"devid", ApplicationUtil::GetDeviceUniqueIdentifier()}},
                 [](bool ok, const std::string& text) { Redaction::LogReply("AnonyStat text=", ok, text); });
}

}  // namespace starpath
