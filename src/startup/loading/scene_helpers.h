#pragma once

#include "engine/registry/registry.h"

namespace starpath {

// The load queue, for level scripts. The first two only queue; Complete goes on to what is waiting, or else
// to the map.
struct PackageSceneHelper {
  static void Describe(Class<PackageSceneHelper>& c);

  static void LoadVideo(const std::string& videoPath, const std::vector<std::string>& videoNameList);
  static void LoadScene(const std::string& sceneName);
  static void Complete();
};

// A number that level scripts keep from one scene to the next.
struct RiddleSceneHelper {
  static void Describe(Class<RiddleSceneHelper>& c) { c.Field("LevelId", &LevelId); }

  static inline int LevelId = 0;
};

}  // namespace starpath
