#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace starpath {

// A clip heard once from an object of its own, which goes when the clip has played.
class OneShotAudio : public Component {
 public:
  static void Describe(Class<OneShotAudio>&) {}

  // Nothing without a clip.
  static void PlayOneShotClipAt(const AudioClipPtr& clip, Vec3 position, float volume);

 private:
  void OnFrame() override;

  float left_ = 0;
};

}  // namespace starpath
