#include "engine/render/camera.h"

#include <algorithm>

namespace starpath {

STARPATH_REGISTER(Camera);

void Camera::Describe(Class<Camera>& c) {
  c.Field("orthographicSize", &Camera::orthographicSize).Field("depth", &Camera::depth);
  c.Field("background", &Camera::background).Field("layers", &Camera::layers);
  c.Property("main", &Main).Operation("ToScreen", &Camera::ToScreen).Operation("ToWorld", &Camera::ToWorld);
}

Ref<Camera> Camera::Main() {
  static Ref<Camera> main;
  const auto usable = [](const Ref<Camera>& camera) {
    return camera && camera->IsEnabled() && camera->Object()->IsActive();
  };
  if (usable(main)) return main;
  main = {};
  for (const Ref<Camera>& camera : SceneObject::World().GetAllBelow<Camera>()) {
    if (usable(camera) && (!main || camera->Object()->name == "Main Camera")) main = camera;
  }
  return main;
}

bool Camera::Sees(const SceneObject& object) const {
  return layers.empty() || std::ranges::count(layers, object.layer) > 0;
}

Affine Camera::WorldToScreen() const {
  const Vec2 center = Screen::Size() / 2.0f;
  return Affine::Of(center, -Object()->Angles().z, Vec2(center.y / orthographicSize)) *
         Affine::Of(-Object()->Position());
}

}  // namespace starpath
