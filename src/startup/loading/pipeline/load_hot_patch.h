#pragma once

#include "startup/loading/base_load.h"

namespace starpath {

class LoadAssetQueue;

// Enters a module of a pack: loads its script, its bundles and its skeletons, and then its scene.
class LoadHotPatch : public BaseLoad {
 public:
  static void Describe(Class<LoadHotPatch>& c);

  bool clearMainResources = false;
  std::string ModuleName;
  int LevelId = 0;
  // An empty path is left out.
  std::string AssemblyPath;
  std::string AssetPath;
  std::string ScenePath;
  std::string SceneName;
  std::string SkeletonCacheFilePath;
  bool NoAddBackButton = false;

  void Begin() override { Run(Load()); }
  std::string GetSceneName() const override { return SceneName; }
  void SetSceneName(const std::string& name) { SceneName = name; }

 protected:
  virtual void LoadSceneComplete();

 private:
  Routine Load();
  void AddItems(LoadAssetQueue& queue) const;
};

}  // namespace starpath
