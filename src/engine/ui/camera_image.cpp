/*
 * Shows what a camera sees in the Image on the same object, by having both use one render texture.
 */
#include "engine/ui/camera_image.h"

#include "engine/log/log.h"
#include "engine/paint/render_texture.h"
#include "engine/render/renderer.h"

namespace starpath {

STARPATH_REGISTER(CameraImage);

void CameraImage::Describe(Class<CameraImage>& c) {
  c.Field("camera", &CameraImage::camera).Field("size", &CameraImage::size);
}

void CameraImage::OnStart() {
  const Ref<Image> image = Object()->Get<Image>();
  if (!camera || !image) return Log::Error("'{}' needs a camera and an image to show it on", Object()->name);
  // Without a screen there is nothing to draw into, and nothing to show.
  if (!Renderer::Current()) return;
  // A target that the camera already has is kept, and `size` then has no effect.
  if (!camera->targetTexture) {
    // A size below 1 is cut to 0 by the cast, and raised to 1 pixel here.
    camera->targetTexture = std::make_shared<RenderTexture>(std::max(1, static_cast<int>(size.x)),
                                                            std::max(1, static_cast<int>(size.y)));
  }
  image->sprite = camera->targetTexture->Picture();
}

}  // namespace starpath
