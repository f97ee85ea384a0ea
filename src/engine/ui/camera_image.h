#pragma once

#include "engine/render/camera.h"
#include "engine/ui/image.h"

namespace starpath {

// Shows what a camera sees: when it starts, it gives the camera a texture of `size` texels to draw into,
// unless the camera has one, and shows that texture on the image of its object.
class CameraImage : public Component {
 public:
  static void Describe(Class<CameraImage>& c);

  Ref<Camera> camera;
  Vec2 size{256, 256};

 private:
  void OnStart() override;
};

}  // namespace starpath
