/*
 * Collects a name and an identity number, has the server check them, and lets the caller go on
 * through actionSuccess. ClickSave sends, OnChecked takes the answer, and a success is first shown
 * in the message layer; dismissing that layer then ends the popup. Open doesn't set userId or
 * actionSuccess, so the caller fills them in before the popup is used.
 */
#include "net/account/certification.h"

#include "engine/log/log.h"
#include "engine/scene/template.h"
#include "net/account/membership.h"
#include "net/api/user_api.h"

namespace starpath {
namespace {

constexpr int kRequired = 2;
constexpr int kPassed = 1;
constexpr Vec2 kOverhang{10};

}  // namespace

STARPATH_REGISTER(Certification);

void Certification::Describe(Class<Certification>& c) {
  using C = Certification;
  c.Field("imgCertification", &C::imgCertification).Field("imgMsg", &C::imgMsg).Field("textMsg", &C::textMsg);
  c.Field("btnClose", &C::btnClose).Field("btnSave", &C::btnSave);
  c.Field("inputName", &C::inputName).Field("inputNum", &C::inputNum);
  c.Operation("ClickSave", &C::ClickSave).Operation("ClickClose", &C::ClickClose);
  c.Operation("ClickCloseMsg", &C::ClickCloseMsg);
}

Ref<Certification> Certification::Open(const ObjectRef& parent) {
  const ObjectRef popup = Instantiate("Prefabs/Certification/Certification", parent);
  popup->SetOffsets(-kOverhang, kOverhang);
  return popup->Get<Certification>();
}

void Certification::UpdateConfigValue(int value) {
  if (value == kRequired) btnClose->SetActive(false);
}

void Certification::ClickSave() {
  if (!btnSave->interactable) return;
  if (inputName->GetValue().empty()) return ShowMsg("请输入真实姓名");
  if (inputNum->GetValue().empty()) return ShowMsg("请输入身份证号码");
  btnSave->interactable = false;
  Start(UserApi::Certification(userId, inputName->GetValue(), inputNum->GetValue(),
                               [this](bool ok, const std::string& message) { OnChecked(ok, message); }));
}

void Certification::OnChecked(bool ok, const std::string& message) {
  // After a success the button stays off, so the same check can't be sent twice.
  btnSave->interactable = !ok;
  if (!ok) return ShowMsg(message.empty() ? "验证失败" : message);
  // Recorded before the callback can run: the login's callback copies the current account and
  // would otherwise pass on the old value.
  Membership::Instance().SetCertification(kPassed);
  ShowSuccess();
}

void Certification::ShowMsg(const std::string& msg) {
  textMsg->text = msg;
  imgMsg->SetActive(true);
}

void Certification::ShowSuccess() {
  isSuccess = true;
  ShowMsg("认证成功");
}

void Certification::ClickClose() {
  End(!isSetting);
}

void Certification::ClickCloseMsg() {
  // A failure message only uncovers the form again for another try.
  if (!isSuccess) return imgMsg->SetActive(false);
  Log::Info("actionSuccess");
  End(true);
}

void Certification::End(bool goOn) {
  Object()->Destroy();
  // The callback is taken out of the member before the call, so a second End would find it empty.
  if (goOn && actionSuccess) std::exchange(actionSuccess, nullptr)();
}

}  // namespace starpath
