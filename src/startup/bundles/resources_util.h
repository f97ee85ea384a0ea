#pragma once

#include "engine/assets/assets.h"
#include "engine/registry/registry.h"
#include "startup/bundles/bundle_registry.h"

namespace starpath {

struct ResourcesUtil {
  static void Describe(Class<ResourcesUtil>& c);

  // From the current module's resource bundle and nowhere else. Null when there is no such asset.
  template <class T>
  static std::shared_ptr<T> Load(std::string_view path) {
    const SourcePtr& bundle = AssetBundleCreate::getInstance().assetBundle();
    return bundle ? Assets::TryLoad<T>(path, bundle) : nullptr;
  }
};

}  // namespace starpath
