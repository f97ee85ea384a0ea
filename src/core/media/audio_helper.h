#pragma once

#include "engine/audio/audio_source.h"

namespace starpath {

// Plays a clip in place of what the source was playing. The callback comes when the clip's length has
// passed, even if the scene has changed by then; a missing clip has no length.
struct AudioHelper {
  using Action = std::function<void()>;

  static void Describe(Class<AudioHelper>& c);

  // The path is below "Audios/".
  static void PlayAudio(const Ref<AudioSource>& audioSource, const std::string& audioPath,
                        Action callback = {});
  static void PlayAudioClip(const Ref<AudioSource>& audioSource, const AudioClipPtr& audioClip,
                            Action callback = {});

  // Downloads the sound once, into the folder `savePath` or else "AudioCache/". If it cannot be had, or the
  // source is gone by then, nothing plays and the callback never comes.
  static void PlayNetworkAudio(const Ref<AudioSource>& audioSource, const std::string& audioUrl,
                               const std::string& savePath = {}, Action callback = {});
  static std::string GetFileName(const std::string& url);
};

}  // namespace starpath
