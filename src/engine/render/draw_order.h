#pragma once

#include <functional>
#include <optional>

#include "engine/render/drawable.h"

namespace starpath {

class Camera;
class RenderTexture;

// A picture that is painted ahead of the screen: a camera's target, or a page of a cached group.
struct PaintTarget {
  RenderTexture& texture;
  std::optional<Color> clear;  // What it is cleared to first; when none, what is painted goes over it.
};

// Has everything that is seen draw itself, from back to front. Returns the colour that lies behind it.
// First, for each camera that draws into a texture, it paints what that camera sees, and then the pages of
// the cached groups that need it, and hands each to `paintTarget`, which draws it there. Without one, cached
// groups are drawn as any other.
Color PaintScene(Painter& painter, const std::function<void(const PaintTarget&, Painter&)>& paintTarget = {});

// The last thing drawn that catches the pointer at this screen point and is not clipped away there.
Ref<Drawable> CatcherAt(Vec2 screenPoint);

// From the object's world to the screen: through the camera that sees it, or as it is for an overlay.
Affine WorldToScreen(const SceneObject& object);
// From the object's own space to the screen.
inline Affine LocalToScreen(const SceneObject& object) {
  return WorldToScreen(object) * Affine::Flatten(object.WorldMatrix());
}

}  // namespace starpath
