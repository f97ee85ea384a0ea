#pragma once

// Finding colours in a rendered frame.
#include "engine/base/math.h"
#include "engine/render/bitmap.h"

namespace starpath {

// Red, green and blue each within the tolerance.
inline bool Near(Texel a, Texel b, int tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance;
}

inline Texel TexelOf(Color colour) {
  const auto channel = [](float value) { return static_cast<uint8_t>(std::lround(value * 255)); };
  return {channel(colour.r), channel(colour.g), channel(colour.b), 255};
}

// Whether the frame shows the colour within `reach` pixels of the point.
inline bool ShowsNear(const Bitmap& frame, Vec2 point, Texel colour, int reach, int tolerance) {
  for (int dy = -reach; dy <= reach; ++dy) {
    for (int dx = -reach; dx <= reach; ++dx) {
      const int x = static_cast<int>(point.x) + dx, y = static_cast<int>(point.y) + dy;
      if (x >= 0 && y >= 0 && x < frame.width && y < frame.height && Near(frame.At(x, y), colour, tolerance))
        return true;
    }
  }
  return false;
}

}  // namespace starpath
