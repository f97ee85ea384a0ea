/*
 * Renders the voices into one mono block: Render clears it, lets each voice add itself, drops
 * those that have ended and limits the sum. The other calls only change the map of voices, under
 * the mutex that Render holds too. So a change is first heard in the next block, where AddTo moves
 * the gain sample by sample.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>

namespace starpath {
namespace {

constexpr float kRampSeconds = 0.01f;
// A change from 0 to 1 takes 0.01 * 44100 = 441 samples.
constexpr float kRampPerSample = 1 / (kRampSeconds * kMixRate);

constexpr float kCeiling = 0.98f;
constexpr float kLimiterReleaseSeconds = 2;
constexpr float kReleasePerSample = 1 / (kLimiterReleaseSeconds * kMixRate);

}  // namespace

Mixer::VoiceId Mixer::Start(std::shared_ptr<const Samples> samples, Controls controls, size_t firstSample) {
  // From its beginning a sound keeps its attack. From anywhere else it has to be faded in.
  const float gain = firstSample == 0 ? controls.gain : 0;
  const std::lock_guard lock(mutex_);
  voices_[++lastId_] = {std::move(samples), controls, firstSample, gain};
  return lastId_;
}

void Mixer::Adjust(VoiceId id, Controls controls) {
  const std::lock_guard lock(mutex_);
  if (const auto found = voices_.find(id); found != voices_.end()) found->second.controls = controls;
}

void Mixer::Stop(VoiceId id) {
  const std::lock_guard lock(mutex_);
  // Only marks the voice; Render erases it once AddTo has faded it to 0.
  if (const auto found = voices_.find(id); found != voices_.end()) found->second.stopping = true;
}

void Mixer::Render(std::span<float> out) {
  std::ranges::fill(out, 0.0f);
  const std::lock_guard lock(mutex_);
  for (auto voice = voices_.begin(); voice != voices_.end();) {
    voice = voice->second.AddTo(out) ? std::next(voice) : voices_.erase(voice);
  }
  Limit(out);
}

bool Mixer::Voice::AddTo(std::span<float> out) {
  const float target = stopping ? 0 : controls.gain;
  for (float& sum : out) {
    if (next >= samples->size()) {
      // Without the second test, a looping voice with no samples would read past the end.
      if (!controls.loop || samples->empty()) return false;
      next = 0;
    }
    // Goes at most one step and lands exactly on the target, so a stopping voice does reach 0.
    gain = std::clamp(target, gain - kRampPerSample, gain + kRampPerSample);
    sum += gain * (*samples)[next++] / INT16_MAX;
  }
  return !stopping || gain > 0;
}

void Mixer::Limit(std::span<float> out) {
  for (float& sample : out) {
    limiterGain_ = std::min(1.0f, limiterGain_ + kReleasePerSample);
    // Acts on the very sample that is too loud: a sum of 1.4 brings the gain to 0.7 and comes out
    // at 0.98.
    if (std::abs(sample) * limiterGain_ > kCeiling) limiterGain_ = kCeiling / std::abs(sample);
    sample *= limiterGain_;
  }
}

}  // namespace starpath
