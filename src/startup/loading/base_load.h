#pragma once

#include "engine/registry/registry.h"
#include "engine/scene/scenes.h"
#include "startup/loading/loading_type.h"

namespace starpath {

// A load controller: it knows how to reach one scene, and what to release first. Set its fields and hand it
// to LoadingManager, which destroys it when the next one's turn comes. What it has not done by then is
// never done.
class BaseLoad : public Referable {
 public:
  using Action = std::function<void()>;

  static constexpr auto kMainScene = "Main";
  static constexpr auto kSceneFailed = "场景加载不成功";

  static void Describe(Class<BaseLoad>& c);

  BaseLoad();
  ~BaseLoad() override { work_.Stop(); }

  LoadingType LoadSceneType = LoadingType::Loading1;
  bool AutoTranstion = false;
  // What "back" means while this load is current. All three go to the back button once the scene is up.
  Action ActionBack;
  Action ActionReset;
  bool NoAlertMsg = false;

  virtual void Begin() = 0;
  // For the duplicate check; empty for a load that is never a duplicate.
  virtual std::string GetSceneName() const = 0;

 protected:
  // The routine outlives the change of scene, but not this controller.
  void Run(Routine work);
  // Calls `then` once the scene is up, and shows the failure if it cannot be loaded.
  static Routine Arrive(SceneChange change, Action then = {});
  // Drops the preloaded skeletons, on a worker. The text is for the log.
  static Routine ReleaseSkeletons(const char* failureText);
  // In a box whose button leads back.
  static void ShowFailure(const std::string& text);
  void ShowBackButton() const;

 private:
  RoutineHandle work_;
};

}  // namespace starpath
