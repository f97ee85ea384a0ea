/*
 * Runs the two requests of a mobile form: one for the code, one with number and code together.
 * onClickCaptcha takes the code button away, and it comes back either on a failure in OnCodeSent
 * or at the end of the countdown. Submit locks btnSubmit and hands over to the subclass's Request,
 * whose reply must go through Accepted to unlock it.
 */
#include "net/account/mobile_form.h"

#include "core/app/app_const.h"
#include "core/ui/game_manager.h"
#include "engine/http/http.h"
#include "engine/ui/image.h"
#include "net/account/account_reply.h"
#include "net/api/user_api.h"

namespace starpath {
namespace {

constexpr int kCountdownSeconds = 60;
constexpr auto kCodeButtonOn = "Sprites/login/login_verify_on";
constexpr auto kCodeButtonOff = "Sprites/login/login_verify_off";
constexpr auto kNoMobile = "请输入手机号码";

bool IsFilled(const InputField& field, const std::string& otherwise) {
  const bool filled = !field.GetValue().empty();
  if (!filled) GameManager::Instance().ShowMsg(otherwise);
  return filled;
}

}  // namespace

// MobileForm itself isn't registered: it is abstract, and its subclasses name it through Extends.
STARPATH_REGISTER(CodeHint);

void MobileForm::Describe(Class<MobileForm>& c) {
  c.Field("inputMobile", &MobileForm::inputMobile).Field("inputCaptcha", &MobileForm::inputCaptcha);
  c.Field("countdown", &MobileForm::countdown).Field("btnSubmit", &MobileForm::btnSubmit);
  c.Operation("onClickCaptcha", &MobileForm::onClickCaptcha);
  c.Operation("BeginCountdown", &MobileForm::BeginCountdown);
}

void MobileForm::onClickCaptcha() {
  if (!IsFilled(*inputMobile, kNoMobile)) return;
  // Off before the request goes out, so a second tap can't ask for another code.
  OfferCode(false);
  textCountdown->text = "正在获取...";
  // The words take a smaller size than the digits: 20 against 35 in the binding popup, 30 against
  // 50 at login.
  textCountdown->fontSize = sizes_.asking;
  Start(UserApi::GetCaptcha(inputMobile->GetValue(),
                            [this](bool ok, const std::string& message, bool) { OnCodeSent(ok, message); }));
}

void MobileForm::OnCodeSent(bool ok, const std::string& message) {
  if (!ok) {
    GameManager::Instance().ShowMsg(message.empty() ? "获取验证码失败" : message);
    return OfferCode(true);
  }
  textCountdown->fontSize = sizes_.counting;
  countdownNum = kCountdownSeconds;
  // The timer exists before the first direct call, since BeginCountdown stops it at 0. That call
  // shows 59 straight away, and the sixtieth shows 0 and gives the button back.
  timer_ = Every(1, 1, [this] { BeginCountdown(); });
  BeginCountdown();
}

void MobileForm::BeginCountdown() {
  textCountdown->text = std::to_string(--countdownNum);
  if (countdownNum > 0) return;
  timer_.Stop();
  OfferCode(true);
}

void MobileForm::OfferCode(bool offered) {
  const ObjectRef& button = CodeButton();
  // Switched off rather than dimmed: its other picture already says so.
  button->Get<Button>()->SetEnabled(offered);
  button->Get<Image>()->sprite = Assets::Load<Picture>(offered ? kCodeButtonOn : kCodeButtonOff);
  button->Child("Text")->SetActive(offered);
  countdown->SetActive(!offered);
}

void MobileForm::Submit() {
  if (!btnSubmit->interactable) return;
  // The || stops at the first empty field, so one hint is shown at a time.
  if (!IsFilled(*inputMobile, kNoMobile) || !IsFilled(*inputCaptcha, "请输入手机验证码")) return;
  btnSubmit->interactable = false;
  Start(Request(inputMobile->GetValue(), inputCaptcha->GetValue()));
}

bool MobileForm::Accepted(bool ok, const std::string& message, const std::optional<UserInfo>& user) {
  btnSubmit->interactable = true;
  return TakeAccountReply(ok, message, user);
}

void CodeHint::Describe(Class<CodeHint>& c) {
  c.Field("localText", &CodeHint::localText);
}

void CodeHint::OnCreate() {
  if (Http::IsOnThisMachine(AppConst::ApiHost)) Object()->Get<Text>()->text = localText;
}

}  // namespace starpath
