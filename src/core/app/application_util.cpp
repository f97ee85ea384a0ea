/*
 * Answers questions about the device, its screen and the clock offset, mostly from values computed
 * once and kept for the rest of the run.
 */
#include "core/app/application_util.h"

#include "core/app/user_default_key.h"
#include "engine/base/device.h"
#include "engine/render/camera.h"
#include "engine/settings/stored_settings.h"

namespace starpath::ApplicationUtil {
namespace {

int timespan = 0;

}  // namespace

const std::string& GetDeviceUniqueIdentifier() {
  static const std::string deviceIdentifier = Device::UniqueId();
  return deviceIdentifier;
}

// Dividing the shorter side by the longer makes the result independent of rotation: 1536 by 2048
// gives 0.75, a pad, and 1080 by 1920 gives 0.56, a phone.
bool IsPad() {
  constexpr float kWidestPhone = 0.68f;
  const Vec2 size = Screen::Size();
  return std::min(size.x, size.y) / std::max(size.x, size.y) > kWidestPhone;
}

float GetScaleFactor() {
  static const float scaleFactor = DesignHeight / Screen::Size().y;
  return scaleFactor;
}

float GetFrustumHeight() {
  // The orthographic size is half the visible height.
  static const float frustumHeight = 2 * Camera::Main()->orthographicSize;
  return frustumHeight;
}

float GetFrustumWidth() {
  static const float frustumWidth = GetFrustumHeight() / Screen::Size().y * Screen::Size().x;
  return frustumWidth;
}

int ServerTimespan() {
  // 0 also means "not loaded yet", so the setting is read until a nonzero value is found.
  if (timespan == 0) timespan = StoredSettings::GetInt(UserDefaultKey::TimeSpan);
  return timespan;
}

void SetServerTimespan(int seconds) {
  timespan = seconds;
}

std::string GetChineseNum(int num) {
  static const std::string digits[] = {"零", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
  if (num < 0 || num > 100) return "";
  if (num == 100) return "一百";
  if (num < 10) return digits[num];
  // 10 gives 十, 15 gives 十五, 30 gives 三十 and 45 gives 四十五.
  return (num < 20 ? "" : digits[num / 10]) + "十" + (num % 10 == 0 ? "" : digits[num % 10]);
}

}  // namespace starpath::ApplicationUtil
