#pragma once

#include "core/app/write_loading.h"
#include "engine/scene/component.h"

namespace starpath::course {

// The scene between two scenes of the number course. It waits a second, and then loads the scene that
// the one before named in curGameName, which it reads only then.
class Write_Loading : public Component, public starpath::Write_Loading {
 public:
  static void Describe(Class<Write_Loading>& c);

  static constexpr float kDelay = 1;

 private:
  void OnStart() override;
  Routine delayTimer();
  Routine loadScene();
};

}  // namespace starpath::course
