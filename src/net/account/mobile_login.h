#pragma once

#include "net/account/mobile_form.h"

namespace starpath {

// The login screen's form. It shares its object with Login, which takes over an accepted account.
class MobileLogin : public MobileForm {
 public:
  static void Describe(Class<MobileLogin>& c);

  MobileLogin() : MobileForm({.asking = 30, .counting = 50}) {}

  ObjectRef btnVerify;
  std::function<void(const UserInfo&)> MobileLoginCallback;
  std::function<void()> CloseMobileCallback;

  void onMobileLogin() { Submit(); }
  void onCloseMobileLogin();

 private:
  const ObjectRef& CodeButton() const override { return btnVerify; }
  Routine Request(std::string mobile, std::string captcha) override;
};

}  // namespace starpath
