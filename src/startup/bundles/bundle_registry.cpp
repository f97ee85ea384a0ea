/*
 * Opens bundle files on a worker and keeps them in two maps that must stay in step: bundles_ goes
 * from path to bundle, dicFileName from file name to path. Load and CheckComplete both put a
 * bundle in place through Hold, and both forms of Remove take it out of the maps and unmount it.
 * front_ follows the last Hold and is cleared when its bundle is removed or a load fails.
 */
#include "startup/bundles/bundle_registry.h"

#include "core/events/messages.h"
#include "core/events/messenger.h"
#include "engine/assets/assets.h"
#include "engine/routine/waits.h"

namespace starpath {
namespace {

std::string FileNameOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos || slash == 0 ? "" : path.substr(slash + 1);
}

}  // namespace

bool BundleRegistry::CheckComplete(const std::string& path) {
  const SourcePtr bundle = GetAssetBundle(path);
  if (bundle) Hold(path, bundle);
  return bundle != nullptr;
}

SourcePtr BundleRegistry::GetAssetBundle(const std::string& path) const {
  const auto found = bundles_.find(path);
  return found == bundles_.end() ? nullptr : found->second;
}

void BundleRegistry::Remove() {
  // Walks a copy, since each Remove erases from dicFileName itself.
  for (const auto& [fileName, path] : std::map(dicFileName)) Remove(fileName);
}

void BundleRegistry::Remove(const std::string& fileName) {
  const auto name = dicFileName.extract(fileName);
  if (!name) return;
  // Needs an entry in bundles_ for every path in dicFileName; Hold writes both together.
  const SourcePtr bundle = bundles_.extract(name.mapped()).mapped();
  Assets::Unmount(bundle);
  if (front_ == bundle) front_.reset();
}

Routine BundleRegistry::Load(std::string path) {
  if (!bundles_.contains(path)) {
    // A bundle of the same file name goes before the new one is opened, so a failed load leaves
    // neither.
    Remove(FileNameOf(path));
    try {
      const auto opened = std::make_shared<SourcePtr>();
      co_await OnWorker([opened, path, root = kind_.root] { *opened = OpenBundle(path, root); });
      Hold(path, *opened);
    } catch (const std::runtime_error& error) {
      front_.reset();
      Assets::ReportDamage(path, error);
    }
  }
  Messenger<std::string>::Broadcast(bundles_.contains(path) ? kind_.completeMessage : kind_.failMessage,
                                    path);
}

void BundleRegistry::Hold(const std::string& path, const SourcePtr& bundle) {
  const std::string fileName = FileNameOf(path);
  // Drops the previous holder of the name, but not this same bundle when CheckComplete only brings
  // it forward.
  if (GetAssetBundle(path) != bundle) Remove(fileName);
  dicFileName[fileName] = path;
  bundles_[path] = front_ = bundle;
  Assets::Mount(bundle);
}

AssetBundleCreate::AssetBundleCreate()
    : BundleRegistry(
          {"Assets/Resources/", MsgConst::LoadAssetBundleComplete, MsgConst::LoadAssetBundleFail}) {}

AssetBundleCreate& AssetBundleCreate::getInstance() {
  static AssetBundleCreate registry;
  return registry;
}

SceneBundleCreate::SceneBundleCreate()
    : BundleRegistry({"", MsgConst::LoadSceneBundleComplete, MsgConst::LoadSceneBundleFail}) {}

SceneBundleCreate& SceneBundleCreate::getInstance() {
  static SceneBundleCreate registry;
  return registry;
}

}  // namespace starpath
