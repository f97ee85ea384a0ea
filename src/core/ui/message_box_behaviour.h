#pragma once

#include "engine/render/picture.h"
#include "engine/ui/text/text.h"

namespace starpath {

// The message box with its one button, and the confirm box with its two. See GameManager for the arguments.
class MessageBoxBehaviour : public Component {
 public:
  using Action = std::function<void()>;

  static void Describe(Class<MessageBoxBehaviour>& c);

  bool IsShowMsgBox() const { return Object()->IsSwitchedOn(); }

  void ShowMsgBox(const std::string& msg, Action actionCancel, TextAlignment textAlign,
                  const std::string& cancelTitle, const std::string& title);
  void ShowConfirmBox(const std::string& msg, Action actionConfirm, Action actionCancel,
                      TextAlignment textAlign, const std::string& spriteLeftButton,
                      const std::string& spriteRightButton, const std::string& title);
  // The user sees only `msg`.
  void ShowErr(const std::string& msg, const std::string& errorMsg);

  // Closes the box without an answer.
  void Dismiss() { Close({}); }
  void OnClickCancel() { Close(cancelAction); }
  void OnClickConfirm() { Close(confirmAciton); }

 private:
  enum class Buttons { One, Two };

  void Open(const std::string& msg, TextAlignment textAlign, const std::string& title, Buttons buttons);
  void Close(Action answer);
  void FitText();

  ObjectRef Title;
  Ref<Text> textMsg;
  ObjectRef btnCancel;   // Of the message box.
  ObjectRef btnConfirm;  // Of the confirm box: left,
  ObjectRef btnCancel2;  // and right.
  PicturePtr sTitle, sConfirm, sCancel;
  Action confirmAciton, cancelAction;
  float fullSize_ = 0;  // The text's size as the box was made, before any fitting.
};

}  // namespace starpath
