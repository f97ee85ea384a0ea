#pragma once

#include "core/tween/tween_util.h"
#include "engine/routine/routine.h"

namespace starpath {

// Starts a tween when it is made, and holds a routine until the frame after that has completed:
//   co_await WaitForMoveTo(digit_, Object(), outline_->Position(), 1.0f);
// The tween goes on without its wait. The wait for one that loops, is stopped or loses its object never ends.
class BaseWaitFor : public Wait, public Referable {
 public:
  bool keepWaiting() const override { return !isComplete; }

 protected:
  TweenOptions GetHashtable(float time, float speed, EaseType easeType, LoopType loopType);
  void CompleteAction();

 private:
  bool isComplete = false;
};

// Takes the arguments of TweenUtil's starters, but tells no target.
template <class Goal, TweenKind<Goal> Kind>
class TweenWait : public BaseWaitFor {
 public:
  TweenWait(const ObjectRef& go, const ObjectRef& /*target*/, Goal goal, float time = TweenUtil::kDefaultTime,
            float speed = 0, std::string_view /*completeparams*/ = "", EaseType easeType = EaseType::linear,
            LoopType loopType = LoopType::none) {
    Kind(go, std::move(goal), GetHashtable(time, speed, easeType, loopType));
  }
};

// Tween::MoveTo, with a line in the log.
void LogAndMoveTo(const ObjectRef& go, Vec3 position, TweenOptions options);

using WaitForMoveTo = TweenWait<Vec3, LogAndMoveTo>;
using WaitForMoveFrom = TweenWait<Vec3, Tween::MoveFrom>;
using WaitForMoveToPath = TweenWait<std::vector<Vec3>, Tween::MoveAlong>;
using WaitForScaleTo = TweenWait<Vec3, Tween::ScaleTo>;
using WaitForScaleFrom = TweenWait<Vec3, Tween::ScaleFrom>;
using WaitForScaleAdd = TweenWait<Vec3, Tween::ScaleAdd>;
using WaitForScaleBy = TweenWait<Vec3, Tween::ScaleBy>;
using WaitForRotateTo = TweenWait<Vec3, Tween::RotateTo>;
using WaitForRotateFrom = TweenWait<Vec3, Tween::RotateFrom>;
using WaitForRotateAdd = TweenWait<Vec3, Tween::RotateAdd>;
using WaitForRotateBy = TweenWait<Vec3, Tween::RotateBy>;
using WaitForFadeTo = TweenWait<float, Tween::FadeTo>;
using WaitForFadeFrom = TweenWait<float, Tween::FadeFrom>;

}  // namespace starpath
