#include "engine/audio/playback.h"

#include "engine/base/time.h"

namespace starpath {
namespace {

// A sound that reaches the mixer sooner than this is heard whole, rather than in time.
constexpr float kMostDelaySeconds = 0.1f;

}  // namespace

Playback::Playback(AudioClipPtr clip, float volume)
    : clip_(std::move(clip)), volume_(volume), runningSince_(Time::Frame()) {}

Playback::~Playback() {
  // The device lags a little behind the steps, so a sound that has run its course is left to finish.
  if (!IsOver()) Silence();
}

double Playback::Elapsed() const {
  const int64_t steps = runningSince_ ? Time::Frame() - *runningSince_ : 0;
  return earlierSeconds_ + static_cast<double>(steps) / Time::kStepsPerSecond;
}

float Playback::Position() const {
  return IsOver() ? 0 : static_cast<float>(std::fmod(Elapsed(), clip_->Length()));
}

bool Playback::IsOver() const {
  return !loop_ && Time::StepsIn(static_cast<float>(clip_->Length() - Elapsed())) == 0;
}

void Playback::SetPaused(bool paused) {
  if (IsOver()) return;
  earlierSeconds_ = Position();
  runningSince_ = paused ? std::nullopt : std::optional(Time::Frame());
  if (paused) Silence();
}

void Playback::SetLoop(bool loop) {
  if (IsOver() || loop == loop_) return;
  earlierSeconds_ -= Elapsed() - Position();  // Forgets the rounds that are behind it.
  loop_ = loop;
}

void Playback::Sound(const std::shared_ptr<Mixer>& mixer) {
  if (IsPaused() || IsOver()) return;
  const float gain = volume_ * gain_;
  const Mixer::Controls controls{.gain = gain > 0 ? std::min(gain, 1.0f) : 0, .loop = loop_};
  if (mixer_.lock() == mixer) return mixer->Adjust(voice_, controls);

  // Waiting for the decoder delays the sound, rather than costing it its beginning.
  if (!firstSample_) firstSample_ = Position() < kMostDelaySeconds ? 0 : std::lround(Position() * kMixRate);
  if (auto samples = clip_->DecodedSamples()) {
    voice_ = mixer->Start(std::move(samples), controls, *std::exchange(firstSample_, std::nullopt));
    mixer_ = mixer;
  }
}

void Playback::Silence() {
  firstSample_.reset();
  if (const auto mixer = std::exchange(mixer_, {}).lock()) mixer->Stop(voice_);
}

}  // namespace starpath
