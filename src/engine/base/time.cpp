/*
 * Counts fixed steps in one shared counter and derives from it the game's seconds and, once a
 * virtual start is set, the calendar.
 */
#include "engine/base/time.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace starpath {
namespace {

int64_t frame = 0;
std::optional<Calendar::Moment> virtualStart;

Calendar::Moment::duration Elapsed() {
  return Calendar::Moment::duration(std::chrono::seconds(frame)) / Time::kStepsPerSecond;
}

}  // namespace

int64_t Time::Frame() {
  return frame;
}

double Time::Seconds() {
  return static_cast<double>(frame) / kStepsPerSecond;
}

int64_t Time::StepsIn(float seconds) {
  constexpr double kRoundingSlack = 0.01;  // 0.1f is a little more than six steps.
  constexpr double kForever = 1e15;
  // 0.1f times 60 is slightly above 6; less the slack and rounded up, it gives 6 and not 7.
  const double steps = std::ceil(static_cast<double>(seconds) * kStepsPerSecond - kRoundingSlack);
  return steps > 0 ? static_cast<int64_t>(std::min(steps, kForever)) : 0;
}

void Time::Advance() {
  ++frame;
}

Calendar::Moment Calendar::Now() {
  return virtualStart ? *virtualStart + Elapsed() : std::chrono::system_clock::now();
}

void Calendar::SetVirtual(Moment now) {
  // Taking off the time already elapsed makes Now() return exactly `now` in this frame.
  virtualStart = now - Elapsed();
}

}  // namespace starpath
