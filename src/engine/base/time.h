#pragma once

#include <chrono>
#include <cstdint>

namespace starpath {

// The time of the game. It moves in equal steps, whatever the display does.
namespace Time {

inline constexpr int kStepsPerSecond = 60;
inline constexpr float kStep = 1.0f / kStepsPerSecond;

int64_t Frame();
double Seconds();
// How many steps it takes for this many seconds to have passed.
int64_t StepsIn(float seconds);
void Advance();

}  // namespace Time

// The date and the time of day.
namespace Calendar {

using Moment = std::chrono::system_clock::time_point;

Moment Now();
// From here on the calendar no longer follows the system's clock but the steps, starting at `now`.
void SetVirtual(Moment now);

}  // namespace Calendar
}  // namespace starpath
