#pragma once

#include "engine/assets/assets.h"

namespace starpath {

struct Glyph;
struct GlyphKey;

// A typeface, with the glyphs that have been rasterised from it. A character that it lacks is taken from
// the Chinese font. Any thread may load one; only the main thread uses it.
class Font : public Asset {
 public:
  static constexpr std::string_view kExtension = ".ttf";
  static constexpr std::string_view kChinese = "Fonts/Chinese";

  Font();
  explicit Font(const AssetFile& file);
  ~Font() override;

  // How far the pen moves, at a font size of 1.
  float Advance(char32_t character);
  float Width(std::u32string_view line);

  // Good until the next call.
  const Glyph& GlyphFor(const GlyphKey& key);

 private:
  class Face;
  struct Cache;

  // Null when there is no usable font at all.
  Face* FaceFor(char32_t character);

  std::unique_ptr<Face> face_;
  std::unique_ptr<Cache> cache_;
  std::shared_ptr<Font> fallback_;
};

using FontPtr = std::shared_ptr<Font>;

}  // namespace starpath
