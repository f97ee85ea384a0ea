/*
 * Places the camera once, on creation, from the part of the design width that the screen cannot
 * show.
 */
#include "core/pages/long_screen_camera.h"

#include "core/app/application_util.h"
#include "engine/render/screen.h"

namespace starpath {
namespace {

constexpr float kCameraZ = -10;

}  // namespace

STARPATH_REGISTER(LongScreenCamera);

void LongScreenCamera::OnCreate() {
  const float unseen = ApplicationUtil::DesignWidth - ApplicationUtil::GetScaleFactor() * Screen::Size().x;
  // Half, because the camera looks from its centre: 200 unseen units shift it left by 100.
  Object()->SetLocalPosition({-unseen / 2 / Screen::kPixelsPerUnit, 0, kCameraZ});
}

}  // namespace starpath
