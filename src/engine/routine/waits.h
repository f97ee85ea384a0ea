#pragma once

#include <algorithm>
#include <functional>

#include "engine/base/time.h"
#include "engine/routine/routine.h"

namespace starpath {

// Takes at least one frame, even for no seconds at all.
class Seconds : public Wait {
 public:
  explicit Seconds(float seconds) : end_(Time::Frame() + std::max<int64_t>(1, Time::StepsIn(seconds))) {}
  bool keepWaiting() const override { return Time::Frame() < end_; }

 private:
  int64_t end_;
};

struct NextFrame : Seconds {
  NextFrame() : Seconds(0) {}
};

// Resumes when everything in this frame has moved, and before anything is destroyed.
struct EndOfFrame : Wait {
  bool keepWaiting() const override { return true; }
  Stage AskedAt() const override { return Stage::EndOfFrame; }
};

// Takes no time when the condition already holds.
class Until : public Wait {
 public:
  explicit Until(std::function<bool()> condition) : condition_(std::move(condition)) {}
  bool keepWaiting() const override { return !condition_(); }

 private:
  std::function<bool()> condition_;
};

// Runs `work` on the worker pool; what it throws is thrown again in the routine. The work goes on when
// the routine is stopped, so it must own all that it touches.
Routine OnWorker(std::function<void()> work);

}  // namespace starpath
