#pragma once

#include "engine/ui/button.h"
#include "engine/ui/text/input_field.h"
#include "net/records/user_info.h"

namespace starpath {

// What the login and the binding popup share: a mobile number, a verification code, the button that asks
// for the code and then counts down, and the button that sends both. Its requests end with it.
class MobileForm : public Component {
 public:
  static void Describe(Class<MobileForm>& c);

  Ref<InputField> inputMobile;
  Ref<InputField> inputCaptcha;
  ObjectRef countdown;  // Has a text, which stands in for the code button's caption.
  Ref<Button> btnSubmit;

  void onClickCaptcha();
  void BeginCountdown();

 protected:
  struct FontSizes {
    float asking;
    float counting;
  };

  explicit MobileForm(FontSizes sizes) : sizes_(sizes) {}

  // Sends the number and the code, unless one is missing or they are already on their way.
  void Submit();
  // Ends what Submit began. A failure is shown; returns whether the server answered with an account.
  bool Accepted(bool ok, const std::string& message, const std::optional<UserInfo>& user);

 private:
  virtual const ObjectRef& CodeButton() const = 0;
  virtual Routine Request(std::string mobile, std::string captcha) = 0;

  void OnStart() override { textCountdown = countdown->Get<Text>(); }
  void OnCodeSent(bool ok, const std::string& message);
  void OfferCode(bool offered);

  FontSizes sizes_;
  Ref<Text> textCountdown;
  int countdownNum = 0;
  RoutineHandle timer_;
};

// Corrects the text on its object when the server is on this machine: that one sends no text messages.
class CodeHint : public Component {
 public:
  static void Describe(Class<CodeHint>& c);

  std::string localText;

 private:
  void OnCreate() override;
};

}  // namespace starpath
