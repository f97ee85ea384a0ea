/*
 * Turns a finger position into a fill angle, a share of a line or a hit in a box, using nothing
 * but the arguments, so the caller has to keep the quarter window between calls.
 */
#include "numbers/frame/path_rules.h"

#include <algorithm>
#include <cmath>

namespace starpath {
namespace {

constexpr float kDegreesPerRadian = 57.29578f;
constexpr float kRadiansPerDegree = 0.017453292f;
constexpr float kQuarter = 90;
constexpr float kNearStart = 45;
constexpr float kWhole = 360;

float OriginOffset(int fillOrigin, float sign) {
  switch (fillOrigin) {
    case 1:
      return kQuarter * sign;
    case 2:
      return -2 * kQuarter;
    case 3:
      return -kQuarter * sign;
    default:
      return 0;
  }
}

}  // namespace

float RadialAngle(Vec2 direction, int fillOrigin, bool clockwise, float offset) {
  const float sign = clockwise ? 1.0f : -1.0f;
  float angle =
      std::atan2(-(sign * direction.x), -direction.y) * kDegreesPerRadian + OriginOffset(fillOrigin, sign);
  // The sum lies between -360 and 270, so one added turn is enough. Taking `offset` off last can
  // leave a negative result, which AdvanceQuarter refuses.
  if (angle < 0) angle += kWhole;
  return std::clamp(angle, 0.0f, kWhole) - offset;
}

QuarterWindow AdvanceQuarter(float angle, float targetQuarter) {
  if (angle < 0 || angle > targetQuarter) return {false, targetQuarter};
  // With a window of 90, an angle of 50 is past 45 and opens 180; a following 30 narrows it to 90
  // again, and a jump from there to 300 is refused.
  if (angle >= targetQuarter / 2) {
    targetQuarter += kQuarter;
  } else if (angle < kNearStart) {
    targetQuarter = kQuarter;
  }
  return {true, std::clamp(targetQuarter, kQuarter, kWhole)};
}

float LinearShare(const LinearSegment& segment, Vec2 touch) {
  const float theta = (segment.turn - segment.offsetAngle) * kRadiansPerDegree;
  const Vec2 axis =
      segment.vertical ? Vec2(std::cos(theta), std::sin(theta)) : Vec2(std::sin(theta), std::cos(theta));
  const Vec2 a = segment.centre - axis * (segment.length / 2);
  const Vec2 b = segment.centre + axis * (segment.length / 2);
  const Vec2 start = segment.flip ? b : a;
  const Vec2 end = segment.flip ? a : b;
  // For an unturned vertical segment of length 4 about the origin, start is (0, 2); a touch at (1,
  // 1) is clamped to (0, 1), which gives 1 / 4 = 0.25.
  const Vec2 clamped = glm::clamp(touch, glm::min(start, end), glm::max(start, end));
  const float whole = glm::distance(start, end);
  if (whole <= 0) return 0;
  return std::clamp(glm::distance(clamped, start) / whole, 0.0f, 1.0f);
}

bool InReach(Vec2 centre, Vec2 size, Vec2 point) {
  const Vec2 low = centre - size / 2.0f;
  const Vec2 high = centre + size / 2.0f;
  return point.x >= low.x && point.x < high.x && point.y >= low.y && point.y < high.y;
}

}  // namespace starpath
