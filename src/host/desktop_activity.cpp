/*
 * Debug text is logged at warning level, and a login attempt is answered with a failure message.
 */
#include "host/desktop_activity.h"

#include "engine/log/log.h"
#include "engine/window/window.h"

namespace starpath {

void DesktopActivity::LogDebug(const std::string& text) {
  Log::Warning("{}", text);
}

void DesktopActivity::WxLogin() {
  Answer(kLoginObject, "LoginWeixinFail", "这台设备不能使用微信，请用手机号码登录");
}

bool DesktopActivity::OpenAddress(const std::string& address) {
  return (address.starts_with("http://") || address.starts_with("https://")) && OpenInBrowser(address);
}

}  // namespace starpath
