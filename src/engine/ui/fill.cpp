#include "engine/ui/fill.h"

namespace starpath {
namespace {

constexpr float kQuarterTurn = 90;
constexpr float kFullTurn = 360;
// Sweeps begin on an axis, so steps of this size meet every corner of the square.
constexpr float kFanStep = 45;

// Where a ray from the centre leaves the square that reaches from -1 to 1.
Vec2 OnSquare(float degrees) {
  const Vec2 ray = Affine::Of({}, degrees).x;
  return ray / std::max(std::abs(ray.x), std::abs(ray.y));
}

}  // namespace

Rect StraightFill(FillMethod method, int origin, float amount) {
  const int axis = method == FillMethod::Vertical ? 1 : 0;
  Rect shown{Vec2(0), Vec2(1)};
  if (origin == 0) {
    shown.max[axis] = amount;
  } else {
    shown.min[axis] = 1 - amount;
  }
  return shown;
}

std::vector<Vec2> RadialFill(FillMethod method, int origin, bool clockwise, float amount) {
  const bool whole = method == FillMethod::Radial360;
  const float span = whole ? kFullTurn : method == FillMethod::Radial180 ? 2 * kQuarterTurn : kQuarterTurn;
  const float lowest = kQuarterTurn * static_cast<float>(whole ? origin - 1 : -origin);
  const Vec2 hub = whole ? Vec2(0.5f) : 0.5f - 0.5f * OnSquare(lowest + span / 2);
  const Vec2 reach = glm::max(hub, 1.0f - hub);
  const auto rim = [&](float swept) {
    return hub + reach * OnSquare(lowest + (clockwise ? span - swept : swept));
  };

  std::vector<Vec2> fan{hub};
  for (int step = 0; step * kFanStep < span * amount; ++step) fan.push_back(rim(step * kFanStep));
  fan.push_back(rim(span * amount));
  return fan;
}

}  // namespace starpath
