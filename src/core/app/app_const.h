#pragma once

#include <string>

#include "core/app/build_settings.h"

namespace starpath::AppConst {

// Ends in a slash. Only tests change it, to reach a server of their own.
inline std::string ApiHost(BuildSettings::kApiHost);
// The page of the privacy policy. The same holds for it.
inline std::string PrivacyUrl(BuildSettings::kPrivacyUrl);

// The number of levels that is assumed while no level list is stored.
inline constexpr int MaxLevel = 37;
// The folder of the level packs, below the save folder.
inline constexpr auto LevelModuleName = "Levels";
inline constexpr auto SingleModuleName = "SingleModule";

inline constexpr int channel_id_iPhone = 1;
inline constexpr int channel_id_iPad = 1;
inline constexpr int channel_id_Android = 2;

// 0 until the level map has been visited in this run.
inline int FirstVisitMain = 0;

inline constexpr auto NoNetworkAlertMsg = "网络不太好，请再试试。";

}  // namespace starpath::AppConst
