#pragma once

#include "startup/loading/base_load.h"

namespace starpath {

// Back to the map, at the end of a module or a rest.
class LoadMain : public BaseLoad {
 public:
  static void Describe(Class<LoadMain>& c);

  bool clearResources = false;
  bool updateProgress = false;  // Stores the visit's stars as the level's. Only with clearResources.

  void Begin() override { Run(Load()); }
  std::string GetSceneName() const override { return kMainScene; }

 private:
  Routine Load();
};

// Out of a module that was not finished.
class LoadBack : public BaseLoad {
 public:
  static void Describe(Class<LoadBack>& c);

  // Hides the back button, drops the waiting loads, and goes there, releasing everything.
  static void Leave(const std::string& backSceneName = {});

  bool ClearResources = false;
  std::string BackSceneName;  // Empty for the map.

  void Begin() override { Run(Load()); }
  std::string GetSceneName() const override { return {}; }

 private:
  Routine Load();
};

// To a scene that is built into the app.
class LoadPackage : public BaseLoad {
 public:
  static void Describe(Class<LoadPackage>& c);

  bool clearResources = false;
  std::string sceneName;
  bool NoAddBackButton = false;

  void Begin() override { Run(Load()); }
  std::string GetSceneName() const override { return sceneName; }

 private:
  Routine Load();
};

// To the video scene, which reads these fields from the current load.
class LoadVideo : public BaseLoad {
 public:
  static void Describe(Class<LoadVideo>& c);

  std::string VideoPath;  // The address of a folder or a file.
  std::vector<std::string> VideoNameList;
  int LevelId = 0;
  bool inBundle = false;
  bool IsTeaching = false;
  bool NoAddBackButton = false;

  void Begin() override;
  std::string GetSceneName() const override { return VideoPath; }
};

}  // namespace starpath
