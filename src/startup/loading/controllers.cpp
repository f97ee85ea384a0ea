/*
 * Carries out the loads to the map, out of a module, to a built-in scene and to the video scene.
 * The functions that leave for the map or for a given scene build a controller, queue it in
 * LoadingManager and call GoLoading; its Begin follows later, from LoadScene. A Load routine then
 * releases what its flags ask for and hands the scene change to Arrive.
 */
#include "startup/loading/controllers.h"

#include "core/events/messages.h"
#include "core/events/messenger.h"
#include "core/ui/game_manager.h"
#include "engine/log/log.h"
#include "menu/router/english_helper.h"
#include "net/account/membership.h"
#include "net/stores/progress_service.h"
#include "startup/bundles/bundle_registry.h"
#include "startup/bundles/skeleton_anim_cache.h"
#include "startup/loading/back_to_map.h"
#include "startup/loading/loading_manager.h"
#include "startup/scripts/app_domain.h"

namespace starpath {
namespace {

constexpr auto kLeavingFailed = "MainLoadingSceneBehaviour_RemoveResources_RunAsync异常";

// Whether it succeeded.
bool ReleaseScriptAndBundles() {
  try {
    AppDomainBll::DestoryInstance();
    AssetBundleCreate::getInstance().Remove();
    SceneBundleCreate::getInstance().Remove();
    return true;
  } catch (const std::exception& error) {
    Log::Error("MainLoadingSceneBehaviour_RemoveResources_QueueOnMainThread异常 {}", error.what());
    return false;
  }
}

void StoreProgress(int levelId, int star) {
  if (levelId == 0) return;  // A visit without a level, such as a course opened from the book.
  ProgressService& progress = ProgressService::getInstance();
  // Asked before the update below, so the answer reflects the progress as it stood before this
  // visit.
  if (!progress.CompleteGame(levelId)) {
    Membership::Instance().SetPlayNewLevelDay();
    EnglishHelper::IsCompleteNow = true;
  }
  progress.UpdateProgressForLevel(levelId, star);
}

// With the waiting loads cleared first, the new one is at the front and is the one that GoLoading
// takes. The controller that is still current is not in that queue; GoLoading destroys it when it
// puts this one in its place.
void GoOnlyTo(std::unique_ptr<BaseLoad> load) {
  LoadingManager& loading = LoadingManager::getInstance();
  loading.RemoveScene();
  loading.AddScene(std::move(load), /*checkRepeat=*/true);
  loading.GoLoading();
}

}  // namespace

STARPATH_REGISTER(LoadMain);
STARPATH_REGISTER(LoadBack);
STARPATH_REGISTER(LoadPackage);
STARPATH_REGISTER(LoadVideo);

void LoadMain::Describe(Class<LoadMain>& c) {
  c.Extends<BaseLoad>().Field("clearResources", &LoadMain::clearResources);
  c.Field("updateProgress", &LoadMain::updateProgress);
}

Routine LoadMain::Load() {
  if (clearResources) {
    // Stored before the first co_await, so the stars are kept even if another load overtakes this
    // one during the release.
    if (updateProgress) StoreProgress(EnglishHelper::LevelId, EnglishHelper::Star);
    co_await ReleaseSkeletons(kLeavingFailed);
    if (!ReleaseScriptAndBundles()) co_return;
  }
  GameManager::Instance().HideBtnBack();
  co_await Arrive(Scenes::LoadAsync(kMainScene));
}

void BackToMap(bool clearResources) {
  auto load = std::make_unique<LoadMain>();
  load->clearResources = clearResources;
  GoOnlyTo(std::move(load));
}

// Unlike GoOnlyTo, this keeps the loads that are already waiting. If a LoadPackage is in the
// queue, GoLoading presents that one, and the LoadMain gets its turn at a later GoLoading.
void ReturnToMapWithStars() {
  auto load = std::make_unique<LoadMain>();
  load->clearResources = true;
  load->updateProgress = true;
  LoadingManager::getInstance().AddScene(std::move(load), /*checkRepeat=*/true);
  LoadingManager::getInstance().GoLoading();
}

void LoadBack::Describe(Class<LoadBack>& c) {
  c.Extends<BaseLoad>().Field("ClearResources", &LoadBack::ClearResources);
  c.Field("BackSceneName", &LoadBack::BackSceneName);
}

void LoadBack::Leave(const std::string& backSceneName) {
  // LoadBack::Load does not hide the button itself, as LoadMain::Load does, so it is done here,
  // before the loading screen comes up.
  GameManager::Instance().HideBtnBack();
  auto load = std::make_unique<LoadBack>();
  load->ClearResources = true;
  load->BackSceneName = backSceneName;
  GoOnlyTo(std::move(load));
}

Routine LoadBack::Load() {
  if (ClearResources) {
    co_await ReleaseSkeletons(kLeavingFailed);
    SkeletonAnimCache::getInstance().ResetGameId();
    if (!ReleaseScriptAndBundles()) co_return;
  }
  // Must come before the scene is loaded. Afterwards it would also remove the listeners that the
  // new scene has added, and the broadcast below would not reach them.
  Messenger<>::RemoveAllListener();
  Log::Info("BackSceneName={}", BackSceneName);
  if (BackSceneName.empty()) BackSceneName = kMainScene;
  co_await Arrive(Scenes::LoadAsync(BackSceneName),
                  [] { Messenger<>::Broadcast(MsgConst::LoadSceneComplete); });
}

void LoadPackage::Describe(Class<LoadPackage>& c) {
  c.Extends<BaseLoad>().Field("clearResources", &LoadPackage::clearResources);
  c.Field("sceneName", &LoadPackage::sceneName).Field("NoAddBackButton", &LoadPackage::NoAddBackButton);
}

Routine LoadPackage::Load() {
  // Only the skeletons go; the script and the bundles stay loaded, whatever clearResources says.
  if (clearResources) co_await ReleaseSkeletons("LoadPackageSceneCtrl_ClearMainResources_RunAsync异常");
  // The callback uses `this`. It belongs to the routine that the destructor stops, so it is not
  // called once the controller is gone.
  co_await Arrive(Scenes::LoadAsync(sceneName), [this] {
    if (!NoAddBackButton) ShowBackButton();
  });
}

void LoadVideo::Describe(Class<LoadVideo>& c) {
  c.Extends<BaseLoad>().Field("VideoPath", &LoadVideo::VideoPath);
  c.Field("VideoNameList", &LoadVideo::VideoNameList).Field("LevelId", &LoadVideo::LevelId);
  c.Field("inBundle", &LoadVideo::inBundle).Field("IsTeaching", &LoadVideo::IsTeaching);
  c.Field("NoAddBackButton", &LoadVideo::NoAddBackButton);
}

void LoadVideo::Begin() {
  // The scene is the same for each video, while GetSceneName returns VideoPath. So the duplicate
  // check lets two videos with different paths wait together and drops a second one with the same
  // path.
  Run(Arrive(Scenes::Load("VideoScene"), [this] {
    if (!NoAddBackButton) ShowBackButton();
  }));
}

}  // namespace starpath
