/*
 * Builds the tween options whose completion callback ends a wait, and a MoveTo that logs.
 */
#include "core/tween/tween_waits.h"

#include "engine/log/log.h"

namespace starpath {

TweenOptions BaseWaitFor::GetHashtable(float time, float speed, EaseType easeType, LoopType loopType) {
  // The tween may outlive its wait. The callback therefore tests its reference first, and does
  // nothing once the wait is gone.
  const auto complete = [wait = Ref(this)] {
    if (wait) wait->CompleteAction();
  };
  return {.time = time, .speed = speed, .ease = easeType, .loop = loopType, .onComplete = complete};
}

void BaseWaitFor::CompleteAction() {
  Log::Info("CompleteAction");
  isComplete = true;
}

void LogAndMoveTo(const ObjectRef& go, Vec3 position, TweenOptions options) {
  Log::Info("WaitForMoveTo");
  Tween::MoveTo(go, position, std::move(options));
}

}  // namespace starpath
