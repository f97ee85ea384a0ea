#pragma once

#include <string>

namespace starpath {

namespace GlobalConst {

inline constexpr auto ApiHost = "";
inline constexpr auto FileProtocol = "file:///";
inline constexpr auto FileProtocolAndroid = "file://";

}  // namespace GlobalConst

// The app's folders. Their paths end in a slash.
namespace PathHelper {

inline constexpr auto ConfigDirectory = "Config";
inline constexpr auto VideoDirector = "Video";
inline constexpr auto AdventureDirector = "Adventure";
inline constexpr auto LevelGameDirectory = "Levels";
inline constexpr auto LevelDll = "Level.dll";
inline constexpr auto AdVentureLevelDll = "AdventureLevel.dll";
inline constexpr auto WriteDirectory = "Write";
inline constexpr auto WriteDll = "write.dll";

std::string GetSaveDirectory();
// Where the local stores keep their files.
std::string GetConfigPath();
// What was shipped with the app; read-only.
std::string GetStreamingDirectory();
// Creates the config folder. A failure is logged.
void InitPath();

// The address of a local file. A path in the streaming folder is its own address.
std::string AddFileProtocol(const std::string& path);
// The path again.
std::string RemoveFileProtocol(std::string address);

}  // namespace PathHelper
}  // namespace starpath
