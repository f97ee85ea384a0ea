#pragma once

#include "engine/registry/convert.h"

namespace starpath {

// Level scripts pass these by number, so the order is fixed.
enum class EaseType {
  easeInQuad,
  easeOutQuad,
  easeInOutQuad,
  easeInCubic,
  easeOutCubic,
  easeInOutCubic,
  easeInQuart,
  easeOutQuart,
  easeInOutQuart,
  easeInQuint,
  easeOutQuint,
  easeInOutQuint,
  easeInSine,
  easeOutSine,
  easeInOutSine,
  easeInExpo,
  easeOutExpo,
  easeInOutExpo,
  easeInCirc,
  easeOutCirc,
  easeInOutCirc,
  linear,
  spring,
  easeInBounce,
  easeOutBounce,
  easeInOutBounce,
  easeInBack,
  easeOutBack,
  easeInOutBack,
  easeInElastic,
  easeOutElastic,
  easeInOutElastic,
  punch,
};
EnumNames NamesOf(EaseType);

// How much of the way is covered at the fraction `t` of the time, which is clamped to 0..1.
// Each curve goes from exactly 0 to exactly 1, some overshooting; only `punch` swings back to 0.
float Ease(EaseType type, float t);

}  // namespace starpath
