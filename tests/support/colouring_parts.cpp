/*
 * Finds the best place for a finger by brute force over the texels of a sprite.
 */
#include "support/colouring_parts.h"

namespace starpath {

Vec2 DeepestPointOf(const ObjectRef& part) {
  const SpriteRenderer& sprite = *part->Get<SpriteRenderer>();
  const Bitmap& texels = sprite.sprite->Texels();
  Vec2 best(0);
  int deepest = -1;
  // Trying every third texel in each direction saves eight ninths of the work.
  constexpr int kStep = 3;
  for (int y = 0; y < texels.height; y += kStep) {
    for (int x = 0; x < texels.width; x += kStep) {
      if (texels.At(x, y).a < 255) continue;
      int depth = 1;
      while (depth < 60) {
        bool solid = true;
        // Grows a cross until an arm meets a transparent texel or the edge: four texels from the
        // left edge, the fifth step falls outside and the depth is 5.
        for (const Vec2& d : {Vec2(depth, 0), Vec2(-depth, 0), Vec2(0, depth), Vec2(0, -depth)}) {
          const int px = x + static_cast<int>(d.x), py = y + static_cast<int>(d.y);
          solid &=
              px >= 0 && py >= 0 && px < texels.width && py < texels.height && texels.At(px, py).a == 255;
        }
        if (!solid) break;
        ++depth;
      }
      if (depth > deepest) deepest = depth, best = {x + 0.5f, y + 0.5f};
    }
  }
  const Vec2 pivot = sprite.sprite->Layout().pivot * Vec2(texels.width, texels.height);
  // A hundred texels make one world unit.
  return Vec2(part->Position()) + (best - pivot) / 100.0f;
}

}  // namespace starpath
