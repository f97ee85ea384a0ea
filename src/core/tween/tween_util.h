#pragma once

#include "engine/tween/tween.h"

namespace starpath {

// One of the engine's tweens, such as Tween::MoveTo.
template <class Goal>
using TweenKind = void (*)(const ObjectRef&, Goal, TweenOptions);

// Starts tweens that report by name, which suits scene code and level scripts alike:
//   TweenUtil::MoveTo(train_, Object(), station, 0, 3, "moveTrain");
// When the tween on `go` ends, the components of `target` that describe an operation OnTweenComplete get
// `completeparams`. The target may be none, or gone by then. A speed above 0 replaces the time.
class TweenUtil {
 public:
  static void Describe(Class<TweenUtil>& c);

  static constexpr float kDefaultTime = 1;

  // Is called like a function. All starters but ValueTo have these parameters.
  template <class Goal, TweenKind<Goal> Kind>
  struct Starter {
    void operator()(const ObjectRef& go, const ObjectRef& target, Goal goal, float time = kDefaultTime,
                    float speed = 0, const std::string& completeparams = "",
                    EaseType easeType = EaseType::linear, LoopType loopType = LoopType::none) const {
      Kind(go, std::move(goal),
           {.time = time,
            .speed = speed,
            .ease = easeType,
            .loop = loopType,
            .onComplete = Report(target, completeparams)});
    }
  };

  static constexpr Starter<Vec3, Tween::MoveTo> MoveTo{};
  static constexpr Starter<Vec3, Tween::MoveFrom> MoveFrom{};
  static constexpr Starter<std::vector<Vec3>, Tween::MoveAlong> MoveToPath{};
  static constexpr Starter<Vec3, Tween::ScaleTo> ScaleTo{};
  static constexpr Starter<Vec3, Tween::ScaleFrom> ScaleFrom{};
  static constexpr Starter<Vec3, Tween::ScaleAdd> ScaleAdd{};
  static constexpr Starter<Vec3, Tween::ScaleBy> ScaleBy{};
  static constexpr Starter<Vec3, Tween::RotateTo> RotateTo{};
  static constexpr Starter<Vec3, Tween::RotateFrom> RotateFrom{};
  static constexpr Starter<Vec3, Tween::RotateAdd> RotateAdd{};
  static constexpr Starter<Vec3, Tween::RotateBy> RotateBy{};  // In full turns; its speed is in degrees.
  static constexpr Starter<float, Tween::FadeTo> FadeTo{};
  static constexpr Starter<float, Tween::FadeAllTo> FadeToCludechildre{};
  static constexpr Starter<float, Tween::FadeFrom> FadeFrom{};
  static constexpr Starter<float, Tween::FadeAllFrom> FadeFromCludechildre{};

  // Also gives each value to the target's OnTweenUpdate.
  static void ValueTo(const ObjectRef& go, const ObjectRef& target, float from, float to,
                      float time = kDefaultTime, const std::string& completeparams = "",
                      EaseType easeType = EaseType::linear, LoopType loopType = LoopType::none);

 private:
  static std::function<void()> Report(const ObjectRef& target, const std::string& completeparams);
};

}  // namespace starpath
