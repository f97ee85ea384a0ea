#pragma once

#include "engine/registry/registry.h"
#include "net/records/level_type.h"
#include "net/records/res_info.h"
#include "startup/loading/loading_type.h"

namespace starpath {

// The visit to a level. It lives as long as the process, and is never stored.
struct EnglishHelper {
  static void Describe(Class<EnglishHelper>& c);

  static inline int LevelId = 0;    // 0 on the map.
  static inline int LevelKind = 0;  // 0 when entered through the popup, 1 for the number course.
  static inline LevelType currentModule = LevelType::None;
  static inline int Star = 3;  // Earned in the current module. Opening a module does not reset it.
  static inline int OldStar = 0;
  static inline bool IsCompleteNow = false;  // This visit has completed the level for the first time.
  static inline bool IsNewPlay = false;

  // The sum that the math guide shows.
  static inline int GuideNum1 = 0;
  static inline int GuideNum2 = 0;
  static inline int GuideType = 0;
  static inline bool IsKouJue = false;  // The guide ends in a rhyme scene.

  // Each opens the first scene of that pack of the level, behind its intro and with a fresh script.
  static void LoadLearnScene();
  static void LoadRecognizeScene();
  static void LoadCreatorScene();
  static void LoadDrawScene();
  static void LoadGameScene();
  // Another scene of the game pack, whose script goes on. Only the name has any effect.
  static void LoadScene(const std::string& sceneName, bool immediately);
  static void LoadScene(const std::string& sceneName, LevelResType resType, bool immediately);
  // Goes back to the map instead when a downloaded level lacks the scene's bundle.
  static void LoadModuleScene(const std::string& sceneName, const std::string& scenePath,
                              const std::string& assetPath, const std::string& assemblyPath,
                              LoadingType loadingType);

  // Mistakes only ever lower the stars of a module, but for a first count.
  static void SetWrong(int wrongNum);

  // Leave the module, for the map and for the list of tests.
  static void ActionBack();
  static void ActionBackExam();

  // Has the host ask for the device permissions that the app needs.
  static void ApplyPermission();
  // Built-in files are read where they lie, so there is nothing to copy.
  static void CopyDirIntoDestDirectory(const std::string& /*sourceFileName*/,
                                       const std::string& /*muduleName*/, bool /*overwrite*/) {}
};

}  // namespace starpath
