/*
 * Runs a window of four tabs, showing one mark and one panel at a time, and a panel that asks
 * before the account is cancelled. A tab's click goes through Open, which stores the index, to
 * ShowMenu, which applies it to the marks and panels. Under the stored review flag, OnCreate hides
 * the mobile items and closes up the tab column. Two small components fill tabs of their own: one
 * shows the version and opens a chat, the other loads the privacy page.
 */
#include "menu/settings/setting.h"

#include "core/app/app_const.h"
#include "core/app/build_settings.h"
#include "core/app/user_default_key.h"
#include "core/host/host_activity.h"
#include "core/ui/game_manager.h"
#include "engine/http/http.h"
#include "engine/scene/template.h"
#include "engine/settings/stored_settings.h"
#include "net/account/membership.h"
#include "net/account/zhu_xiao.h"

namespace starpath {
namespace {

constexpr auto kDefaultServiceNumber = "5550107788";

bool IsReviewed() {
  return StoredSettings::GetInt(UserDefaultKey::Auditing) == 1;
}

}  // namespace

STARPATH_REGISTER(Setting);

void Setting::Describe(Class<Setting>& c) {
  c.Field("selectedBasic", &Setting::selectedBasic)
      .Field("selectedCache", &Setting::selectedCache)
      .Field("selectedService", &Setting::selectedService)
      .Field("selectedAbout", &Setting::selectedAbout);
  c.Field("panelBasic", &Setting::panelBasic)
      .Field("panelCache", &Setting::panelCache)
      .Field("panelService", &Setting::panelService)
      .Field("panelAbout", &Setting::panelAbout);
  c.Field("zhuXiao", &Setting::zhuXiao).Field("mConfirm", &Setting::mConfirm);
  c.Field("mConfirmText", &Setting::mConfirmText);
  c.Field("textMobile", &Setting::textMobile)
      .Field("MobileBtn", &Setting::MobileBtn)
      .Field("MobileBtnBind", &Setting::MobileBtnBind);
  c.Field("menuIndex", &Setting::menuIndex);
  c.Operation("ClickBasic", &Setting::ClickBasic)
      .Operation("ClickCache", &Setting::ClickCache)
      .Operation("ClickService", &Setting::ClickService)
      .Operation("ClickAbout", &Setting::ClickAbout)
      .Operation("ShowMenu", &Setting::ShowMenu)
      .Operation("ClickClose", &Setting::ClickClose)
      .Operation("ClickLoginout", &Setting::ClickLoginout)
      .Operation("ClickZhuXiao", &Setting::ClickZhuXiao)
      .Operation("ZhuXiaoCommand", &Setting::ZhuXiaoCommand)
      .Operation("ClickZhuXiaoConfirm", &Setting::ClickZhuXiaoConfirm)
      .Operation("ClickZhuXiaoCancle", &Setting::ClickZhuXiaoCancle);
}

void Setting::OnCreate() {
  // Sets only the index; the marks and panels stay as the template has them until ShowMenu runs.
  menuIndex = Basic;
  if (!zhuXiao) {
    zhuXiao = Instantiate("Prefabs/setting/PanelZhuXiao", Object());
    // Hidden until ClickZhuXiao shows it. A panel that was already given keeps its state.
    if (zhuXiao) zhuXiao->SetActive(false);
  }
  // The confirm button and its text come from the panel unless they were given, so that
  // ZhuXiaoCommand can lock the button.
  if (const Ref<ZhuXiao> panel = zhuXiao ? zhuXiao->Get<ZhuXiao>() : nullptr) {
    if (!mConfirm) mConfirm = panel->mConfirm;
    if (!mConfirmText) mConfirmText = panel->mConfirmText;
  }
  if (!IsReviewed()) return;
  // Scaled to nothing, not deactivated, so a later SetActive(true) does not bring them back.
  for (const ObjectRef& item : {textMobile, MobileBtn, MobileBtnBind}) {
    if (item) item->SetLocalScale(Vec3(0));
  }
  CloseTheGapOfTheServiceTab();
}

// Each button below the service tab's moves up by one place.
void Setting::CloseTheGapOfTheServiceTab() {
  const ObjectRef service = Object()->Descendant("btnService");
  const ObjectRef about = Object()->Descendant("btnAbout");
  const ObjectRef cancel = Object()->Descendant("btnZhuXiao");
  const ObjectRef serviceMark = Object()->Descendant("SelectedMenu/SelectedService");
  const ObjectRef aboutMark = Object()->Descendant("SelectedMenu/SelectedAbout");
  // All five are needed before anything moves, so the column is never left half shifted.
  if (!service || !about || !cancel || !serviceMark || !aboutMark) return;
  // The lowest button moves first, while the place above it can still be read. With service, about
  // and cancel at heights 300, 200 and 100, about ends at 300 and cancel at 200; in the other
  // order both would end at 300.
  cancel->SetLocalPosition(about->LocalPosition());
  about->SetLocalPosition(service->LocalPosition());
  service->SetActive(false);
  // The mark has to follow its button, or it would show one place too low.
  aboutMark->SetLocalPosition(serviceMark->LocalPosition());
}

void Setting::Open(int tab) {
  menuIndex = tab;
  ShowMenu();
}

void Setting::ShowMenu() {
  // Both arrays follow the order of the Tab enum, whose values index them. A new tab needs its
  // entry at the same place in each.
  const ObjectRef marks[] = {selectedBasic, selectedCache, selectedService, selectedAbout};
  const ObjectRef panels[] = {panelBasic, panelCache, panelService, panelAbout};
  // An index outside Basic to About matches no tab and hides them all.
  for (int tab = Basic; tab <= About; ++tab) {
    if (marks[tab]) marks[tab]->SetActive(tab == menuIndex);
    if (panels[tab]) panels[tab]->SetActive(tab == menuIndex);
  }
}

void Setting::ClickClose() {
  Object()->Destroy();
}

void Setting::ClickLoginout() {
  Membership::LoginOut();
  Open(Basic);
}

// Only opens the question; the account is untouched until ClickZhuXiaoConfirm.
void Setting::ClickZhuXiao() {
  if (zhuXiao) zhuXiao->SetActive(true);
  ZhuXiaoCommand();
  Open(Basic);
}

// The panel counts down itself, so that it does the same wherever it is shown.
void Setting::ZhuXiaoCommand() {
  // Locks the confirm button before the panel's own command starts. This class never unlocks it.
  if (mConfirm) mConfirm->interactable = false;
  if (const Ref<ZhuXiao> panel = zhuXiao ? zhuXiao->Get<ZhuXiao>() : nullptr) panel->ZhuXiaoCommand();
}

void Setting::ClickZhuXiaoConfirm() {
  if (zhuXiao) zhuXiao->SetActive(false);
  Membership::ZhuXiao();
}

void Setting::ClickZhuXiaoCancle() {
  if (zhuXiao) zhuXiao->SetActive(false);
}

STARPATH_REGISTER(SettingService);

void SettingService::Describe(Class<SettingService>& c) {
  c.Field("textVersion", &SettingService::textVersion);
  c.Operation("OnClickServiceQQ", &SettingService::OnClickServiceQQ);
}

void SettingService::OnCreate() {
  if (textVersion) textVersion->text = "当前版本：V" + std::string(BuildSettings::kVersion);
}

bool SettingService::CheckQQInstall() {
  return HostActivity::Current().isQQClientAvailable();
}

std::string SettingService::ChatAddress(const std::string& number) {
  // The number is escaped because it is a query value: a raw "&" in it would start another
  // parameter.
  return "mqq://im/chat?chat_type=wpa&uin=" + Http::Escape(number) + "&version=1&src_type=web";
}

void SettingService::OnClickServiceQQ() {
  // The address has the chat app's own scheme, which needs that app to open it, so the check comes
  // first.
  if (!CheckQQInstall()) {
    GameManager::Instance().ShowMsg("您需要先安装QQ后，才能跟客服QQ进行聊天", {},
                                    TextAlignment::MiddleCenter);
    return;
  }
  std::string number = StoredSettings::GetString(UserDefaultKey::QQHelper);
  // A stored number wins; the built-in one serves only when the stored text is empty.
  if (number.empty()) number = kDefaultServiceNumber;
  HostActivity::Current().OpenAddress(ChatAddress(number));
}

STARPATH_REGISTER(SettingAbout);

void SettingAbout::Describe(Class<SettingAbout>& c) {
  c.Field("webView", &SettingAbout::webView);
}

void SettingAbout::OnCreate() {
  if (!webView) return;
  // Cleared before loading, so that the page does not come from the view's old cache.
  webView->ClearCache();
  webView->Load(AppConst::PrivacyUrl);
}

}  // namespace starpath
