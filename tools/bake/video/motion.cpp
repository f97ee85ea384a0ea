#include "bake/video/motion.h"

#include <fmt/core.h>

#include <algorithm>
#include <span>
#include <stdexcept>

namespace starpath::bake {
namespace {

// A jump happens at the first frame that is not earlier than its moment.
constexpr double kSlack = 1e-6;

// FFmpeg evaluates a sum of a hundred terms no more, so long sums are nested in halves.
std::string Sum(std::span<const std::string> terms) {
  if (terms.size() == 1) return terms.front();
  const size_t half = terms.size() / 2;
  return fmt::format("({}+{})", Sum(terms.first(half)), Sum(terms.subspan(half)));
}

}  // namespace

void Motion::Add(double seconds, double value, bool linear) {
  if (!keys_.empty() && seconds < keys_.back().seconds) {
    throw std::runtime_error(fmt::format("a key at {} s follows one at {} s", seconds, keys_.back().seconds));
  }
  keys_.push_back({seconds, value, linear});
}

// Both forms are a sum of steps, each the change from one key to the next, scaled by how far the time
// has come between them.
double Motion::At(double seconds) const {
  if (keys_.empty()) return rest_;
  double value = keys_.front().value;
  for (size_t i = 1; i < keys_.size(); ++i) {
    const Key& from = keys_[i - 1];
    const Key& to = keys_[i];
    const double duration = to.seconds - from.seconds;
    double done = 0;
    if (duration <= 0) {
      done = seconds >= to.seconds - kSlack ? 1 : 0;
    } else {
      done = std::clamp((seconds - from.seconds) / duration, 0.0, 1.0);
      if (!to.linear) done = done * done * (3 - 2 * done);
    }
    value += (to.value - from.value) * done;
  }
  return value;
}

bool Motion::IsStill() const {
  return std::ranges::all_of(keys_, [&](const Key& key) { return key.value == keys_.front().value; });
}

std::string Motion::Expression() const {
  if (keys_.empty()) return fmt::format("{}", rest_);
  std::vector<std::string> steps = {fmt::format("{}", keys_.front().value)};
  for (size_t i = 1; i < keys_.size(); ++i) {
    const Key& from = keys_[i - 1];
    const Key& to = keys_[i];
    const double change = to.value - from.value;
    const double duration = to.seconds - from.seconds;
    if (change == 0) continue;
    if (duration <= 0) {
      steps.push_back(fmt::format("({})*gte(t,{})", change, to.seconds - kSlack));
      continue;
    }
    const std::string done = fmt::format("clip((t-{})/{},0,1)", from.seconds, duration);
    steps.push_back(to.linear ? fmt::format("({})*{}", change, done)
                              : fmt::format("({0})*{1}*{1}*(3-2*{1})", change, done));
  }
  return Sum(steps);
}

}  // namespace starpath::bake
