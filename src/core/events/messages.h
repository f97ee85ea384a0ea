#pragma once

#include <string>

namespace starpath {

// The app-wide names of the event bus, with their arguments. They survive its clears.
namespace MsgConst {

inline constexpr auto SetPortrait = "Main_SetPortrait";
inline constexpr auto LoadAssemblyComplete = "Main_LoadAssemblyComplete";        // path
inline constexpr auto LoadAssemblyFail = "Main_LoadAssemblyFail";                // path, error
inline constexpr auto LoadAssetBundleComplete = "Main_LoadAssetBundleComplete";  // path
inline constexpr auto LoadAssetBundleFail = "Main_LoadAssetBundleFail";          // path
inline constexpr auto LoadSceneBundleComplete = "Main_LoadSceneBundleComplete";  // path
inline constexpr auto LoadSceneBundleFail = "Main_LoadSceneBundleFail";          // path
inline constexpr auto LoadSkeletonDataComplete = "Main_LoadSkeletonDataComplete";
inline constexpr auto LoadSceneComplete = "Main_LoadAllResourceComplete";
inline constexpr auto FinishShowTransition = "Main_FinishShowTransition";
inline constexpr auto StopLevelQueue = "Main_StopLevelQueue";
inline constexpr auto ReloadDownload = "Main_ReloadDownload";  // module name, item id
inline constexpr auto CompleteShowLevel = "Main_CompleteShowLevel";
inline constexpr auto ResetClick = "Main_ResetClick";  // object name
inline constexpr auto PauseVideo = "Main_PauseVideo";
inline constexpr auto ResetVideo = "Main_ResetVideo";
inline constexpr auto ShowCompleteNowFinish = "Main_ShowCompleteNowFinish";

}  // namespace MsgConst

// What the work queues report with: empty on completion, the text for the user on failure.
struct MsgEventArgs {
  std::string Msg;
};

}  // namespace starpath
