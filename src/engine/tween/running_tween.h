#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace starpath {

// The clock of one tween, which knows nothing of what it changes. It is not registered, and so not copied.
class RunningTween : public Component {
 public:
  // What only one tween of an object changes at a time.
  enum class Channel { None, Position, Scale, Angles, Color };

  struct Motion {
    float length;                     // In the unit that a speed is given in.
    std::function<void(float)> show;  // Takes the part of the way that is covered.
  };
  // Asked when the delay is over.
  using Plan = std::function<Motion()>;

  static void Launch(const ObjectRef& object, Channel channel, TweenOptions options, Plan plan);
  static void StopAll(const SceneObject& object);

 private:
  static std::vector<RunningTween*> On(const SceneObject& object);

  void OnLateFrame() override;
  void Begin();
  void GiveWay();
  void Show();
  void End();
  float TimeFraction() const;

  Channel channel_ = Channel::None;
  TweenOptions options_;
  Plan plan_;
  std::function<void(float)> show_;  // Empty during the delay, and after giving way.
  int64_t step_ = 0;                 // Negative during the delay.
  int64_t steps_ = 0;
};

}  // namespace starpath
