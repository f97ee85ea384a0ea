/*
 * Measures characters and turns them into glyph images with FreeType. A request is answered from
 * the font's cache if it can be; otherwise a face is chosen, this font's own or that of the
 * Chinese font, and the result is stored. Advances are kept per character at size 1, whereas
 * images are kept per glyph key in an atlas. Failures are stored too, as an advance of 0 or an
 * empty glyph, so they are not tried again while they stay cached.
 */
#include "engine/ui/text/font.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>

#include <unordered_map>

#include "engine/registry/registry.h"
#include "engine/ui/text/glyph_atlas.h"

namespace starpath {
namespace {

// FreeType gives lengths such as the stroker's radius in 1/64 of a pixel.
constexpr float kUnitsPerPixel = 64;

template <class Handle, auto Free>
using Owned = std::unique_ptr<std::remove_pointer_t<Handle>, decltype([](Handle handle) { Free(handle); })>;
using Shape = Owned<FT_Glyph, FT_Done_Glyph>;

// FreeType's conversions put a new glyph in the place of the old one, or leave it when they fail.
template <class Conversion, class... Args>
bool Turn(Shape& shape, Conversion conversion, Args... args) {
  // Ownership is given up for the call, as the conversion may free the old glyph. Whichever glyph
  // is left then goes back to its owner, also after a failure.
  FT_Glyph glyph = shape.release();
  const FT_Error error = conversion(&glyph, args..., /*destroy=*/true);
  shape.reset(glyph);
  return error == 0;
}

Bitmap WhiteImageOf(const FT_Bitmap& coverage) {
  Bitmap image(coverage.width, coverage.rows, {255, 255, 255, 0});
  for (int y = 0; y < image.height; ++y) {
    // FreeType's first row is the top one and the image's is the bottom one, so rows are read in
    // reverse. Rows lie pitch bytes apart, which can be more than the width.
    const uint8_t* row = coverage.buffer + static_cast<ptrdiff_t>(image.height - 1 - y) * coverage.pitch;
    for (int x = 0; x < image.width; ++x) image.At(x, y).a = row[x];
  }
  return image;
}

struct Raster {
  Bitmap image;
  Vec2 corner;
};

}  // namespace

// Each has a library of its own, which is what lets any thread open one.
class Font::Face {
 public:
  explicit Face(const AssetFile& file) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library)) throw std::runtime_error("FreeType does not start");
    library_.reset(library);

    FT_Face face = nullptr;
    if (const std::optional<fs::path> path = file.source->Locate(file.name)) {
      FT_New_Face(library, path->c_str(), 0, &face);
    } else {
      bytes_ = file.Read();
      FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(bytes_.data()), bytes_.size(), 0, &face);
    }
    face_.reset(face);
    // The null face stands in for the error codes above. Throwing here still releases the library
    // and the face, since their owners already hold them.
    if (!face || !FT_IS_SCALABLE(face)) throw std::runtime_error("it is not a scalable font");
  }

  // FreeType returns index 0 for a character that the font does not map.
  bool Has(char32_t character) const { return IndexOf(character) != 0; }

  float Advance(char32_t character) const {
    FT_Fixed advance = 0;
    // Unscaled advances are in font units: 1024 in a font with 2048 units per em gives 0.5.
    FT_Get_Advance(face_.get(), IndexOf(character), FT_LOAD_NO_SCALE, &advance);
    return static_cast<float>(advance) / face_->units_per_EM;
  }

  // Unhinted, so that a character has the same shape at every size.
  Raster Rasterise(const GlyphKey& key) {
    FT_Glyph loaded = nullptr;
    if (FT_Set_Pixel_Sizes(face_.get(), 0, key.size) ||
        FT_Load_Char(face_.get(), key.character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) ||
        FT_Get_Glyph(face_->glyph, &loaded)) {
      return {};
    }
    Shape shape(loaded);
    if (key.outline > 0 && !Widen(shape, key.outline)) return {};
    if (!Turn(shape, FT_Glyph_To_Bitmap, FT_RENDER_MODE_NORMAL, nullptr)) return {};
    const auto& drawn = *reinterpret_cast<FT_BitmapGlyph>(shape.get());
    // FreeType's top is measured from the baseline up to the first row. With a top of 20 and 25
    // rows the lower corner is at -5, below the baseline.
    return {WhiteImageOf(drawn.bitmap), Vec2(drawn.left, drawn.top - static_cast<int>(drawn.bitmap.rows))};
  }

 private:
  FT_UInt IndexOf(char32_t character) const { return FT_Get_Char_Index(face_.get(), character); }

  bool Widen(Shape& shape, float pixels) const {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library_.get(), &stroker)) return false;
    const Owned<FT_Stroker, FT_Stroker_Done> owner(stroker);
    FT_Stroker_Set(stroker, std::lround(pixels * kUnitsPerPixel), FT_STROKER_LINECAP_ROUND,
                   FT_STROKER_LINEJOIN_ROUND, 0);
    // Takes the outer border alone, which when filled gives the whole letter, grown by the radius.
    return Turn(shape, FT_Glyph_StrokeBorder, stroker, /*inside=*/false);
  }

  // The order of these three matters: members are destroyed from the last to the first, so the
  // face goes before its library, and the bytes, which FreeType reads in place, outlast both.
  Bytes bytes_;  // Only of a font in a bundle; a file is mapped.
  Owned<FT_Library, FT_Done_FreeType> library_;
  Owned<FT_Face, FT_Done_Face> face_;
};

struct Font::Cache {
  std::unordered_map<char32_t, float> advances;
  GlyphAtlas atlas;
};

STARPATH_REGISTER(Font);

Font::Font() : cache_(std::make_unique<Cache>()) {}

Font::Font(const AssetFile& file) : face_(std::make_unique<Face>(file)), cache_(std::make_unique<Cache>()) {}

Font::~Font() = default;

Font::Face* Font::FaceFor(char32_t character) {
  if (face_ && face_->Has(character)) return face_.get();
  if (!fallback_) {
    FontPtr chinese = Assets::TryLoad<Font>(kChinese);
    // The Chinese font must not become its own fallback, as a shared pointer to itself would keep
    // it alive for good. Its own face, if there is one, then draws its sign for a missing
    // character.
    if (!chinese || chinese.get() == this) return face_.get();
    fallback_ = std::move(chinese);
  }
  return fallback_->face_.get();
}

float Font::Advance(char32_t character) {
  // A new entry starts at 0 and stays so if no face is found.
  const auto [entry, isNew] = cache_->advances.try_emplace(character);
  if (const Face* face = isNew ? FaceFor(character) : nullptr) entry->second = face->Advance(character);
  return entry->second;
}

float Font::Width(std::u32string_view line) {
  float width = 0;
  for (const char32_t character : line) width += Advance(character);
  return width;
}

const Glyph& Font::GlyphFor(const GlyphKey& key) {
  if (const Glyph* known = cache_->atlas.Find(key)) return *known;
  Face* face = FaceFor(key.character);
  const Raster raster = face ? face->Rasterise(key) : Raster();
  return cache_->atlas.Add(key, raster.image, raster.corner);
}

}  // namespace starpath
