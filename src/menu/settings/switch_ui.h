#pragma once

#include "engine/scene/component.h"

namespace starpath {

// A sliding switch: a knob, with a child "Text", that rests on the left when on and on the right when off.
// A tap flips it at once and tells ValueChange; the label follows when the knob arrives. Setting IsOn
// from code moves the knob there directly and tells nobody.
class SwitchUI : public Component {
 public:
  static void Describe(Class<SwitchUI>& c);

  static constexpr float kOnX = -32;
  static constexpr float kOffX = 32;

  ObjectRef imageSelect;
  std::string LeftText;   // Shown while on; "开启" when empty.
  std::string RightText;  // Shown while off; "关闭" when empty.
  // Asked before switching on, if there is one. The three pictures are those of the confirm box, and empty
  // for its own.
  std::string AlertMsg;
  std::string AlertTitle;
  std::string AlertLeftButtonText;
  std::string AlertRightButtonText;
  std::function<void(bool)> ValueChange;
  bool isOn = true;
  bool runAnima = false;  // The knob is on its way.
  ObjectRef transformSlect;
  float speed = 200;  // Canvas units a second.

  bool IsOn() const { return isOn; }
  void SetIsOn(bool on);

  void OnClickButton();
  void clickButton();
  void SetText();

 private:
  void OnCreate() override;
  void OnFrame() override;

  float RestX() const { return isOn ? kOnX : kOffX; }
};

}  // namespace starpath
