/*
 * Scans a bitmap pixel by pixel and grows a rectangle around the bright ones, or returns a default
 * Rect if there are none.
 */
#include "support/ink.h"

#include <algorithm>
#include <optional>

namespace starpath {

Rect InkBounds(const Bitmap& screen, const Rect& within) {
  constexpr int kBright = 128;
  std::optional<Rect> ink;
  for (int y = 0; y < screen.height; ++y) {
    for (int x = 0; x < screen.width; ++x) {
      const Texel& texel = screen.At(x, y);
      const Vec2 point(x - screen.width / 2, y - screen.height / 2);
      if (std::max({texel.r, texel.g, texel.b}) < kBright || !within.Contains(point)) continue;
      if (!ink) ink = {point, point};
      // A pixel is one unit wide, so a lone one at (3, 4) gives (3, 4) to (4, 5).
      ink = {glm::min(ink->min, point), glm::max(ink->max, point + 1.0f)};
    }
  }
  return ink.value_or(Rect());
}

}  // namespace starpath
