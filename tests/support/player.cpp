/*
 * Turns gestures into pointer changes of one finger, each followed by a frame, so the scene can
 * react between them. Whether an object can be touched is judged at one point, its middle, by
 * asking what a touch there would hit. The finger's position is kept from Press through MoveTo to
 * Lift, so a Press has to come first.
 */
#include "support/player.h"

#include "engine/input/pointer_events.h"
#include "engine/render/draw_order.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"

namespace starpath {
namespace {

using Action = Input::PointerChange::Action;

constexpr int64_t kFinger = 1;
constexpr int kTapFrames = 3;
constexpr float kPatience = 30;

Vec2 MiddleOf(const SceneObject& object) {
  return LocalToScreen(object)(object.LocalRect().Center());
}

bool IsOnScreen(Vec2 point) {
  return Rect{{}, Screen::Size()}.Contains(point);
}

}  // namespace

std::string Player::Obstacle(const ObjectRef& object) const {
  if (!object->IsActive()) return "hidden";
  if (!IsOnScreen(MiddleOf(*object))) return "off the screen";
  const ObjectRef hit = Pointer::HitAt(MiddleOf(*object));
  if (!hit) return "not touchable";
  // A hit on something inside the object counts as reaching it, so a label on top of its own
  // button does not cover it.
  return hit->IsWithin(object) ? "" : "covered by '" + hit->name + "'";
}

Vec2 Player::Locate(const ObjectRef& object) const {
  if (!IsOnScreen(MiddleOf(*object))) throw std::runtime_error("'" + object->name + "' is off the screen");
  return MiddleOf(*object);
}

Vec2 Player::Aim(const ObjectRef& object) const {
  const std::string obstacle = Obstacle(object);
  if (!obstacle.empty()) throw std::runtime_error("'" + object->name + "' is " + obstacle);
  return MiddleOf(*object);
}

bool Player::CanTouch(std::string_view name) const {
  return CanTouch(SceneObject::Find(name));
}

bool Player::CanTouch(const ObjectRef& object) const {
  return object && Obstacle(object).empty();
}

void Player::Post(Action action) {
  Input::Post(Input::PointerChange{kFinger, action, finger_});
  stage_.Step();
}

void Player::Press(Vec2 point) {
  if (!IsOnScreen(point)) throw std::runtime_error("The point is off the screen");
  finger_ = point;
  Post(Action::Down);
}

void Player::MoveTo(Vec2 point, float seconds) {
  const Vec2 from = finger_;
  const int64_t steps = std::max<int64_t>(1, Time::StepsIn(seconds));
  // At least one step, so that a move of zero seconds still arrives. With four steps the finger
  // goes to 1/4, 2/4, 3/4 and 4/4 of the way, ending on the point itself.
  for (int64_t i = 1; i <= steps; ++i) {
    finger_ = glm::mix(from, point, static_cast<float>(i) / steps);
    Post(Action::Move);
  }
}

void Player::Lift() {
  Post(Action::Up);
}

void Player::Tap(Vec2 point) {
  Press(point);
  stage_.Step(kTapFrames);
  Lift();
}

void Player::Tap(std::string_view name) {
  // A target that does not exist yet is waited for as well. When the time runs out, Named or Aim
  // throws and says what was wrong.
  for (int64_t left = Time::StepsIn(kPatience); left > 0 && !CanTouch(name); --left) stage_.Step();
  Tap(Named(name));
}

void Player::Drag(Vec2 from, Vec2 to, float seconds) {
  Press(from);
  MoveTo(to, seconds);
  Lift();
}

void Player::Drag(std::string_view name, std::string_view onto) {
  // Only the start has to be touchable; the destination may be covered, as long as its middle is
  // on the screen.
  Drag(Aim(Named(name)), Locate(Named(onto)));
}

void Player::Type(const std::string& text) {
  if (!Input::TextEntryArea()) throw std::runtime_error("No field is taking text");
  Input::Post(text);
  stage_.Step();
}

void Player::Hit(Input::Key key) {
  Input::Post(key);
  stage_.Step();
}

void Player::WaitForScene(const std::string& name) {
  stage_.WaitUntil([&] { return Scenes::ActiveName() == name; });
}

}  // namespace starpath
