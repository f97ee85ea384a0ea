#pragma once

#include "engine/audio/audio_source.h"
#include "engine/routine/routine.h"

namespace starpath {

// What the reward screens share: a clip that cuts off whatever its source played, and a call when it has
// played to its length. The wait is a routine of the component, so it ends with the screen.
class RewardAudio : public Component {
 public:
  using Action = std::function<void()>;

  // The name is below "Audios/". A missing clip has no length, so its callback comes at the next step.
  void PlayAudio(const Ref<AudioSource>& source, const std::string& name, Action callback = {});

 private:
  Routine AudioEffectCallback(float seconds, Action callback);
};

}  // namespace starpath
