#pragma once

#include "engine/audio/audio_source.h"

namespace starpath {

// An overlay that stays up across a change of scene. It starts the queue's current load once it covers the
// screen, hides when the new scene announces that it is ready, and then destroys its object.
class Transition : public Component {
 public:
  static void Describe(Class<Transition>& c);

  Ref<AudioSource> audioDub;
  bool IsShow = false;  // It has covered the screen, and started the load.
  ObjectRef tips;       // May be none.

  // The overlay covers the screen.
  void ShowComplete() { FinishShowTransition(); }
  void FinishShowTransition();
  void BeginLoadScene();
  void LoadSceneComplete();
  // Begins to hide.
  virtual void HideTransition();
  // It has hidden.
  void HideComplete() { FinishHideTransition(); }
  void FinishHideTransition() { Object()->Destroy(); }

 protected:
  virtual void TransitionInit() {}
  virtual void UpdateTransition() {}

 private:
  void OnStart() override;
  void OnFrame() override { UpdateTransition(); }
  void OnDestroy() override;
};

}  // namespace starpath
