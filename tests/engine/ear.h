#pragma once

#include "engine/audio/audio.h"
#include "engine/audio/mixer.h"
#include "support/stage.h"

namespace starpath {

// Stands where a sound card would: once plugged in, it takes what the audio layer mixes, a step at a time.
class Ear {
 public:
  static constexpr int kSamplesPerStep = kMixRate / Time::kStepsPerSecond;

  explicit Ear(Stage& stage) : stage_(stage) {}

  void PlugIn() { Audio::SendTo(mixer_ = std::make_shared<Mixer>()); }

  // Steps, and returns what a device would have played meanwhile.
  std::vector<float> Listen(float seconds) {
    std::vector<float> heard(Time::StepsIn(seconds) * kSamplesPerStep);
    for (size_t at = 0; at < heard.size(); at += kSamplesPerStep) {
      stage_.Step();
      mixer_->Render(std::span(heard).subspan(at, kSamplesPerStep));
    }
    return heard;
  }

 private:
  Stage& stage_;
  std::shared_ptr<Mixer> mixer_;
};

}  // namespace starpath
