#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/files.h"

namespace starpath {

struct Texel {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Texel&) const = default;
};

// A rectangle of texels, in texels from the lower left.
struct TexelArea {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const TexelArea&) const = default;

  bool Empty() const { return width <= 0 || height <= 0; }
  // The part that lies within a bitmap of that size.
  TexelArea Within(int fullWidth, int fullHeight) const;
  // The smallest that holds both.
  TexelArea Joined(const TexelArea& other) const;
};

// Texels in memory, row by row from the bottom. Alpha is not multiplied in.
struct Bitmap {
  Bitmap() = default;
  Bitmap(int width, int height, Texel fill = {})
      : width(width), height(height), texels(static_cast<size_t>(width) * height, fill) {}

  // From PNG or JPEG; both throw for anything else. Measuring gives no texels, only the size.
  static Bitmap Decode(std::string_view encoded);
  static Bitmap Measure(std::string_view encoded);
  Bytes EncodePng() const;

  Texel& At(int x, int y) { return texels[static_cast<size_t>(y) * width + x]; }
  const Texel& At(int x, int y) const { return texels[static_cast<size_t>(y) * width + x]; }

  int width = 0;
  int height = 0;
  std::vector<Texel> texels;
};

}  // namespace starpath
