#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/base/signal.h"

namespace starpath {

class Mixer;
class Playback;

// All that sounds. What game code can see of it moves on the step clock, so that the game runs the same
// with a sound device and without. Main thread only.
struct Audio {
  static void Describe(Class<Audio>& c);

  // A sound that belongs to no object. It ends with the scene, unless it is as short as a button's click.
  static void PlayOnce(AudioClipPtr clip, float volume = 1);
  // Ends all that PlayOnce began.
  static void StopOneShots();

  // Raised for each clip that starts, whoever plays it.
  static Signal<const AudioClip&>& OnClipStarted();

  // For AudioSource. The clip sounds for as long as the result is held. Null for a null or empty clip.
  static std::shared_ptr<Playback> Begin(AudioClipPtr clip, float volume = 1);

  // For the device: sound goes to this mixer for as long as it exists. Without one nothing is decoded.
  static void SendTo(std::weak_ptr<Mixer> mixer);
  // For the frame loop, at the end of each step.
  static void Step();
};

}  // namespace starpath
