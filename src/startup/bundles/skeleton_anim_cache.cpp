/*
 * Reads a list of skeleton names in a job, loads them, and then moves the results into the held
 * map under keys that carry the level. LoadData's two callbacks share one map through a pointer;
 * the second marks the level as loaded before it broadcasts, so that a listener already finds both
 * in place.
 */
#include "startup/bundles/skeleton_anim_cache.h"

#include <fmt/core.h>

#include <sstream>

#include "core/events/messages.h"
#include "core/events/messenger.h"
#include "core/files/file_util.h"
#include "engine/jobs/jobs.h"
#include "menu/router/english_helper.h"

namespace starpath {
namespace {

// By name. A list that cannot be read is an empty one.
SkeletonAnimCache::Data LoadListed(const std::string& filePath) {
  SkeletonAnimCache::Data skeletons;
  std::istringstream list(FileUtil::LoadFile(filePath));
  for (std::string line; std::getline(list, line);) {
    if (line.find("skeleton.json") == std::string::npos) continue;
    // Cuts the leading slash and the extension: "/Animal/cat_skeleton.json" gives
    // "Animal/cat_skeleton".
    const std::string name = line.substr(1, line.rfind('.') - 1);
    if (SkeletonPtr skeleton = Assets::TryLoad<Skeleton>(name)) skeletons[name] = std::move(skeleton);
  }
  return skeletons;
}

}  // namespace

std::string SkeletonAnimCache::GetExistKey(const std::string& moduleName, int levelId) {
  return fmt::format("{}_{}", moduleName, levelId);
}

// Reads the level at the time of the call: the name "cat" at level 3 gives "Level3_cat".
std::string SkeletonAnimCache::GetDataCacheKey(const std::string& name) {
  return fmt::format("Level{}_{}", EnglishHelper::LevelId, name);
}

Routine SkeletonAnimCache::LoadData(std::string moduleName, int levelId, std::string filePath) {
  const auto loaded = std::make_shared<Data>();
  Jobs::Run([loaded, filePath] { *loaded = LoadListed(filePath); },
            [this, loaded, wanted = std::weak_ptr(held_), mark = GetExistKey(moduleName, levelId)] {
              // Release swaps in a new map, which expires this pointer, so a late result is
              // dropped without a message.
              if (wanted.expired()) return;
              for (auto& [name, skeleton] : *loaded) (*held_)[GetDataCacheKey(name)] = std::move(skeleton);
              successLoadId = mark;
              Messenger<>::Broadcast(MsgConst::LoadSkeletonDataComplete);
            });
  co_return;
}

SkeletonAnimCache::Data SkeletonAnimCache::Release() {
  return std::move(*std::exchange(held_, std::make_shared<Data>()));
}

}  // namespace starpath
