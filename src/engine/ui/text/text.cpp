/*
 * Draws laid out text as one quad per visible character, with glyphs rasterised for the size they
 * have on the screen. Layout keeps its result until the text or its setting changes. Draw compares
 * the transform and pixel size with those of the last call, to tell resting text from text that
 * moves or changes size, and ChooseRasterising picks the raster size and pixel grid from that.
 * Outlines, characters and edit marks are painted in this order, all placed by the same layout.
 */
#include "engine/ui/text/text.h"

#include <cmath>

#include "engine/ui/text/glyph_atlas.h"

namespace starpath {
namespace {

constexpr float kLargestRaster = 640;  // Larger text is magnified.
// Neighbouring sizes differ by a factor of about 1.26.
constexpr float kSizeStepsPerDoubling = 3;
constexpr float kOutlineStep = 0.25f;
// In pixels; a smaller difference is taken for rounding, not for a change of size.
constexpr float kSameSize = 1e-3f;
// In font sizes.
constexpr float kMarkThickness = 0.06f;
constexpr float kMarkBottom = -0.18f;
constexpr float kCaretTop = 0.9f;
constexpr float kWidestOutline = 0.5f;

// How glyphs get from the atlas into the text's own space.
struct Rasterising {
  int size;     // Of the font, in texels.
  float texel;  // In the text's units.
  // When a texel is a pixel: a point that pens keep whole texels away from, which is what makes text crisp.
  std::optional<Vec2> grid;

