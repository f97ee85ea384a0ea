#pragma once

#include "core/app/singleton.h"
#include "engine/routine/routine.h"
#include "engine/skeleton/skeleton.h"

namespace starpath {

// Loads a module's skeletons ahead of its scene and holds them, so that whoever asks for one later finds it
// loaded. It remembers for which level it last did so.
class SkeletonAnimCache : public Singleton<SkeletonAnimCache> {
 public:
  using Data = std::map<std::string, SkeletonPtr>;  // By GetDataCacheKey.

  static std::string GetExistKey(const std::string& moduleName, int levelId);
  static std::string GetDataCacheKey(const std::string& name);

  bool CacheExist(const std::string& moduleName, int levleId) const {
    return successLoadId == GetExistKey(moduleName, levleId);
  }
  void ResetGameId() { successLoadId.clear(); }

  // The file lists one skeleton a line, as in "/Animal/cat_skeleton.json". The routine ends at once;
  // LoadSkeletonDataComplete follows, whether or not anything could be read.
  Routine LoadData(std::string moduleName, int levelId, std::string filePath);
  // Hands over all that is held. A preload that is under way comes to nothing.
  Data Release();

 private:
  std::string successLoadId;
  std::shared_ptr<Data> held_ = std::make_shared<Data>();
};

}  // namespace starpath
