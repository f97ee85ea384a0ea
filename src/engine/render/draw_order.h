#pragma once

#include <functional>

#include "engine/render/drawable.h"

namespace starpath {

class Camera;

// Has everything that is seen draw itself, from back to front. Returns the colour that lies behind it.
// First, for each camera that draws into a texture, it paints what that camera sees and hands it to
// `paintTarget`, which draws it there.
Color PaintScene(Painter& painter, const std::function<void(const Camera&, Painter&)>& paintTarget = {});

// The last thing drawn that catches the pointer at this screen point and is not clipped away there.
Ref<Drawable> CatcherAt(Vec2 screenPoint);

// From the object's world to the screen: through the camera that sees it, or as it is for an overlay.
Affine WorldToScreen(const SceneObject& object);
// From the object's own space to the screen.
inline Affine LocalToScreen(const SceneObject& object) {
  return WorldToScreen(object) * Affine::Flatten(object.WorldMatrix());
}

}  // namespace starpath
