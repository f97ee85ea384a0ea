#pragma once

#include "engine/audio/audio_source.h"
#include "engine/ui/text/text.h"

namespace starpath {

// The rest scene: Tibo sleeps while the minutes run down, and says so. Only the parents can end it early,
// through the gate; it ends by itself when the rest service says so.
class RestBehaviour : public Component {
 public:
  static void Describe(Class<RestBehaviour>& c);

  // Opens the parents' gate, which ends the rest when it is passed.
  void OnClickCancel();

 private:
  void OnStart() override;
  void OnFrame() override;

  Ref<Text> textCountdown;  // m:ss
  Ref<AudioSource> voice;
  std::string audioArrive;  // Below "Audios/", said as the rest begins,
  std::string audioAwake;   // and just before it ends.
  bool toldAwake_ = false;
};

}  // namespace starpath
