/*
 * Binds a number through the form's Submit, which calls Request here. An accepted reply first
 * settles who the current account is, then merges the stars, then closes the popup and refreshes
 * what shows the user. The order matters: the progress store has to be the right account's before
 * the stars go in.
 */
#include "net/account/mobile_binding.h"

#include "core/ui/game_manager.h"
#include "net/account/membership.h"
#include "net/api/user_api.h"
#include "net/stores/progress_service.h"

namespace starpath {
namespace {

void TakeAccount(const UserInfo& user) {
  Membership& membership = Membership::Instance();
  // With account 7 current, a reply for 7 only renews the record and keeps the open stores; a
  // reply for 9 makes them reopen for 9.
  if (user.UserId == membership.UserId()) {
    membership.SetUser(user);
  } else {
    membership.SwitchTo(user);
  }
  Membership::Remember(user);
}

void Refresh(std::string_view objectName, std::string_view operation) {
  // An object that isn't found is passed over, so the popup also works where some of them are
  // absent.
  if (const ObjectRef object = SceneObject::Find(objectName)) object->Send(operation);
}

}  // namespace

STARPATH_REGISTER(MobileBinding);

void MobileBinding::Describe(Class<MobileBinding>& c) {
  c.Extends<MobileForm>().Field("btnCaptcha", &MobileBinding::btnCaptcha);
  c.Field("textMsg", &MobileBinding::textMsg);
  c.Operation("onBindingMobile", &MobileBinding::onBindingMobile)
      .Operation("onClose", &MobileBinding::onClose);
}

Routine MobileBinding::Request(std::string mobile, std::string captcha) {
  return UserApi::BindingMobile(
      std::move(mobile), std::move(captcha),
      [this](bool ok, const std::string& message, const std::optional<UserInfo>& user, const auto& stars) {
        if (!Accepted(ok, message, user)) return;
        TakeAccount(*user);
        ProgressService::getInstance().CompareCloudProgress(stars);
        Finish();
      });
}

void MobileBinding::Finish() {
  Object()->Destroy();
  Refresh("PanelBasic", "RefreshMobile");
  Refresh("CanvasMain", "RefreshUserInfo");
  Refresh("Main Camera", "RefreshLevel");
  if (BindingCallback) return BindingCallback();
  GameManager::Instance().ShowMsg("手机号码绑定成功");
}

void MobileBinding::onClose() {
  if (CancelBindingCallback) CancelBindingCallback();
  Object()->Destroy();
}

}  // namespace starpath
