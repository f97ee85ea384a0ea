/*
 * Registers the camera's properties, picks the main camera and maps the world to pixels. Area
 * turns the viewport's fractions into pixels of the target or the screen, and WorldToScreen builds
 * on it, so ToScreen and ToWorld follow both too.
 */
#include "engine/render/camera.h"

#include <algorithm>

#include "engine/paint/render_texture.h"

namespace starpath {

STARPATH_REGISTER(Camera);

void Camera::Describe(Class<Camera>& c) {
  c.Field("orthographicSize", &Camera::orthographicSize).Field("depth", &Camera::depth);
  c.Field("background", &Camera::background).Field("layers", &Camera::layers);
  // The viewport's lower left and upper right corners.
  c.Property(
      "viewportFrom", +[](const Camera& camera) { return camera.viewport.min; },
      +[](Camera& camera, Vec2 corner) { camera.viewport.min = corner; });
  c.Property(
      "viewportTo", +[](const Camera& camera) { return camera.viewport.max; },
      +[](Camera& camera, Vec2 corner) { camera.viewport.max = corner; });
  c.Property("main", &Main).Operation("ToScreen", &Camera::ToScreen).Operation("ToWorld", &Camera::ToWorld);
}

Ref<Camera> Camera::Main() {
  // Kept between calls; the scene is searched again only when this camera is gone, disabled or
  // inactive.
  static Ref<Camera> main;
  const auto usable = [](const Ref<Camera>& camera) {
    return camera && camera->IsEnabled() && camera->Object()->IsActive();
  };
  if (usable(main)) return main;
  main = {};
  for (const Ref<Camera>& camera : SceneObject::World().GetAllBelow<Camera>()) {
    // The first usable camera is taken, and a later one replaces it only if its object has that
    // name.
    if (usable(camera) && (!main || camera->Object()->name == "Main Camera")) main = camera;
  }
  return main;
}

bool Camera::Sees(const SceneObject& object) const {
  return layers.empty() || std::ranges::count(layers, object.layer) > 0;
}

Rect Camera::Area() const {
  const Vec2 size = targetTexture ? Vec2(targetTexture->Width(), targetTexture->Height()) : Screen::Size();
  return {viewport.min * size, viewport.max * size};
}

Affine Camera::WorldToScreen() const {
  const Rect area = Area();
  const Vec2 center = area.Center();
  // The right factor applies first: it moves the camera to the origin. In an area 720 pixels high,
  // an orthographicSize of 5 gives 720 / 2 / 5 = 72 pixels per unit.
  return Affine::Of(center, -Object()->Angles().z, Vec2(area.Size().y / 2 / orthographicSize)) *
         Affine::Of(-Object()->Position());
}

}  // namespace starpath
