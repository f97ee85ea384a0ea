#pragma once

#include "engine/render/drawable.h"

namespace starpath {

// Has everything that is seen draw itself, from back to front. Returns the colour that lies behind it.
Color PaintScene(Painter& painter);

// The last thing drawn that catches the pointer at this screen point and is not clipped away there.
Ref<Drawable> CatcherAt(Vec2 screenPoint);

// From the object's world to the screen: through the camera that sees it, or as it is for an overlay.
Affine WorldToScreen(const SceneObject& object);
// From the object's own space to the screen.
inline Affine LocalToScreen(const SceneObject& object) {
  return WorldToScreen(object) * Affine::Flatten(object.WorldMatrix());
}

}  // namespace starpath
