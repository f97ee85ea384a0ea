/*
 * Fills in the login's half of the form: Submit calls Request, and an accepted account goes to
 * MobileLoginCallback.
 */
#include "net/account/mobile_login.h"

#include "net/api/user_api.h"

namespace starpath {

STARPATH_REGISTER(MobileLogin);

void MobileLogin::Describe(Class<MobileLogin>& c) {
  c.Extends<MobileForm>().Field("btnVerify", &MobileLogin::btnVerify);
  c.Operation("onMobileLogin", &MobileLogin::onMobileLogin);
  c.Operation("onCloseMobileLogin", &MobileLogin::onCloseMobileLogin);
}

void MobileLogin::onCloseMobileLogin() {
  if (CloseMobileCallback) CloseMobileCallback();
}

Routine MobileLogin::Request(std::string mobile, std::string captcha) {
  return UserApi::MobileLogin(
      std::move(mobile), std::move(captcha),
      [this](bool ok, const std::string& message, const std::optional<UserInfo>& user) {
        // The callback is called without a test for empty, so it must be set before the form is
        // sent; Login does so in OnStart.
        if (Accepted(ok, message, user)) MobileLoginCallback(*user);
      });
}

}  // namespace starpath
