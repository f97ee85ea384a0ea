#pragma once

#include "engine/audio/audio_source.h"

namespace starpath {

// The splash: plays the jingle to the opening animation of the armature "qidong".
class Launch : public Component {
 public:
  static void Describe(Class<Launch>& c);

  Ref<AudioSource> audioSource;

 private:
  void OnStart() override;
  Routine PlayJingle();
};

}  // namespace starpath
