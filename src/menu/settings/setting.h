#pragma once

#include "engine/ui/button.h"
#include "engine/ui/text/text.h"
#include "engine/ui/web/web_view.h"

namespace starpath {

// The settings window: a column of tabs beside the tab that is open, and the account's way out. Opened
// over the map's popup canvas, it lives until it is closed or the map goes. In a store review it has no
// service tab and no mobile-number items.
class Setting : public Component {
 public:
  static void Describe(Class<Setting>& c);

  enum Tab { Basic, Cache, Service, About };

  ObjectRef selectedBasic;
  ObjectRef selectedCache;
  ObjectRef selectedService;
  ObjectRef selectedAbout;
  ObjectRef panelBasic;
  ObjectRef panelCache;
  ObjectRef panelService;
  ObjectRef panelAbout;
  ObjectRef zhuXiao;  // The cancellation panel; the window makes it from its own template when not given.
  Ref<Button> mConfirm;
  Ref<Text> mConfirmText;
  ObjectRef textMobile;
  ObjectRef MobileBtn;
  ObjectRef MobileBtnBind;
  int menuIndex = Basic;

  void ClickBasic() { Open(Basic); }
  void ClickCache() { Open(Cache); }
  void ClickService() { Open(Service); }
  void ClickAbout() { Open(About); }
  void ShowMenu();
  void ClickClose();
  void ClickLoginout();
  void ClickZhuXiao();
  void ZhuXiaoCommand();
  void ClickZhuXiaoConfirm();
  void ClickZhuXiaoCancle();

 private:
  void OnCreate() override;
  void Open(int tab);
  void CloseTheGapOfTheServiceTab();
};

// The tab that puts the parent in touch with us.
class SettingService : public Component {
 public:
  static void Describe(Class<SettingService>& c);

  Ref<Text> textVersion;

  void OnClickServiceQQ();
  static bool CheckQQInstall();
  // The chat app's address of a chat with that number.
  static std::string ChatAddress(const std::string& number);

 private:
  void OnCreate() override;
};

// The tab of the privacy policy.
class SettingAbout : public Component {
 public:
  static void Describe(Class<SettingAbout>& c);

  Ref<WebView> webView;

 private:
  void OnCreate() override;
};

}  // namespace starpath
