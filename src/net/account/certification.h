#pragma once

#include "engine/ui/button.h"
#include "engine/ui/text/input_field.h"

namespace starpath {

// The popup of the real-name check. Name and number go to the server and nowhere else.
class Certification : public Component {
 public:
  static void Describe(Class<Certification>& c);

  // Puts a new popup over the whole of `parent`.
  static Ref<Certification> Open(const ObjectRef& parent);

  ObjectRef imgCertification;
  ObjectRef imgMsg;  // Its own message layer.
  Ref<Text> textMsg;
  ObjectRef btnClose;
  Ref<InputField> inputName;
  Ref<InputField> inputNum;
  Ref<Button> btnSave;
  // Runs when the popup ends after a passed check and, outside the settings, also when it is closed.
  std::function<void()> actionSuccess;
  int userId = 0;
  bool isSetting = false;

  // Takes what the server asks of the account: a required check has no close button.
  void UpdateConfigValue(int value);
  void ClickSave();
  void ShowMsg(const std::string& msg);
  void ShowSuccess();
  void ClickClose();
  void ClickCloseMsg();

 private:
  void OnChecked(bool ok, const std::string& message);
  void End(bool goOn);

  bool isSuccess = false;
};

}  // namespace starpath
