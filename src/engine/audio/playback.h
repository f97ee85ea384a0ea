#pragma once

#include <optional>

#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer.h"

namespace starpath {

// One playing of a clip, from its construction until it is over or destroyed. Its time moves on the step
// clock alone. The mixer, if there is one, follows it and is never asked anything.
class Playback {
 public:
  explicit Playback(AudioClipPtr clip, float volume = 1);
  Playback(const Playback&) = delete;
  ~Playback();

  const AudioClip& Clip() const { return *clip_; }
  // Seconds into the clip.
  float Position() const;
  bool IsOver() const;
  bool IsPaused() const { return !runningSince_; }

  void SetPaused(bool paused);
  void SetLoop(bool loop);
  // Multiplies the volume that it was made with.
  void SetGain(float gain) { gain_ = gain; }

  // Brings the mixer's voice in line with it.
  void Sound(const std::shared_ptr<Mixer>& mixer);

 private:
  double Elapsed() const;
  void Silence();

  AudioClipPtr clip_;
  float volume_;
  float gain_ = 1;
  bool loop_ = false;
  double earlierSeconds_ = 0;
  std::optional<int64_t> runningSince_;  // A step.
  std::optional<size_t> firstSample_;    // Of the voice that is waiting for its samples.
  std::weak_ptr<Mixer> mixer_;           // Set while it has a voice there.
  Mixer::VoiceId voice_ = 0;
};

}  // namespace starpath
