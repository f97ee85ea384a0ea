/*
 * Draw stamps the sprite directly when there is no usable material. Otherwise it shows a render
 * texture that it keeps between frames, and blits into it again only when the sprite's size or the
 * material's version number differs from last time.
 */
#include "engine/paint/material_sprite.h"

#include "engine/paint/graphics.h"
#include "engine/render/screen.h"

namespace starpath {

STARPATH_REGISTER(MaterialSprite);

void MaterialSprite::Describe(Class<MaterialSprite>& c) {
  c.Extends<Drawable>().Field("sprite", &MaterialSprite::sprite).Field("material", &MaterialSprite::material);
}

void MaterialSprite::Draw(Painter& painter) {
  constexpr float kUnit = 1 / Screen::kPixelsPerUnit;
  if (!sprite || sprite->Empty()) return;
  if (!material || material->Empty()) return painter.Stamp(sprite, {{kUnit, 0}, {0, kUnit}, {}}, color);
  const glm::ivec2 size(sprite->TexelSize());
  if (!drawn_ || drawn_->Width() != size.x || drawn_->Height() != size.y) {
    drawn_ = std::make_shared<RenderTexture>(size.x, size.y);
    // Versions count up from 0, so -1 matches none and the new, still transparent texture gets its
    // blit.
    drawnVersion_ = -1;
  }
  if (std::exchange(drawnVersion_, material->Version()) != material->Version()) {
    Graphics::Blit(sprite, *drawn_, *material);
  }
  // In the sprite's own place, size and pivot.
  const Rect bounds = sprite->Bounds();
  painter.Quad(drawn_->Picture(), {bounds.min * kUnit, bounds.max * kUnit}, color);
}

}  // namespace starpath
