#pragma once

#include "engine/scene/scene_object.h"
#include "engine/tween/easing.h"

namespace starpath {

enum class LoopType { none, loop, pingPong };

inline EnumNames NamesOf(LoopType) {
  return {"none", "loop", "pingPong"};
}

struct TweenOptions {
  float time = 1;
  float speed = 0;  // Replaces the time when above 0: units, degrees or alpha per second.
  float delay = 0;  // Until it has passed, the tween neither reads nor changes anything.
  EaseType ease = EaseType::easeOutCubic;
  LoopType loop = LoopType::none;  // A tween that loops never completes.
  std::function<void()> onComplete = {};
};

// Changes of an object over time: Tween::MoveTo(ball, goal, {.time = 0.5f, .onComplete = cheer});
//
// A tween belongs to its object. It pauses while that is inactive, goes with it without completing, and is
// left out of copies. It moves late in each frame, so a routine that waits as long finds it finished.
// One that takes no time shows its end at once, but `onComplete` is never called from inside a starter.
//
// Of two tweens that move, scale, rotate or colour one object, the later takes over. The earlier no longer
// changes anything, yet completes when it is due, so that nothing waits for it in vain.
namespace Tween {

void MoveTo(const ObjectRef& object, Vec3 position, TweenOptions options);
void MoveFrom(const ObjectRef& object, Vec3 position, TweenOptions options);
// Follows PointOnCurve from the first node on; at a speed, its pace is even. A lone node is moved to.
void MoveAlong(const ObjectRef& object, std::vector<Vec3> nodes, TweenOptions options);

// Of the local scale.
void ScaleTo(const ObjectRef& object, Vec3 scale, TweenOptions options);
void ScaleFrom(const ObjectRef& object, Vec3 scale, TweenOptions options);
void ScaleAdd(const ObjectRef& object, Vec3 amount, TweenOptions options);
void ScaleBy(const ObjectRef& object, Vec3 factors, TweenOptions options);

// Angles count as they are written: from 0 to 720 is two turns.
void RotateTo(const ObjectRef& object, Vec3 degrees, TweenOptions options);
void RotateFrom(const ObjectRef& object, Vec3 degrees, TweenOptions options);
void RotateAdd(const ObjectRef& object, Vec3 degrees, TweenOptions options);
void RotateBy(const ObjectRef& object, Vec3 turns, TweenOptions options);

// Of the object's own Drawables; with "All", also of those below it.
void FadeTo(const ObjectRef& object, float alpha, TweenOptions options);
void FadeFrom(const ObjectRef& object, float alpha, TweenOptions options);
void FadeAllTo(const ObjectRef& object, float alpha, TweenOptions options);
void FadeAllFrom(const ObjectRef& object, float alpha, TweenOptions options);
void ColorTo(const ObjectRef& object, Color color, TweenOptions options);

// A trembling of at most `reach` either way, which dies down and leaves things as they were.
void ShakeAngles(const ObjectRef& object, Vec3 reach, float seconds);
void ShakeScale(const ObjectRef& object, Vec3 reach, float seconds);

// Calls `onUpdate` as it begins and in each frame. Any number of them run side by side.
void ValueTo(const ObjectRef& object, float from, float to, std::function<void(float)> onUpdate,
             TweenOptions options);

// Ends the object's tweens where they are, without completing them.
void Stop(const ObjectRef& object);

}  // namespace Tween
}  // namespace starpath