  // With the grid at 0.3 and a texel of 1, a pen at 5.5 goes to 5.3.
  Vec2 Snap(Vec2 pen) const { return grid ? *grid + glm::round((pen - *grid) / texel) * texel : pen; }
};

// The longer axis counts, so text stretched in one direction has enough texels for it.
float PixelsPerUnit(const Affine& toScreen) {
  return std::max(glm::length(toScreen.x), glm::length(toScreen.y));
}

// While its size changes, a text makes do with the next larger of a few sizes. While it moves, it glides
// between the pixels.
Rasterising ChooseRasterising(float fontSize, const Affine& toScreen, bool resizing, bool moving) {
  // Must be positive for the logarithm and the divisions below; Draw turns away anything under one
  // pixel.
  const float pixels = fontSize * PixelsPerUnit(toScreen);
  if (resizing || pixels > kLargestRaster) {
    // At 50 pixels, log2 is 5.64, which goes up to 5.67 and gives size 51. Everything from about
    // 40.3 to 50.8 pixels shares that size, so a growing text needs few sets of glyphs.
    const float step = std::ceil(std::log2(pixels) * kSizeStepsPerDoubling) / kSizeStepsPerDoubling;
    const float size = std::round(std::min(std::exp2(step), kLargestRaster));
    return {static_cast<int>(size), fontSize / size, {}};
  }
  // At rest, this is the point in the text's space that falls on the whole pixel nearest its
  // origin. In motion it is the origin itself, so the characters keep their spacing and glide
  // together.
  const Vec2 grid = moving ? Vec2() : toScreen.Inverse()(glm::round(toScreen.origin));
  // The texel comes from the unrounded size, which makes it exactly one pixel: at 48.3 pixels the
  // glyphs are rasterised at 48 and drawn unscaled.
  return {static_cast<int>(std::lround(pixels)), fontSize / pixels, grid};
}

Rect Grown(const Rect& rect, float by) {
  return {rect.min - by, rect.max + by};
}

void DrawGlyphs(Painter& painter, Font& font, const TextLayout& layout, const Rasterising& raster,
                float outline, Color color) {
  // Rounded up to quarter texels, since each width is a glyph key of its own: 1.1 becomes 1.25.
  // Zero stays zero and means the character itself.
  const float outlineTexels = std::ceil(outline / raster.texel / kOutlineStep) * kOutlineStep;
  const float reach = layout.fontSize * TextLayout::kLineHeight + outline;
  for (const auto& [character, place] : layout.characters) {
    // Tested before GlyphFor, so that no glyph is requested for a character out of sight.
    if (!painter.IsVisible(Grown({place, place}, reach))) continue;
    const Glyph& glyph = font.GlyphFor({character, raster.size, outlineTexels});
    const Vec2 pen = raster.Snap(place);
    painter.Quad(glyph.page, {pen + glyph.bounds.min * raster.texel, pen + glyph.bounds.max * raster.texel},
                 color, glyph.uv);
  }
}

}  // namespace

STARPATH_REGISTER(Text);

void Text::Describe(Class<Text>& c) {
  c.Extends<Drawable>().Field("text", &Text::text).Field("font", &Text::font);
  c.Field("fontSize", &Text::fontSize).Field("alignment", &Text::alignment);
  c.Field("lineSpacing", &Text::lineSpacing).Field("wrap", &Text::wrap);
  c.Field("shrinkToFit", &Text::shrinkToFit);
  c.Field("outline", &Text::outline).Field("outlineColor", &Text::outlineColor);
  c.Operation("PreferredSize", &Text::PreferredSize);
}

// The default is loaded at the first need and then kept; a font that is set takes precedence.
const FontPtr& Text::FontInUse() const {
  if (!font && !defaultFont_) defaultFont_ = Assets::Load<Font>(Font::kChinese);
  return font ? font : defaultFont_;
}

TextSetting Text::Setting() const {
  return {FontInUse(), Object()->LocalRect(), fontSize, alignment, lineSpacing, wrap, shrinkToFit};
}

const TextLayout& Text::Layout() const {
  // Colours and outline are not part of the setting, so changing them costs no new layout.
  if (TextSetting setting = Setting(); setting != laidOutSetting_ || text != laidOutText_) {
    layout_ = LayOutText(text, setting);
    laidOutText_ = text;
    laidOutSetting_ = std::move(setting);
  }
  return layout_;
}

// Lays out twice, without touching the kept layout. A text 300 wide at size 32 that breaks into
// two lines in a rectangle 200 wide, at a line spacing of 1, gives 300 by 80.
Vec2 Text::PreferredSize() const {
  TextSetting setting = Setting();
  setting.shrinkToFit = false;
  const float height = LayOutText(text, setting).bounds.Size().y;
  setting.wrap = false;
  return {LayOutText(text, setting).bounds.Size().x, height};
}

void Text::Draw(Painter& painter) {
  const TextLayout& layout = Layout();
  const Affine& toScreen = painter.Transform();
  const float pixelSize = layout.fontSize * PixelsPerUnit(toScreen);
  // Both are false at the first draw, when there is nothing to compare with. The size also changes
  // when the layout shrinks, even under the same transform.
  const bool resizing = lastDrawnAt_ && std::abs(pixelSize - lastPixelSize_) > kSameSize;
  const bool moving = lastDrawnAt_ && toScreen != *lastDrawnAt_;
  lastDrawnAt_ = toScreen;
  lastPixelSize_ = pixelSize;

  // ChooseRasterising inverts the transform and divides by the pixel size.
  const bool hasSize = pixelSize >= 1 && toScreen.Determinant() != 0;
  // The margin of one font size leaves room for the outline, which is at most half of that.
  if (!hasSize || !painter.IsVisible(Grown(layout.bounds, layout.fontSize))) return;
  const Rasterising raster = ChooseRasterising(layout.fontSize, toScreen, resizing, moving);
  // All outlines come first, so that none covers a neighbouring character.
  if (outline > 0) {
    // Shrinks along with the text: a width of 4 at size 32 becomes 3 when the layout has shrunk to
    // 24.
    const float width = std::min(outline / fontSize, kWidestOutline) * layout.fontSize;
    DrawGlyphs(painter, *FontInUse(), layout, raster, width,
               outlineColor.WithAlpha(outlineColor.a * color.a));
  }
  DrawGlyphs(painter, *FontInUse(), layout, raster, 0, color);
  if (editMarks) DrawEditMarks(painter);
}

// Reads layout_ directly, so Layout must have run before, as it does in Draw.
void Text::DrawEditMarks(Painter& painter) const {
  const auto bar = [&](size_t from, Vec2 lowerLeft, Vec2 upperRight) {
    const Rect bounds{layout_.PenAt(from) + lowerLeft * layout_.fontSize,
                      layout_.PenAt(editMarks->caret) + upperRight * layout_.fontSize};
    painter.Quad(Picture::White(), bounds, color);
  };
  // Without a composition both ends are at the caret, and the line has no width.
  bar(editMarks->underlinedFrom, {0, kMarkBottom - kMarkThickness}, {0, kMarkBottom});
  if (editMarks->caretLit) bar(editMarks->caret, {0, kMarkBottom}, {kMarkThickness, kCaretTop});
}

}  // namespace starpath
