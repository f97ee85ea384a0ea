/*
 * Registers the drawn components and their fields, and implements the sprite, whose drawing and
 * hit test convert between units and design pixels by the same constant.
 */
#include "engine/render/drawable.h"

#include "engine/render/screen.h"

namespace starpath {

STARPATH_REGISTER(Drawable);
STARPATH_REGISTER(DrawGroup);
STARPATH_REGISTER(SpriteRenderer);

void Drawable::Describe(Class<Drawable>& c) {
  c.Field("color", &Drawable::color).Field("sortingOrder", &Drawable::sortingOrder);
  c.Field("catchesPointer", &Drawable::catchesPointer);
}

void DrawGroup::Describe(Class<DrawGroup>& c) {
  c.Field("sortingOrder", &DrawGroup::sortingOrder);
}

void SpriteRenderer::Describe(Class<SpriteRenderer>& c) {
  c.Extends<Drawable>().Field("sprite", &SpriteRenderer::sprite);
}

void SpriteRenderer::Draw(Painter& painter) {
  // Stamp places the picture in design pixels, so this shrinks it to units: at 100 pixels to the
  // unit, 250 become 2.5.
  constexpr float kUnit = 1 / Screen::kPixelsPerUnit;
  painter.Stamp(sprite, {{kUnit, 0}, {0, kUnit}, {}}, color);
}

bool SpriteRenderer::Contains(Vec2 local) const {
  return sprite && sprite->Bounds().Contains(local * Screen::kPixelsPerUnit);
}

}  // namespace starpath
