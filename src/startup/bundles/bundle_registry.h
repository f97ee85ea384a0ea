#pragma once

#include <map>

#include "engine/assets/source.h"
#include "engine/routine/routine.h"

namespace starpath {

// Holds bundles by the path of their file, at most one of each file name, and keeps them mounted. The one
// that was last loaded or checked is searched first. Assets that are still in use outlive their bundle's
// removal. Main thread only.
class BundleRegistry {
 public:
  BundleRegistry(const BundleRegistry&) = delete;

  // Whether the bundle is held. If so, it comes to the front.
  bool CheckComplete(const std::string& path);
  // Null when it is not held.
  SourcePtr GetAssetBundle(const std::string& path) const;
  void Remove();
  void Remove(const std::string& fileName);

 protected:
  struct Kind {
    const char* root;  // What the names of its assets begin with.
    const char* completeMessage;
    const char* failMessage;
  };

  explicit BundleRegistry(Kind kind) : kind_(kind) {}

  // Broadcasts one of the two messages, with the path.
  Routine Load(std::string path);
  // None after a load that failed.
  const SourcePtr& Front() const { return front_; }

 private:
  void Hold(const std::string& path, const SourcePtr& bundle);

  Kind kind_;
  std::map<std::string, SourcePtr> bundles_;
  std::map<std::string, std::string> dicFileName;  // The path under which each file name is held.
  SourcePtr front_;
};

// The modules' pictures, sounds, templates and skeletons.
class AssetBundleCreate : public BundleRegistry {
 public:
  static AssetBundleCreate& getInstance();
  static void DestoryInstance() { getInstance().Remove(); }

  Routine loadResourcesBundle(std::string resourcePath) { return Load(std::move(resourcePath)); }
  bool CheckResourcesBundleLoaded(const std::string& key) const { return GetAssetBundle(key) != nullptr; }
  // The current module's, or null.
  const SourcePtr& assetBundle() const { return Front(); }

 private:
  AssetBundleCreate();
};

// The modules' scenes, one to a bundle.
class SceneBundleCreate : public BundleRegistry {
 public:
  static SceneBundleCreate& getInstance();
  static void DestoryInstance() { getInstance().Remove(); }

  Routine LoadSceneBundle(std::string scenePath) { return Load(std::move(scenePath)); }

 private:
  SceneBundleCreate();
};

}  // namespace starpath
