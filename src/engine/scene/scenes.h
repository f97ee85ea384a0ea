#pragma once

#include <string>

#include "engine/base/signal.h"
#include "engine/routine/routine.h"

namespace starpath {

// A change of scene that was asked for. Awaiting it resumes once the scene is up, has failed to load,
// or has been overtaken by a later request. It goes ahead whether or not it is awaited.
class SceneChange : public Wait {
 public:
  enum class Outcome { Pending, Loaded, Failed, Overtaken };

  explicit SceneChange(std::shared_ptr<const Outcome> outcome) : outcome_(std::move(outcome)) {}
  Outcome Result() const { return *outcome_; }
  bool keepWaiting() const override { return Result() == Outcome::Pending; }

 private:
  std::shared_ptr<const Outcome> outcome_;
};

// One scene runs at a time. The scene NAME is the asset "Scenes/NAME". Loading destroys all top-level
// objects that are not kept. A missing or damaged scene gives an error in the log, and the old one stays.
namespace Scenes {

// The scene is up at the start of the next step.
SceneChange Load(std::string name);
// The old scene goes on running while the new one is read and its pictures are decoded.
SceneChange LoadAsync(std::string name);

const std::string& ActiveName();
// Raised when the old scene is gone, before the new one's OnCreate hooks.
Signal<>& OnUnloaded();

// For the frame loop.
void CarryOutChange();
void DestroyEverything();

}  // namespace Scenes
}  // namespace starpath
