/*
 * Computes how far a tween has come at a fraction of its time. Most families are written once, as
 * the curve that starts slowly, and templates mirror it or join two halves of it. One table ties
 * the curves to the numbers and names of EaseType. Ease answers for both ends itself, so the
 * formulas matter only strictly between 0 and 1.
 */
#include "engine/tween/easing.h"

#include <array>
#include <cmath>
#include <numbers>

namespace starpath {
namespace {

using Curve = float (*)(float);
constexpr float kHalfTurn = std::numbers::pi_v<float>;

// The "in" form of each family. Out and InOut derive the other two from it.

template <int Exponent>
float Power(float t) {
  return std::pow(t, static_cast<float>(Exponent));
}

float Sine(float t) {
  return 1 - std::cos(t * kHalfTurn / 2);
}

float Expo(float t) {
  constexpr float kDoublings = 10;
  // Near t = 0 this is still 2^-10, about 0.001, which is why Ease returns the exact 0 itself.
  return std::exp2(kDoublings * (t - 1));
}

float Circ(float t) {
  return 1 - std::sqrt(1 - t * t);
}

float Back(float t) {
  constexpr float kPull = 1.70158f;  // Overshoots by a tenth.
  // Negative until t reaches 1.70158 / 2.70158, about 0.63, so the value first backs away from its
  // start.
  return t * t * ((kPull + 1) * t - kPull);
}

float Elastic(float t) {
  constexpr float kPeriod = 0.3f;
  return Expo(t) * std::cos((1 - t) * 2 * kHalfTurn / kPeriod);
}

// Three hops, each twice as long as the one before, and the rising half of a fourth.
float Bounce(float t) {
  constexpr float kLastRise = 1 / 2.75f;
  float halfWidth = 1 / 8.0f;
  float x = t / kLastRise;
  // Takes off whole hops until x lies within the current one. For t = 0.5, x is 1.375, then 1.125,
  // then 0.625 in the hop of half width 0.5, which gives 0.625 * 0.375 = 0.234.
  for (; halfWidth < 1 && x > 2 * halfWidth; halfWidth *= 2) x -= 2 * halfWidth;
  return x * (2 * halfWidth - x);
}

float Spring(float t) {
  constexpr float kSwing = 3.5f * kHalfTurn;
  return 1 - (1 - t) * (1 - t) * std::cos(t * t * kSwing);
}

float Punch(float t) {
  constexpr float kSwing = 4 * kHalfTurn;
  constexpr float kGain = 1.27f;  // Makes the first swing reach all the way.
  return kGain * (1 - t) * (1 - t) * std::sin(t * kSwing);
}

template <Curve In>
float Out(float t) {
  return 1 - In(1 - t);
}

template <Curve In>
float InOut(float t) {
  // The second half is the first turned around: with Power<2>, t = 0.75 gives 1 - 0.25 / 2 =
  // 0.875.
  return t < 0.5f ? In(2 * t) / 2 : 1 - In(2 - 2 * t) / 2;
}

struct NamedCurve {
  std::string_view name;
  Curve curve;
};

constexpr auto kCurves = std::to_array<NamedCurve>({
    {"easeInQuad", Power<2>},
    {"easeOutQuad", Out<Power<2>>},
    {"easeInOutQuad", InOut<Power<2>>},
    {"easeInCubic", Power<3>},
    {"easeOutCubic", Out<Power<3>>},
    {"easeInOutCubic", InOut<Power<3>>},
    {"easeInQuart", Power<4>},
    {"easeOutQuart", Out<Power<4>>},
    {"easeInOutQuart", InOut<Power<4>>},
    {"easeInQuint", Power<5>},
    {"easeOutQuint", Out<Power<5>>},
    {"easeInOutQuint", InOut<Power<5>>},
    {"easeInSine", Sine},
    {"easeOutSine", Out<Sine>},
    {"easeInOutSine", InOut<Sine>},
    {"easeInExpo", Expo},
    {"easeOutExpo", Out<Expo>},
    {"easeInOutExpo", InOut<Expo>},
    {"easeInCirc", Circ},
    {"easeOutCirc", Out<Circ>},
    {"easeInOutCirc", InOut<Circ>},
    {"linear", Power<1>},
    {"spring", Spring},
    {"easeInBounce", Bounce},
    {"easeOutBounce", Out<Bounce>},
    {"easeInOutBounce", InOut<Bounce>},
    {"easeInBack", Back},
    {"easeOutBack", Out<Back>},
    {"easeInOutBack", InOut<Back>},
    {"easeInElastic", Elastic},
    {"easeOutElastic", Out<Elastic>},
    {"easeInOutElastic", InOut<Elastic>},
    {"punch", Punch},
});
// Compares only the counts. The order of the rows has to be kept in step with the enum by hand.
static_assert(kCurves.size() == static_cast<size_t>(EaseType::punch) + 1);

}  // namespace

EnumNames NamesOf(EaseType) {
  EnumNames names;
  for (const NamedCurve& row : kCurves) names.push_back(row.name);
  return names;
}

float Ease(EaseType type, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return type == EaseType::punch ? 0 : 1;
  // Scripts pass plain numbers, and at() throws std::out_of_range for one that has no row.
  return kCurves.at(static_cast<size_t>(type)).curve(t);
}

}  // namespace starpath
