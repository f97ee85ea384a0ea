#pragma once

#include <deque>
#include <map>

#include "engine/render/picture.h"

namespace starpath {

// One character at one size, in pixels. With an outline, it is the shape that lies under the character.
struct GlyphKey {
  char32_t character;
  int size;
  float outline = 0;

  auto operator<=>(const GlyphKey&) const = default;
};

struct Glyph {
  PicturePtr page;  // Null when there is nothing to see.
  Rect bounds;      // In pixels from the pen, which is on the baseline.
  Rect uv;
};

// Rasterised glyphs, packed onto pages so that a text is drawn in few batches. Past its budget it forgets
// the oldest page. No texel is ever reused, so what a frame has gathered stays valid.
class GlyphAtlas {
 public:
  static constexpr int kPageSize = 512;
  static constexpr int kTexelBudget = 16 * kPageSize * kPageSize;

  // Both results are good until the next Add. `corner` is the image's lower left one, seen from the pen.
  const Glyph* Find(const GlyphKey& key) const;
  const Glyph& Add(const GlyphKey& key, const Bitmap& image, Vec2 corner);

 private:
  // On the newest page, which is filled in rows from the bottom.
  glm::ivec2 Reserve(glm::ivec2 size);
  void AddPage(glm::ivec2 size);

  std::map<GlyphKey, Glyph> glyphs_;
  std::deque<PicturePtr> pages_;
  int texels_ = 0;
  glm::ivec2 next_;
  int rowTop_ = 0;
};

}  // namespace starpath
