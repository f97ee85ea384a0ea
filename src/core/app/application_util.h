#pragma once

#include <string>

#include "core/app/app_const.h"

// Facts about the device and its screen.
namespace starpath::ApplicationUtil {

enum class QuitType { Main, WriteList };
inline QuitType quitType = QuitType::Main;

inline constexpr int DesignWidth = 1664;
inline constexpr int DesignHeight = 768;

// The server knows this app under these three, whatever it runs on.
inline std::string GetDevice() {
  return "mobile";
}
inline std::string GetPlatform() {
  return "android";
}
inline int GetChannelId() {
  return AppConst::channel_id_Android;
}

const std::string& GetDeviceUniqueIdentifier();
bool IsPad();
inline bool IsIphoneX() {
  return false;
}

// These three are measured at their first use, and kept.
// Design pixels per screen pixel.
float GetScaleFactor();
// What the main camera sees, in units of the world.
float GetFrustumHeight();
float GetFrustumWidth();

// Our clock minus the server's, in seconds. Setting it does not store it.
int ServerTimespan();
void SetServerTimespan(int seconds);

// Empty outside 0 to 100.
std::string GetChineseNum(int num);

}  // namespace starpath::ApplicationUtil
