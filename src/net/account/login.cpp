/*
 * Carries a login from the server's answer to the map, by way of step_: Form, RealName, Sync,
 * Done. Both ways of logging in meet in Certification, which accepts an account only in Form, so
 * the first one wins. UpdateProgress makes the account current and remembered, and Synchronise
 * merges the server's progress. During RealName the membership already holds the account, which is
 * why OnDestroy has to look at step_.
 */
#include "net/account/login.h"

#include "core/host/host_activity.h"
#include "core/ui/game_manager.h"
#include "engine/log/log.h"
#include "engine/scene/scenes.h"
#include "net/account/account_reply.h"
#include "net/account/certification.h"
#include "net/account/membership.h"
#include "net/account/mobile_login.h"
#include "net/api/study_api.h"
#include "net/api/user_api.h"
#include "net/stores/module_progress_service.h"
#include "net/stores/progress_service.h"

namespace starpath {
namespace {

constexpr auto kMapScene = "Main";

// Merges the server's list into a progress store. An account with nothing on this device first takes over
// what the guest has earned.
template <class Store>
auto MergeInto(int userId) {
  return [userId](bool ok, const std::string&, const auto& serverList, int memberId) {
    // The stores belong to the current user, so a late reply must not reach them: if account 7 has
    // since given way to the guest, 7 != 0 and the list is dropped.
    if (!ok || memberId != userId || userId != Membership::Instance().UserId()) return;
    Store& store = Store::getInstance();
    if (store.GetList().empty()) {
      if (auto guestList = store.GetGuestList()) store.SetList(std::move(*guestList));
    }
    store.CompareCloudProgress(serverList);
  };
}

}  // namespace

STARPATH_REGISTER(Login);

void Login::Describe(Class<Login>& c) {
  c.Field("btnWeixin", &Login::btnWeixin).Field("IsStartupLogin", &Login::IsStartupLogin);
  c.Operation("ClickBack", &Login::ClickBack).Operation("ClickWeixin", &Login::ClickWeixin);
  c.Operation("LoginWeixinCallBack", &Login::LoginWeixinCallBack);
  c.Operation("LoginWeixinFail", &Login::LoginWeixinFail);
  c.Operation("ReleaseWeixinLogin", &Login::ReleaseWeixinLogin);
}

void Login::OnStart() {
  Object()->Get<MobileLogin>()->MobileLoginCallback = [self = Ref(this)](const UserInfo& userInfo) {
    self->Certification(userInfo);
  };
}

void Login::OnDestroy() {
  // Only SetUser has run by then; IsLogin and the remembered login are untouched, so there is
  // nothing else to take back.
  if (step_ == Step::RealName) Membership::Instance().SwitchTo(std::nullopt);
  if (step_ == Step::Sync || awaitsWeixin_) GameManager::Instance().HideLoading();
}

void Login::ClickBack() {
  if (IsStartupLogin) return Object()->Destroy();
  Scenes::Load(kMapScene);
}

void Login::ClickWeixin() {
  HostActivity::Current().WxLogin();
}

void Login::LoginWeixinCallBack(const std::string& data) {
  if (step_ != Step::Form || awaitsWeixin_) return;
  GameManager::Instance().ShowLoading("正在微信登录");
  awaitsWeixin_ = true;
  Start(UserApi::WeiXinLogin(
      data, [this](bool ok, const std::string& message, const std::optional<UserInfo>& user) {
        awaitsWeixin_ = false;
        if (TakeAccountReply(ok, message, user)) Certification(*user);
      }));
}

void Login::LoginWeixinFail(const std::string& msg) {
  GameManager::Instance().ShowMsg("微信登录失败，错误信息：" + msg);
}

void Login::Certification(const UserInfo& userInfo) {
  if (step_ != Step::Form) return;
  step_ = Step::RealName;
  // SetUser, not SwitchTo: the progress stores stay as they are until the check is over.
  Membership::Instance().SetUser(userInfo);
  Log::Info("userInfo.Certification={}", userInfo.Certification);
  Log::Info("userInfo.ConfigCertification={}", userInfo.ConfigCertification);
  if (userInfo.Certification != 0 || userInfo.ConfigCertification <= 0) return UpdateProgress(userInfo);

  // Before :: the compiler looks only for types, templates and namespaces, so this names the popup
  // class and not the method it stands in.
  const auto popup = Certification::Open(Object());
  popup->UpdateConfigValue(userInfo.ConfigCertification);
  popup->userId = userInfo.UserId;
  // The current account rather than `userInfo`, which does not know of a check that has just been passed.
  popup->actionSuccess = [this] { UpdateProgress(UserInfo(*Membership::Instance().GetUserInfo())); };
}

void Login::UpdateProgress(const UserInfo& userInfo) {
  step_ = Step::Sync;
  Membership::Instance().IsLogin = true;
  Membership::Instance().SwitchTo(userInfo);
  Membership::Remember(userInfo);
  GameManager::Instance().ShowLoading("同步学习进度信息");
  // Started on the GameManager and not on this component, so that leaving the screen doesn't cut
  // the merge short. Synchronise reads the id from the membership, so SwitchTo has to come first.
  GameManager::Instance().Start(Synchronise(this));
}

Routine Login::Synchronise(Ref<Login> screen) {
  const int userId = Membership::Instance().UserId();
  co_await StudyApi::GetStudyProgress(MergeInto<ProgressService>(userId));
  co_await StudyApi::GetModuleProgress(MergeInto<ModuleProgressService>(userId));
  if (!screen) co_return;
  // A failed reply skips its merge but not the rest: the map opens either way. Done is set first
  // so that OnDestroy, when the scene goes, leaves the loading panel alone.
  screen->step_ = Step::Done;
  GameManager::Instance().HideLoading();
  Scenes::Load(kMapScene);
}

}  // namespace starpath
