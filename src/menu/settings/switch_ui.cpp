/*
 * Flips a setting between two states and slides a knob to match. A tap runs from OnClickButton,
 * through a confirm box if one is due, to clickButton, which changes isOn and raises runAnima;
 * OnFrame then does the moving and lowers the flag. SetIsOn is the way in for code. Both ways take
 * the target from RestX(), so isOn alone decides where the knob belongs.
 */
#include "menu/settings/switch_ui.h"

#include "core/ui/game_manager.h"
#include "engine/base/time.h"
#include "engine/ui/text/text.h"

namespace starpath {

STARPATH_REGISTER(SwitchUI);

void SwitchUI::Describe(Class<SwitchUI>& c) {
  c.Field("imageSelect", &SwitchUI::imageSelect)
      .Field("LeftText", &SwitchUI::LeftText)
      .Field("RightText", &SwitchUI::RightText)
      .Field("AlertMsg", &SwitchUI::AlertMsg)
      .Field("AlertTitle", &SwitchUI::AlertTitle)
      .Field("AlertLeftButtonText", &SwitchUI::AlertLeftButtonText)
      .Field("AlertRightButtonText", &SwitchUI::AlertRightButtonText)
      .Field("ValueChange", &SwitchUI::ValueChange)
      .Field("isOn", &SwitchUI::isOn)
      .Field("speed", &SwitchUI::speed);
  c.Operation("OnClickButton", &SwitchUI::OnClickButton).Operation("SetText", &SwitchUI::SetText);
}

void SwitchUI::OnCreate() {
  if (!transformSlect) transformSlect = imageSelect;
  SetIsOn(isOn);
  // SetIsOn returns before its own SetText when the knob already stands in its place, so the label
  // is written here too.
  SetText();
}

void SwitchUI::SetIsOn(bool on) {
  if (!transformSlect) transformSlect = imageSelect;
  isOn = on;
  // During a slide only isOn changes: OnFrame asks RestX() anew each frame and turns round by
  // itself.
  if (runAnima || !transformSlect) return;
  Vec3 place = transformSlect->LocalPosition();
  if (place.x == RestX()) return;
  place.x = RestX();
  transformSlect->SetLocalPosition(place);
  SetText();
}

void SwitchUI::SetText() {
  if (LeftText.empty()) LeftText = "开启";
  if (RightText.empty()) RightText = "关闭";
  if (!imageSelect) return;
  if (const auto label = imageSelect->Descendant("Text")) {
    if (const auto text = label->Get<Text>()) text->text = isOn ? LeftText : RightText;
  }
}

void SwitchUI::OnClickButton() {
  if (AlertMsg.empty() || isOn) return clickButton();
  GameManager::Instance().ShowConfirmBox(
      AlertMsg,
      [self = Ref<SwitchUI>(this)] {
        if (self) self->clickButton();
      },
      {}, TextAlignment::MiddleCenter, AlertLeftButtonText, AlertRightButtonText, AlertTitle);
}

void SwitchUI::clickButton() {
  runAnima = true;
  isOn = !isOn;
  if (ValueChange) ValueChange(isOn);
}

void SwitchUI::OnFrame() {
  if (!runAnima || !transformSlect) return;
  Vec3 place = transformSlect->LocalPosition();
  const float goal = RestX();
  const float step = speed * Time::kStep;
  // The clamp makes the knob land exactly on the goal, which the comparison below relies on: at 30
  // with a step of 4 it stops at 32, not 34.
  place.x = place.x > goal ? std::max(goal, place.x - step) : std::min(goal, place.x + step);
  transformSlect->SetLocalPosition(place);
  if (place.x != goal) return;
  runAnima = false;
  SetText();
}

}  // namespace starpath
