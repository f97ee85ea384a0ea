/*
 * Brings up a module in two stages, first the items of a LoadAssetQueue and then the scene. Load
 * fills the queue, waits until it stops running and goes on only if it completed; a quit that
 * carries a text shows the failure box instead. LoadSceneComplete is the last step, once the scene
 * is up.
 */
#include "startup/loading/pipeline/load_hot_patch.h"

#include "core/events/messenger.h"
#include "engine/log/log.h"
#include "engine/routine/waits.h"
#include "startup/loading/pipeline/load_items.h"

namespace starpath {

STARPATH_REGISTER(LoadHotPatch);

void LoadHotPatch::Describe(Class<LoadHotPatch>& c) {
  using Self = LoadHotPatch;
  c.Extends<BaseLoad>().Field("clearMainResources", &Self::clearMainResources);
  c.Field("ModuleName", &Self::ModuleName).Field("LevelId", &Self::LevelId);
  c.Field("AssemblyPath", &Self::AssemblyPath).Field("AssetPath", &Self::AssetPath);
  c.Field("ScenePath", &Self::ScenePath).Field("SceneName", &Self::SceneName);
  c.Field("SkeletonCacheFilePath", &Self::SkeletonCacheFilePath);
  c.Field("NoAddBackButton", &Self::NoAddBackButton).Operation("SetSceneName", &Self::SetSceneName);
}

Routine LoadHotPatch::Load() {
  Log::Info("LoadHotPatchCtrl begin");
  if (clearMainResources) co_await ReleaseSkeletons("LoadHotPatchCtrl_ClearMainResources_RunAsync异常");

  // The queue lives in the routine, so its work ends when this load is overtaken.
  LoadAssetQueue queue;
  // IsRuning turns false after either ending, so this flag is what tells success from a quit.
  bool complete = false;
  // Both listeners must be in place before Start. Items that find their work already done complete
  // inside Begin, and the whole queue may then finish before Start returns.
  queue.OnQueueComplete.Add([&](LoadAssetQueue&) { complete = true; });
  queue.OnQueueQuit.Add([](LoadAssetQueue&, const MsgEventArgs& quit) {
    if (!quit.Msg.empty()) ShowFailure(quit.Msg);
  });
  AddItems(queue);
  queue.Start();
  co_await Until([&] { return !queue.IsRuning(); });
  if (!complete) co_return;

  Log::Info("LoadHotPatchCtrl OnQueueComplete LoadScene1111111111111111111111");
  co_await Arrive(Scenes::LoadAsync(SceneName), [this] { LoadSceneComplete(); });
}

void LoadHotPatch::AddItems(LoadAssetQueue& queue) const {
  // These are the values for canSkinException: a failing item marked kNeeded ends the load, one
  // marked kMayFail is passed over.
  constexpr bool kNeeded = false, kMayFail = true;
  if (!AssemblyPath.empty()) queue.AddItem(std::make_unique<LoadAssembly>(kNeeded, AssemblyPath));
  if (!AssetPath.empty()) queue.AddItem(std::make_unique<LoadAssetBundle>(kNeeded, AssetPath));
  if (!ScenePath.empty()) queue.AddItem(std::make_unique<LoadSceneBundle>(kNeeded, ScenePath));
  // Added whatever the paths are, so the queue starts with one to four items.
  queue.AddItem(std::make_unique<LoadSkeletonCache>(ModuleName, LevelId, kMayFail, SkeletonCacheFilePath));
}

void LoadHotPatch::LoadSceneComplete() {
  // An override that does not call this one takes over both the back button and the broadcast.
  if (!NoAddBackButton) ShowBackButton();
  Messenger<>::Broadcast(MsgConst::LoadSceneComplete);
}

}  // namespace starpath
