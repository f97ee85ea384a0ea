/*
 * Turns UTF-8 text and a setting into a pen position for each character, with y pointing up. The
 * text is first reduced to printable characters and line feeds, then broken into lines at the set
 * font size, and again at smaller sizes if it has to shrink. The resulting block is anchored in
 * the box, and each line is aligned within it by its own width.
 */
#include "engine/ui/text/text_layout.h"

#include <algorithm>
#include <limits>

#include "engine/ui/text/line_breaks.h"
#include "engine/ui/text/utf8.h"

namespace starpath {
namespace {

constexpr float kShrinkStep = 0.95f;
constexpr float kSmallestFontSize = 1;

// Lines at one font size, and the room that they take.
struct Block {
  // Views into the characters passed to BlockAt, which must outlive the block.
  std::vector<std::u32string_view> lines;
  float fontSize;
  float linePitch;
  Vec2 size;
};

std::u32string Printable(std::string_view text) {
  std::u32string characters = DecodeUtf8(text);
  // Has to come before the erasing, which would remove tabs as control characters.
  std::ranges::replace(characters, U'\t', U' ');
  std::erase_if(characters, [](char32_t c) { return IsControl(c) && c != U'\n'; });
  return characters;
}

Block BlockAt(float fontSize, std::u32string_view characters, const TextSetting& setting) {
  Font& font = *setting.font;
  const float boxWidth = setting.box.Size().x;
  const float width = setting.wrap && boxWidth > 0 ? boxWidth : std::numeric_limits<float>::infinity();
  const float lineHeight = TextLayout::kLineHeight * fontSize;
  Block block{BreakLines(characters, width, [&](char32_t c) { return font.Advance(c) * fontSize; }),
              fontSize,
              lineHeight * setting.lineSpacing,
              {}};
  for (const auto line : block.lines) block.size.x = std::max(block.size.x, font.Width(line) * fontSize);
  // BreakLines returns at least one line, even for an empty text, so the subtraction cannot wrap
  // round. Three lines at size 32 with spacing 1.5 take 40 + 2 * 60 = 160.
  block.size.y = lineHeight + block.linePitch * static_cast<float>(block.lines.size() - 1);
  return block;
}

Block FittedBlock(std::u32string_view characters, const TextSetting& setting) {
  Block block = BlockAt(setting.fontSize, characters, setting);
  if (!setting.shrinkToFit || setting.box.Empty()) return block;
  const Vec2 room = setting.box.Size();
  // Breaks the lines anew at each size, as smaller text may need fewer of them: 32, 30.4, 28.88
  // and so on. It stops at the smallest size even if the text still overflows.
  while ((block.size.x > room.x || block.size.y > room.y) && block.fontSize > kSmallestFontSize) {
    block = BlockAt(block.fontSize * kShrinkStep, characters, setting);
  }
  return block;
}

// As a fraction of the box.
Vec2 AnchorOf(TextAlignment alignment) {
  constexpr int kPerRow = 3;
  const auto [row, column] = std::div(static_cast<int>(alignment), kPerRow);
  return Vec2(column, kPerRow - 1 - row) / 2.0f;
}

}  // namespace

TextLayout LayOutText(std::string_view text, const TextSetting& setting) {
  const std::u32string characters = Printable(text);
  const Block block = FittedBlock(characters, setting);
  const Vec2 anchor = AnchorOf(setting.alignment);
  const Vec2 point = setting.box.At(anchor);

  TextLayout layout;
  layout.fontSize = block.fontSize;
  layout.bounds = {point - block.size * anchor, point + block.size * (1.0f - anchor)};
  float baseline = layout.bounds.max.y - TextLayout::kAscent * block.fontSize;
  for (const auto line : block.lines) {
    Vec2 pen(point.x - setting.font->Width(line) * block.fontSize * anchor.x, baseline);
    for (const char32_t character : line) {
      layout.characters.push_back({character, pen});
      pen.x += setting.font->Advance(character) * block.fontSize;
    }
    // The last line's end is what remains. For an empty text it is where a caret goes.
    layout.end = pen;
    baseline -= block.linePitch;
  }
  return layout;
}

}  // namespace starpath
