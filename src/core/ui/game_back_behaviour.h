#pragma once

#include "engine/scene/component.h"

namespace starpath {

// The button that leaves a module, and the skip button beside it.
class GameBackBehaviour : public Component {
 public:
  using Action = std::function<void()>;

  static void Describe(Class<GameBackBehaviour>& c);

  Action ActionBack;
  Action ActionReset;       // Only kept for the callers.
  bool NoAlertMsg = false;  // A tap leaves without asking.

  // Keeps the callbacks.
  void ShowBtnBack(bool noAlertMsg = false);
  void ShowBtnBack(Action actionBack, Action actionReset, bool noAlertMsg = false);
  void HideBtnBack();
  // The button still counts as shown.
  void HideBtnBackNoStatus() { Object()->SetActive(false); }
  bool GetIsShowStatus() const { return isShow; }
  void ClickBtnBack();

  void ShowBtnSkin() { btnSkin->SetActive(true); }
  void HideBtnSkin() { btnSkin->SetActive(false); }
  void ClickBtnSkin();

 private:
  void GiveUp();
  void Leave();

  bool isShow = false;
  ObjectRef btnSkin;
};

}  // namespace starpath
