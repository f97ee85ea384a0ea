#pragma once

#include "engine/render/screen.h"
#include "engine/ui/image.h"
#include "support/player.h"

namespace starpath {

// For widgets: an empty canvas on a black screen, with one pixel to the design pixel.
class CanvasTest : public PlayTest {
 protected:
  CanvasTest() { stage.Set(R"({"name": "canvas", "components": [{"class": "Canvas"}]})"); }

  // An object with a rectangle and nothing to see.
  static ObjectRef Frame(std::string name, Vec2 size, std::string_view parent = "canvas") {
    const ObjectRef object = SceneObject::Create(std::move(name), Named(parent));
    object->SetSize(size);
    return object;
  }

  // A white box.
  static ObjectRef Box(std::string name, Vec2 size, std::string_view parent = "canvas") {
    const ObjectRef object = Frame(std::move(name), size, parent);
    object->Add<Image>()->solid = true;
    return object;
  }

  // The screen point this far from the middle.
  static Vec2 At(float x, float y) { return Screen::Size() / 2.0f + Vec2(x, y); }

  static Texel TexelAt(const Bitmap& screen, Vec2 point) { return screen.At(point.x, point.y); }
  Texel SeenAt(float x, float y) { return TexelAt(stage.Look(), At(x, y)); }

  static constexpr Texel kWhite{255, 255, 255, 255};
  static constexpr Texel kBlack{0, 0, 0, 255};
  static constexpr Texel kRed{255, 0, 0, 255};
};

}  // namespace starpath
