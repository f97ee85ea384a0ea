/*
 * Turns the script, bundle and skeleton loaders, which announce their results on the event bus,
 * into items for the queue. The constructors subscribe to the results; Begin completes at once if
 * the thing is already there, and otherwise starts the loader's routine. A matching message then
 * fires OnComplete or OnException, on which the queue may destroy the item. What has to be undone
 * at that point is gathered in onDestroy_.
 */
#include "startup/loading/pipeline/load_items.h"

#include "core/events/messenger.h"
#include "core/ui/game_manager.h"
#include "engine/log/log.h"
#include "startup/bundles/bundle_registry.h"
#include "startup/bundles/skeleton_anim_cache.h"
#include "startup/loading/base_load.h"
#include "startup/scripts/app_domain.h"

namespace starpath {

LoadItem::~LoadItem() {
  // Without this the bus would keep listeners that hold a dead `this`, and the loader's routine
  // would run on.
  onDestroy_();
}

// The identity type keeps Args from being deduced from the listener. Callers name the message's
// types themselves and can pass a plain lambda. The message pointer is kept for the removal, so
// its text must outlive the item.
template <class... Args>
void LoadItem::Listen(const char* message, std::type_identity_t<std::function<void(Args...)>> listener) {
  Messenger<Args...>::AddListener(message, this, message, std::move(listener));
  onDestroy_.Add(
      [this, message] { Messenger<Args...>::RemoveListener(message, this, std::string(message)); });
}

void LoadItem::CompleteOn(const char* message, const std::string& path) {
  Listen<std::string>(message, [this, path](const std::string& loaded) {
    // The bus carries the results of other loads too. An item for path "a" has to ignore the
    // completion of "b", or the queue would move on too early.
    if (loaded == path) Complete();
  });
}

void LoadItem::FailOn(const char* message, const std::string& path, const char* text) {
  Listen<std::string>(message, [this, path, text](const std::string& failed) {
    if (failed == path) Fail(text);
  });
}

void LoadItem::Run(Routine work) {
  // The routine may report before Start returns, and the queue may then destroy this item. The Ref
  // shows whether it is still there, so that onDestroy_ is not touched after its end.
  const Ref<LoadItem> self = this;
  const RoutineHandle running = GameManager::Instance().Start(std::move(work));
  if (self) onDestroy_.Add([running] { running.Stop(); });
}

LoadAssembly::LoadAssembly(bool canSkinException, std::string path)
    : LoadItem(canSkinException), dllPath(std::move(path)) {
  CompleteOn(MsgConst::LoadAssemblyComplete, dllPath);
  // This message brings the error's own text beside the path, so FailOn, with its fixed text, does
  // not fit.
  Listen<std::string, std::string>(MsgConst::LoadAssemblyFail, [this](const auto& failed, const auto& error) {
    if (failed == dllPath) Fail(error);
  });
}

void LoadAssembly::Begin() {
  if (!AppDomainBll::getInstance().IsReadyWith(dllPath)) return Run(AppDomainBll::LoadAssembly(dllPath));
  // Logged before Complete, after which this item may no longer exist.
  Log::Info("AppDomainBll.getInstance().IsReady");
  Complete();
}

LoadAssetBundle::LoadAssetBundle(bool canSkinException, std::string path)
    : LoadItem(canSkinException), assetPath(std::move(path)) {
  CompleteOn(MsgConst::LoadAssetBundleComplete, assetPath);
  FailOn(MsgConst::LoadAssetBundleFail, assetPath, "资源加载不成功");
}

void LoadAssetBundle::Begin() {
  AssetBundleCreate& bundles = AssetBundleCreate::getInstance();
  // A bundle that is already loaded starts no routine, so the item ends here without waiting for a
  // message.
  if (bundles.CheckComplete(assetPath)) return Complete();
  Run(bundles.loadResourcesBundle(assetPath));
}

LoadSceneBundle::LoadSceneBundle(bool canSkinException, std::string path)
    : LoadItem(canSkinException), assetPath(std::move(path)) {
  CompleteOn(MsgConst::LoadSceneBundleComplete, assetPath);
  FailOn(MsgConst::LoadSceneBundleFail, assetPath, BaseLoad::kSceneFailed);
}

void LoadSceneBundle::Begin() {
  SceneBundleCreate& bundles = SceneBundleCreate::getInstance();
  if (bundles.CheckComplete(assetPath)) return Complete();
  Run(bundles.LoadSceneBundle(assetPath));
}

LoadSkeletonCache::LoadSkeletonCache(std::string module, int level, bool canSkinException, std::string list)
    : LoadItem(canSkinException),
      moduleName(std::move(module)),
      levleId(level),
      cacheFilePath(std::move(list)) {
  // The message carries no path or level to compare, so the first one to arrive completes the
  // item.
  Listen<>(MsgConst::LoadSkeletonDataComplete, [this] { Complete(); });
}

void LoadSkeletonCache::Begin() {
  SkeletonAnimCache& cache = SkeletonAnimCache::getInstance();
  // The module and the level decide whether the cache is there; the file path matters only for
  // loading it.
  if (cache.CacheExist(moduleName, levleId)) return Complete();
  Run(cache.LoadData(moduleName, levleId, cacheFilePath));
}

}  // namespace starpath
