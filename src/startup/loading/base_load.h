#pragma once

#include "engine/registry/registry.h"
#include "startup/loading/loading_type.h"

namespace starpath {

// A load controller: it knows how to reach one scene, and what to release first. Set its fields and hand it
// to LoadingManager, which destroys it when the next one's turn comes. What it has not done by then is
// never done.
class BaseLoad : public Referable {
 public:
  using Action = std::function<void()>;

  static void Describe(Class<BaseLoad>& c);

  BaseLoad();

  LoadingType LoadSceneType = LoadingType::Loading1;
  bool AutoTranstion = false;
  // What "back" means while this load is current. All three go to the back button once the scene is up.
  Action ActionBack;
  Action ActionReset;
  bool NoAlertMsg = false;

  virtual void Begin() = 0;
  // For the duplicate check; empty for a load that is never a duplicate.
  virtual std::string GetSceneName() const = 0;
};

}  // namespace starpath
