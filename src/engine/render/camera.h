#pragma once

#include "engine/render/screen.h"
#include "engine/scene/component.h"

namespace starpath {

class RenderTexture;

// Looks along z, without perspective, and fills the screen. Several cameras draw in the order of their
// depths, over the background of the first.
class Camera : public Component {
 public:
  static void Describe(Class<Camera>& c);

  // The one on the object "Main Camera", or else any.
  static Ref<Camera> Main();

  // Half the height of what it sees.
  float orthographicSize = Screen::kDesignHeight / Screen::kPixelsPerUnit / 2;
  int depth = 0;
  Color background{0, 0, 0};
  std::vector<std::string> layers;  // What it sees; every layer when empty.
  // Where it draws, as fractions of the screen or of its target from the lower left. What lies outside is
  // left alone.
  Rect viewport{{0, 0}, {1, 1}};
  // Draws into this rather than onto the screen, before the screen is drawn: cleared to `background` with
  // its alpha, and with no masks.
  std::shared_ptr<RenderTexture> targetTexture;

  // In pixels of the screen or of the target.
  Rect Area() const;

  bool Sees(const SceneObject& object) const;
  Affine WorldToScreen() const;
  Vec2 ToScreen(Vec3 world) const { return WorldToScreen()(world); }
  // The point of the plane z = 0.
  Vec3 ToWorld(Vec2 screen) const { return {WorldToScreen().Inverse()(screen), 0}; }
};

}  // namespace starpath
