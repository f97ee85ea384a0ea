/*
 * Turns pointer events into clicks and animates the press. OnPointer only notes whether the button
 * is held, and OnLateFrame moves a damped spring towards that state and writes the result to the
 * object's accent. Toggle hooks into Clicked to flip its state before the click is signalled.
 */
#include "engine/ui/button.h"

namespace starpath {
namespace {

constexpr Vec2 kPressedScale{0.95f, 0.88f};
// Darker rather than see-through, so that a caption stays easy to read.
constexpr Color kDimmed{0.66f, 0.64f, 0.68f};
// A spring that is quick, and swings through once or twice.
constexpr float kStiffness = 900;
constexpr float kDamping = 20;
constexpr float kAtRest = 0.01f;

}  // namespace

STARPATH_REGISTER(Button);
STARPATH_REGISTER(Toggle);

void Button::Describe(Class<Button>& c) {
  c.Field("onClick", &Button::onClick).Field("sound", &Button::sound);
  c.Field("interactable", &Button::interactable).Field("squashes", &Button::squashes);
}

bool Button::Wants(PointerEventType type) const {
  using enum PointerEventType;
  return type == Down || type == Up || type == Click;
}

void Button::OnPointer(const PointerEvent& event) {
  // Up and Click both release the press, even when the button is not interactable.
  pressed_ = event.type == PointerEventType::Down;
  if (event.type != PointerEventType::Click || !interactable) return;
  if (sound) Audio::PlayOnce(sound);
  Clicked();
}

void Button::OnLateFrame() {
  const float goal = pressed_ && interactable && squashes ? 1 : 0;
  squashSpeed_ += ((goal - squash_) * kStiffness - squashSpeed_ * kDamping) * Time::kStep;
  squash_ += squashSpeed_ * Time::kStep;
  // Both must be small, since a spring that swings through its goal is near it but still fast.
  if (std::abs(goal - squash_) < kAtRest && std::abs(squashSpeed_) < kAtRest) {
    squash_ = goal;
    squashSpeed_ = 0;
  }
  Object()->accent = {glm::mix(Vec2(1), kPressedScale, squash_), interactable ? Color() : kDimmed};
}

void Button::OnDisable() {
  pressed_ = false;
  squash_ = squashSpeed_ = 0;
  Object()->accent = {};
}

void Toggle::Describe(Class<Toggle>& c) {
  c.Extends<Button>().Field("mark", &Toggle::mark).Property("isOn", &Toggle::IsOn, &Toggle::SetOn);
  c.Field("onValueChanged", &Toggle::onValueChanged);
}

void Toggle::SetOn(bool on) {
  // The state is stored even while it is not running; OnEnable then brings the mark up to date.
  if (std::exchange(on_, on) == on || !IsRunning()) return;
  ShowMark();
  onValueChanged(on);
}

void Toggle::Clicked() {
  SetOn(!on_);
  Button::Clicked();
}

void Toggle::ShowMark() {
  if (mark) mark->SetActive(on_);
}

}  // namespace starpath
