#pragma once

#include "net/account/mobile_form.h"

namespace starpath {

// The popup that binds a mobile number to the account. Where the number already belongs to another
// account, the server answers with that one, and it becomes the current one.
class MobileBinding : public MobileForm {
 public:
  static void Describe(Class<MobileBinding>& c);

  MobileBinding() : MobileForm({.asking = 20, .counting = 35}) {}

  ObjectRef btnCaptcha;
  Ref<Text> textMsg;
  std::function<void()> BindingCallback;  // Takes the place of the message of success.
  std::function<void()> CancelBindingCallback;

  void onBindingMobile() { Submit(); }
  void onClose();

 private:
  const ObjectRef& CodeButton() const override { return btnCaptcha; }
  Routine Request(std::string mobile, std::string captcha) override;
  void Finish();
};

}  // namespace starpath
