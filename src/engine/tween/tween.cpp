/*
 * Builds every kind of tween out of a plan handed to RunningTween::Launch. A plan runs when the
 * delay is over: it reads the present values, fixes both ends of the way, and returns its length
 * together with a function that sets the value for a given part. Change does this for the
 * transform and Recolor for colours, while the public starters mostly pick a property and a route.
 * The closures hold copies of their arguments, since they outlive the call that made them.
 */
#include "engine/tween/tween.h"

#include <glm/gtc/constants.hpp>

#include "engine/render/drawable.h"
#include "engine/tween/path.h"
#include "engine/tween/running_tween.h"

namespace starpath::Tween {
namespace {

using Channel = RunningTween::Channel;
using Motion = RunningTween::Motion;

// A part of the transform.
struct Property {
  // Decides which tweens displace each other; it need not be the same for each getter.
  Channel channel;
  Vec3 (SceneObject::*get)() const;
  void (SceneObject::*set)(Vec3);
};

constexpr Property kPosition{Channel::Position, &SceneObject::Position, &SceneObject::SetPosition};
constexpr Property kScale{Channel::Scale, &SceneObject::LocalScale, &SceneObject::SetLocalScale};
constexpr Property kAngles{Channel::Angles, &SceneObject::Angles, &SceneObject::SetAngles};
// Shares its channel with kAngles, so a turn by local angles and one by the others take over from
// each other.
constexpr Property kLocalAngles{Channel::Angles, &SceneObject::LocalAngles, &SceneObject::SetLocalAngles};

template <class T>
struct Ends {
  T from, to;
};

// Finds the ends of the way from the present value and the one that the starter was given.
template <class T>
using Route = Ends<T> (*)(T now, T given);

constexpr auto kTo = []<class T>(T now, T given) { return Ends<T>{now, given}; };
// Jumps to the given value as the tween begins, and returns to the one found at that moment.
constexpr auto kFrom = []<class T>(T now, T given) { return Ends<T>{given, now}; };
constexpr auto kPlus = [](Vec3 now, Vec3 given) { return Ends<Vec3>{now, now + given}; };
// Works on each axis by itself: a scale of (2, 2, 2) times (0.5, 1, 1) goes to (1, 2, 2).
constexpr auto kTimes = [](Vec3 now, Vec3 given) { return Ends<Vec3>{now, now * given}; };

// Exact at the end of the way, and for what does not change.
template <class T>
T Between(const Ends<T>& ends, float part) {
  // Adding the whole difference to `from` can miss `to` by a rounding error. A part below 0 or
  // above 1 is let through, as overshooting curves need it.
  return part == 1 ? ends.to : ends.from + (ends.to - ends.from) * part;
}

void Change(const ObjectRef& object, Property property, Route<Vec3> route, Vec3 given, TweenOptions options) {
  RunningTween::Launch(object, property.channel, std::move(options), [=] {
    const Ends<Vec3> ends = route(std::invoke(property.get, *object), given);
    // The straight distance is what a speed is measured against: from (0, 0, 0) to (3, 4, 0) at a
    // speed of 10 takes 0.5 seconds.
    return Motion{glm::distance(ends.from, ends.to),
                  [=](float part) { std::invoke(property.set, *object, Between(ends, part)); }};
  });
}

void Shake(const ObjectRef& object, Property property, Vec3 reach, float seconds) {
  constexpr float kSwingsPerSecond = 8;
  // The length of the shake is a divisor below.
  if (seconds <= 0) return;
  // Only differences are applied, so that it can share the property with other tweens.
  const auto tremble = [=, last = 0.0f](float elapsed) mutable {
    // The last factor is 0 once all the time has elapsed. The final swing is then 0, so the
    // differences applied so far add up to nothing.
    const float swing = glm::sin(elapsed * kSwingsPerSecond * glm::two_pi<float>()) * (1 - elapsed / seconds);
    std::invoke(property.set, *object,
                std::invoke(property.get, *object) + reach * (swing - std::exchange(last, swing)));
  };
  // The value runs linearly from 0 to `seconds`, so it is the elapsed time itself; another ease
  // would bend the rhythm of the swings. ValueTo uses no channel, so the shake neither displaces
  // other tweens nor is displaced.
  ValueTo(object, 0, seconds, tremble, {.time = seconds, .ease = EaseType::linear});
}

enum class Reach { Own, Below };

constexpr float Color::*kColorParts[] = {&Color::r, &Color::g, &Color::b, &Color::a};

// A fade leaves red, green and blue alone, so that the thing can be tinted meanwhile.
void Blend(Color& color, const Ends<Color>& ends, float covered) {
  for (const auto part : kColorParts) {
    const Ends<float> way{ends.from.*part, ends.to.*part};
    // Alpha is written even if its ends are equal. The clamp is for curves that overshoot, which
    // would otherwise leave the range of a colour.
    if (way.from != way.to || part == &Color::a) color.*part = std::clamp(Between(way, covered), 0.0f, 1.0f);
  }
}

// `change` is given each drawable's present colour, and says between which colours it goes.
void Recolor(const ObjectRef& object, Reach reach, TweenOptions options,
             std::function<Ends<Color>(Color)> change) {
  RunningTween::Launch(object, Channel::Color, std::move(options), [=] {
    std::vector<std::pair<Ref<Drawable>, Ends<Color>>> ways;
    float longest = 0;
    for (const Ref<Drawable>& drawable : object->GetAllBelow<Drawable>()) {
      // The search also yields the object's own drawables, so Own only has to drop the others.
      if (reach == Reach::Own && drawable->Object() != object) continue;
      const auto [from, to] = ways.emplace_back(drawable, change(drawable->color)).second;
      // The largest change of any part of any drawable sets the length, so all of them finish
      // together. A fade from 1 to 0.25 has length 0.75, and at a speed of 0.5 takes 1.5 seconds.
      for (const auto part : kColorParts) longest = std::max(longest, std::abs(to.*part - from.*part));
    }
    return Motion{longest, [ways](float part) {
                    for (const auto& [drawable, ends] : ways) {
                      // A drawable may be gone before the tween is over.
                      if (drawable) Blend(drawable->color, ends, part);
                    }
                  }};
  });
}

void Fade(const ObjectRef& object, Reach reach, Route<Color> route, float alpha, TweenOptions options) {
  // Both ends differ in alpha alone, which is how Blend can tell a fade from a change of colour.
  Recolor(object, reach, std::move(options), [=](Color now) { return route(now, now.WithAlpha(alpha)); });
}

}  // namespace

void MoveTo(const ObjectRef& object, Vec3 position, TweenOptions options) {
  Change(object, kPosition, kTo, position, std::move(options));
}

void MoveFrom(const ObjectRef& object, Vec3 position, TweenOptions options) {
  Change(object, kPosition, kFrom, position, std::move(options));
}

void MoveAlong(const ObjectRef& object, std::vector<Vec3> nodes, TweenOptions options) {
  // Without nodes it becomes a move to where the object is now, so that onComplete is still
  // called.
  if (nodes.size() < 2)
    return MoveTo(object, nodes.empty() ? object->Position() : nodes[0], std::move(options));
  // Has to be read before the options are moved away.
  const bool evenPace = options.speed > 0;
  RunningTween::Launch(object, Channel::Position, std::move(options), [=] {
    const MeasuredCurve curve(nodes);
    return Motion{curve.Length(), [=](float part) {
                    // At a speed, `part` is a share of the distance. Otherwise it is a share of
                    // the nodes, so a long stretch is crossed faster than a short one. Both ways
                    // stop at the end nodes, even under a curve that overshoots.
                    object->SetPosition(evenPace ? curve.PointAtDistance(part * curve.Length())
                                                 : PointOnCurve(nodes, part));
                  }};
  });
}

void ScaleTo(const ObjectRef& object, Vec3 scale, TweenOptions options) {
  Change(object, kScale, kTo, scale, std::move(options));
}

void ScaleFrom(const ObjectRef& object, Vec3 scale, TweenOptions options) {
  Change(object, kScale, kFrom, scale, std::move(options));
}

void ScaleAdd(const ObjectRef& object, Vec3 amount, TweenOptions options) {
  Change(object, kScale, kPlus, amount, std::move(options));
}

void ScaleBy(const ObjectRef& object, Vec3 factors, TweenOptions options) {
  Change(object, kScale, kTimes, factors, std::move(options));
}

void RotateTo(const ObjectRef& object, Vec3 degrees, TweenOptions options) {
  Change(object, kAngles, kTo, degrees, std::move(options));
}

void RotateFrom(const ObjectRef& object, Vec3 degrees, TweenOptions options) {
  Change(object, kAngles, kFrom, degrees, std::move(options));
}

void RotateAdd(const ObjectRef& object, Vec3 degrees, TweenOptions options) {
  Change(object, kLocalAngles, kPlus, degrees, std::move(options));
}

void RotateBy(const ObjectRef& object, Vec3 turns, TweenOptions options) {
  constexpr float kFullTurn = 360;
  // Two turns about an axis become 720 degrees added to its angle, and are not reduced to 0.
  RotateAdd(object, turns * kFullTurn, std::move(options));
}

void FadeTo(const ObjectRef& object, float alpha, TweenOptions options) {
  Fade(object, Reach::Own, kTo, alpha, std::move(options));
}

void FadeFrom(const ObjectRef& object, float alpha, TweenOptions options) {
  Fade(object, Reach::Own, kFrom, alpha, std::move(options));
}

void FadeAllTo(const ObjectRef& object, float alpha, TweenOptions options) {
  Fade(object, Reach::Below, kTo, alpha, std::move(options));
}

void FadeAllFrom(const ObjectRef& object, float alpha, TweenOptions options) {
  Fade(object, Reach::Below, kFrom, alpha, std::move(options));
}

void ColorTo(const ObjectRef& object, Color color, TweenOptions options) {
  // Goes to the alpha of `color` as well. It shares a channel with the fades, so the later of the
  // two takes over.
  Recolor(object, Reach::Own, std::move(options), [color](Color now) { return kTo(now, color); });
}

void ShakeAngles(const ObjectRef& object, Vec3 reach, float seconds) {
  Shake(object, kLocalAngles, reach, seconds);
}

void ShakeScale(const ObjectRef& object, Vec3 reach, float seconds) {
  Shake(object, kScale, reach, seconds);
}

void ValueTo(const ObjectRef& object, float from, float to, std::function<void(float)> onUpdate,
             TweenOptions options) {
  RunningTween::Launch(object, Channel::None, std::move(options), [=] {
    // The length is the plain difference, so a speed counts in units of the value: from 0 to 100
    // at 50 takes 2 seconds.
    return Motion{std::abs(to - from), [=](float part) { onUpdate(Between<float>({from, to}, part)); }};
  });
}

void Stop(const ObjectRef& object) {
  // A null reference is accepted here, and nothing happens.
  if (object) RunningTween::StopAll(*object);
}

}  // namespace starpath::Tween
