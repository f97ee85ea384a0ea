/*
 * Counts the steps of a tween and shows its eased progress. The count climbs from minus the delay
 * to 0, where Begin asks the plan for the motion, and on to steps_, where a tween that does not
 * loop ends and completes. Tweens on one object find each other through On.
 */
#include "engine/tween/running_tween.h"

#include "engine/log/log.h"

namespace starpath {

void RunningTween::Launch(const ObjectRef& object, Channel channel, TweenOptions options, Plan plan) {
  RunningTween& tween = *object->Add<RunningTween>();
  tween.channel_ = channel;
  tween.step_ = -Time::StepsIn(options.delay);
  tween.options_ = std::move(options);
  tween.plan_ = std::move(plan);
  if (tween.step_ == 0) tween.Begin();
}

void RunningTween::StopAll(const SceneObject& object) {
  for (RunningTween* tween : On(object)) tween->End();
}

std::vector<RunningTween*> RunningTween::On(const SceneObject& object) {
  std::vector<RunningTween*> tweens;
  for (const auto& component : object.OwnedComponents()) {
    auto* tween = dynamic_cast<RunningTween*>(component.get());
    if (tween && tween->IsEnabled()) tweens.push_back(tween);
  }
  return tweens;
}

void RunningTween::OnLateFrame() {
  if (++step_ < 0) return;
  if (step_ == 0) return Begin();
  Show();
  // Whoever is told a value may have stopped the tween.
  if (!IsEnabled() || options_.loop != LoopType::none || step_ < steps_) return;
  // Ends first, so that a tween started by onComplete no longer finds this one.
  End();
  if (options_.onComplete) options_.onComplete();
}

void RunningTween::Begin() {
  for (RunningTween* other : On(*Object())) {
    // Its own show_ is still empty here, so it passes over itself, as it does over tweens that are
    // still delayed.
    if (channel_ != Channel::None && other->channel_ == channel_ && other->show_) other->GiveWay();
  }
  Motion motion = plan_();
  steps_ = Time::StepsIn(options_.speed > 0 ? motion.length / options_.speed : options_.time);
  show_ = std::move(motion.show);
  Show();
}

void RunningTween::GiveWay() {
  show_ = nullptr;
  if (options_.loop != LoopType::none || !options_.onComplete) End();
}

void RunningTween::Show() {
  // One that takes no time has shown its end, and must not undo what was done since.
  const bool shown = steps_ == 0 && step_ > 0;
  if (show_ && !shown) Log::Guard([this] { show_(Ease(options_.ease, TimeFraction())); });
}

void RunningTween::End() {
  SetEnabled(false);
  Destroy();
}

float RunningTween::TimeFraction() const {
  if (steps_ == 0) return 1;
  int64_t step = step_;
  if (options_.loop == LoopType::loop) step %= steps_;
  // With 10 steps, step 13 gives 10 - |13 - 10| = 7, on the way back.
  if (options_.loop == LoopType::pingPong) step = steps_ - std::abs(step % (2 * steps_) - steps_);
  return static_cast<float>(step) / steps_;
}

}  // namespace starpath
