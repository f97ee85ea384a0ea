#pragma once

#include "engine/paint/material.h"
#include "engine/paint/render_texture.h"
#include "engine/render/drawable.h"

namespace starpath {

// A picture in the world, as SpriteRenderer shows one, drawn through a material: whenever the material
// changes, the picture goes through its shader into a render texture of the picture's size, which is what
// is seen. So a cover with a hole whose size is a parameter costs a blit only while the hole grows.
class MaterialSprite : public Drawable {
 public:
  static void Describe(Class<MaterialSprite>& c);

  PicturePtr sprite;
  MaterialPtr material;

  void Draw(Painter& painter) override;

 private:
  RenderTexturePtr drawn_;
  int drawnVersion_ = -1;
};

}  // namespace starpath
