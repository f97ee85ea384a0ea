#pragma once

#include "engine/input/input.h"
#include "support/stage.h"

namespace starpath {

// Plays as a child does: presses, drags and lifts at points of the screen, and waits. It aims at objects
// by name, and throws, which fails the test, when a target is hidden, off the screen or covered.
class Player {
 public:
  explicit Player(Stage& stage) : stage_(stage) {}

  // The middle of the object, in screen pixels. It must be on the screen.
  Vec2 Locate(const ObjectRef& object) const;
  // The same, but a touch there must also reach the object.
  Vec2 Aim(const ObjectRef& object) const;
  bool CanTouch(std::string_view name) const;
  bool CanTouch(const ObjectRef& object) const;

  void Press(Vec2 point);
  void Press(std::string_view name) { Press(Aim(Named(name))); }
  void MoveTo(Vec2 point, float seconds = 0.3f);
  void MoveTo(std::string_view name, float seconds = 0.3f) { MoveTo(Locate(Named(name)), seconds); }
  void Lift();

  void Tap(Vec2 point);
  void Tap(const ObjectRef& object) { Tap(Aim(object)); }
  // Waits a while for the target to come within reach, as a child would.
  void Tap(std::string_view name);
  void Drag(Vec2 from, Vec2 to, float seconds = 0.3f);
  void Drag(std::string_view name, std::string_view onto);

  // What a parent does for the child.
  void Type(const std::string& text);
  void Hit(Input::Key key);

  void Wait(float seconds) { stage_.Wait(seconds); }
  void WaitForScene(const std::string& name);

 private:
  void Post(Input::PointerChange::Action action);
  // Why the object cannot be touched; empty when it can.
  std::string Obstacle(const ObjectRef& object) const;

  Stage& stage_;
  Vec2 finger_;
};

// The fixture of most tests.
class PlayTest : public ::testing::Test {
 protected:
  Stage stage;
  Player player{stage};
};

}  // namespace starpath
