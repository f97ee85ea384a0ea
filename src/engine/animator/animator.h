#pragma once

#include "engine/animator/binding.h"

namespace starpath {

// Moves its object and the objects below it through the states of a controller.
//
// It touches only what the current state animates; what an earlier state animated is back at rest. A
// state that does not loop keeps its last pose. When the object has been switched off, it begins again
// in the default state, unless it was told to play another.
class Animator : public Component {
 public:
  static void Describe(Class<Animator>& c);

  float speed = 1;

  const AnimatorControllerPtr& Controller() const { return controller_; }
  void SetController(AnimatorControllerPtr controller);

  // Enters the state at once. If it is already under way it simply goes on, so this may be called in
  // every frame. An unknown state gives an error in the log, and counts as played through.
  void Play(const std::string& state);
  // Empty while there is none.
  const std::string& StateName() const { return stateName_; }
  // How many times the state's length has passed. It keeps growing past 1, looping or not.
  float NormalizedTime() const;

  void SetBool(const std::string& parameter, bool value);
  bool GetBool(const std::string& parameter) const;
  void SetTrigger(const std::string& parameter) { SetBool(parameter, true); }

 private:
  using State = AnimatorController::State;

  void OnEnable() override;
  void OnDisable() override;
  void OnLateFrame() override;

  void CheckController() const;
  void Bind();
  void Enter(int state);
  void Pose();
  void CallDueEvents();
  void TakeTransition();
  float Length() const;

  AnimatorControllerPtr controller_ = std::make_shared<AnimatorController>();
  std::vector<bool> parameters_;
  std::vector<Binding> bindings_;
  std::vector<Channel> pose_;
  std::vector<int> moved_;  // The channels of the state.

  const State* state_ = nullptr;
  std::string stateName_;
  double time_ = 0;
  size_t eventsCalled_ = 0;
  int entries_ = 0;  // Tells a loop that something it called has changed the state.
  bool startsOver_ = true;
};

}  // namespace starpath
