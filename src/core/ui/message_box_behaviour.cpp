/*
 * Fills and shows one box that serves both as a message with a single button and as a question
 * with two. ShowMsgBox and ShowConfirmBox turn away an empty message, let Open set up the texts,
 * pictures and buttons, and then store the new callbacks over the old ones. Close takes the box
 * down before it runs the answer.
 */
#include "core/ui/message_box_behaviour.h"

#include "engine/log/log.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"

namespace starpath {
namespace {

const Vec3 kSingleButtonPlace(0, -180, 0);
// The smallest that a text shrinks to; a longer one scrolls at this size. Design pixels.
constexpr float kReadableSize = 30;

void SetPicture(const ObjectRef& object, const std::string& path, const PicturePtr& usual) {
  // An empty path puts the usual picture back, which also undoes one that an earlier box had set.
  object->Get<Image>()->sprite = path.empty() ? usual : Assets::Load<Picture>(path);
}

}  // namespace

STARPATH_REGISTER(MessageBoxBehaviour);

void MessageBoxBehaviour::Describe(Class<MessageBoxBehaviour>& c) {
  using Box = MessageBoxBehaviour;
  c.Field("Title", &Box::Title)
      .Field("textMsg", &Box::textMsg)
      .Field("btnCancel", &Box::btnCancel)
      .Field("btnConfirm", &Box::btnConfirm)
      .Field("btnCancel2", &Box::btnCancel2)
      .Field("sTitle", &Box::sTitle)
      .Field("sConfirm", &Box::sConfirm)
      .Field("sCancel", &Box::sCancel)
      .Property("IsShowMsgBox", &Box::IsShowMsgBox)
      .Operation("ShowErr", &Box::ShowErr)
      .Operation("OnClickCancel", &Box::OnClickCancel)
      .Operation("OnClickConfirm", &Box::OnClickConfirm);
}

void MessageBoxBehaviour::ShowMsgBox(const std::string& msg, Action actionCancel, TextAlignment textAlign,
                                     const std::string& cancelTitle, const std::string& title) {
  // Returns before anything is changed, so a box that is open keeps its text and callbacks.
  if (msg.empty()) return Log::Info("ShowMsgBox(string msg):msg is empty");
  Open(msg, textAlign, title, Buttons::One);
  btnCancel->SetLocalPosition(kSingleButtonPlace);
  // The single button falls back to sConfirm, not to sCancel.
  SetPicture(btnCancel, cancelTitle, sConfirm);
  // Cleared because this form has no confirm callback, and one from an earlier question would
  // otherwise remain.
  confirmAciton = {};
  cancelAction = std::move(actionCancel);
}

void MessageBoxBehaviour::ShowConfirmBox(const std::string& msg, Action actionConfirm, Action actionCancel,
                                         TextAlignment textAlign, const std::string& spriteLeftButton,
                                         const std::string& spriteRightButton, const std::string& title) {
  if (msg.empty()) return Log::Info("ShowConfirmBox(string msg):msg is empty");
  Open(msg, textAlign, title, Buttons::Two);
  SetPicture(btnConfirm, spriteLeftButton, sConfirm);
  SetPicture(btnCancel2, spriteRightButton, sCancel);
  confirmAciton = std::move(actionConfirm);
  cancelAction = std::move(actionCancel);
}

void MessageBoxBehaviour::ShowErr(const std::string& msg, const std::string&) {
  // The second argument is ignored, and the box has no callback.
  ShowMsgBox(msg, {}, TextAlignment::MiddleCenter, {}, {});
}

void MessageBoxBehaviour::Open(const std::string& msg, TextAlignment textAlign, const std::string& title,
                               Buttons buttons) {
  textMsg->text = msg;
  textMsg->alignment = textAlign;
  // Must come after the text is set, since it measures that text.
  FitText();
  SetPicture(Title, title, sTitle);
  // All three buttons are set each time, because the previous box may have used the other form.
  btnCancel->SetActive(buttons == Buttons::One);
  btnConfirm->SetActive(buttons == Buttons::Two);
  btnCancel2->SetActive(buttons == Buttons::Two);
  Object()->SetActive(true);
}

// The text fills its window at the largest size that fits, down to a readable one. A text that does not
// fit even then keeps that size, wraps at the window's width and scrolls, from its beginning.
void MessageBoxBehaviour::FitText() {
  const ObjectRef label = textMsg->Object();
  const SceneObject& window = *label->Parent();
  // 0 means that the size has not been read yet. It is read only once, since a long text later
  // sets fontSize to 30, which would otherwise become the new full size.
  if (fullSize_ == 0) fullSize_ = textMsg->fontSize;
  textMsg->fontSize = fullSize_;
  // Both this and the label's height are set back first, as an earlier long text may have changed
  // them.
  textMsg->shrinkToFit = true;
  label->SetSize({label->Size().x, window.Size().y});
  // Suppose the window is 400 high. A text that fits at 36 keeps the shrunken layout. One that
  // would need 24 is set to 30 instead, and if it is then 520 high, the label grows to 520 and
  // scrolls within the 400.
  if (textMsg->Layout().fontSize < kReadableSize) {
    textMsg->fontSize = kReadableSize;
    textMsg->shrinkToFit = false;
    label->SetSize({label->Size().x, std::max(window.Size().y, textMsg->PreferredSize().y)});
  }
  // 1 is the top. Without this, the view could keep the place to which the last message was
  // scrolled.
  if (const Ref<ScrollView> view = window.Get<ScrollView>()) view->SetVerticalPosition(1);
}

// The answer is a copy, since it may well open the next box.
void MessageBoxBehaviour::Close(Action answer) {
  Object()->SetActive(false);
  // Emptied before the answer runs. Done afterwards, it would wipe the callbacks of a box that the
  // answer has just opened.
  confirmAciton = cancelAction = {};
  if (answer) answer();
}

}  // namespace starpath
