/*
 * Gives the load controllers their common machinery: a routine bound to the controller's life, the
 * change of scene, the release of skeletons and the failure box. Run starts the work on
 * GameManager and keeps the handle that the destructor stops, so a controller that is replaced
 * midway ends there. A scene that fails to load leads through ShowFailure to a box, whose button
 * ends in GoBackAfterFailure.
 */
#include "startup/loading/base_load.h"

#include "core/ui/game_manager.h"
#include "engine/log/log.h"
#include "startup/bundles/skeleton_anim_cache.h"
#include "startup/loading/controllers.h"
#include "startup/loading/loading_manager.h"

namespace starpath {
namespace {

// Even a load that has no ActionBack must not leave the child on the loading screen.
void GoBackAfterFailure() {
  const LoadingManager& loading = LoadingManager::getInstance();
  const Ref<BaseLoad> load = loading.GetCurrent();
  // GoBack only logs when there is no ActionBack, so the test has to come first.
  if (load && load->ActionBack) return loading.GoBack();
  LoadBack::Leave();
}

}  // namespace

STARPATH_REGISTER(BaseLoad);

void BaseLoad::Describe(Class<BaseLoad>& c) {
  c.Field("LoadSceneType", &BaseLoad::LoadSceneType)
      .Field("AutoTranstion", &BaseLoad::AutoTranstion)
      .Field("ActionBack", &BaseLoad::ActionBack)
      .Field("ActionReset", &BaseLoad::ActionReset)
      .Field("NoAlertMsg", &BaseLoad::NoAlertMsg)
      .Operation("GetSceneName", &BaseLoad::GetSceneName);
}

BaseLoad::BaseLoad() {
  Log::Info("BaseLoadCtrl");
}

void BaseLoad::Run(Routine work) {
  work_ = GameManager::Instance().Start(std::move(work));
}

Routine BaseLoad::Arrive(SceneChange change, Action then) {
  co_await change;
  // An outcome that is neither Failed nor Loaded ends the routine without a box and without
  // calling `then`.
  if (change.Result() == SceneChange::Outcome::Failed) ShowFailure(kSceneFailed);
  if (change.Result() == SceneChange::Outcome::Loaded && then) then();
}

Routine BaseLoad::ReleaseSkeletons(const char* failureText) {
  try {
    // Release runs here, on the calling thread, as the capture is made; the worker only clears
    // what it was handed. An exception is logged and goes no further, so the awaiting load carries
    // on.
    co_await OnWorker([held = SkeletonAnimCache::getInstance().Release()]() mutable { held.clear(); });
  } catch (const std::exception& error) {
    Log::Error("{} {}", failureText, error.what());
  }
}

void BaseLoad::ShowFailure(const std::string& text) {
  GameManager::Instance().ShowMsg(text, GoBackAfterFailure, TextAlignment::MiddleLeft);
}

void BaseLoad::ShowBackButton() const {
  GameManager::Instance().ShowBtnBack(ActionBack, ActionReset, NoAlertMsg);
}

}  // namespace starpath
