#pragma once

#include "engine/audio/audio.h"
#include "engine/scene/component.h"

namespace starpath {

// Plays one clip at a time, and one-shots over it. Switching it or its object off stops them all, and it
// plays nothing while it is off. A null or empty clip plays nothing.
class AudioSource : public Component {
 public:
  static void Describe(Class<AudioSource>& c);

  // Starts the clip from its beginning each time that the source is switched on, the first included.
  bool playOnEnable = false;

  const AudioClipPtr& Clip() const { return clip_; }
  // Another clip stops the one that is playing.
  void SetClip(AudioClipPtr clip);
  bool Loops() const { return loop_; }
  void SetLoop(bool loop);
  // From 0 to 1. It holds for the one-shots too.
  float Volume() const { return volume_; }
  void SetVolume(float volume);

  // From the beginning.
  void Play();
  // Sets the clip and whether it loops, and plays it.
  void PlayClip(AudioClipPtr clip, bool loop = false);
  void PlayOneShot(AudioClipPtr clip, float volume = 1);
  // These three take the one-shots along.
  void Stop();
  void Pause();
  void Resume();

  // Of the clip; one-shots do not count. It turns false in the step in which a wait for its length ends.
  bool IsPlaying() const;
  // Seconds into the clip; 0 once it has ended or been stopped.
  float PlayTime() const;

 protected:
  void OnEnable() override;
  void OnDisable() override { Stop(); }

 private:
  std::shared_ptr<Playback> Begin(AudioClipPtr clip, float volume);
  void ForEachPlayback(const std::function<void(Playback&)>& visit);
  void ApplyControls();

  AudioClipPtr clip_;
  bool loop_ = false;
  float volume_ = 1;
  std::shared_ptr<Playback> playback_;
  std::vector<std::shared_ptr<Playback>> oneShots_;
};

}  // namespace starpath
