#pragma once

#include "engine/audio/audio_source.h"

namespace starpath {

// The splash, which is the app's first scene: plays the jingle to the opening animation of the armature
// "qidong", and goes on to "Startup".
class Launch : public Component {
 public:
  static void Describe(Class<Launch>& c);

  // Notes the start of the app in the log.
  static void OnRuntimeMethodLoad();

  Ref<AudioSource> audioSource;

 private:
  void OnStart() override;
  Routine PlayJingle();
};

// The same opening in silence, and then straight to "Main".
class NumStart : public Component {
 public:
  static void Describe(Class<NumStart>&) {}

 private:
  void OnStart() override;
};

}  // namespace starpath
