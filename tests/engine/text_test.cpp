/*
 * Follows text from bytes to pixels: decoding, line breaking, the glyph atlas and at last Text
 * components drawn on a canvas. The lower parts are called directly, while the drawn ones are
 * judged by the bounds of their ink, measured from the middle of the screen with y upwards, or by
 * the painter's vertices. Show replaces the whole scene, so a Text& from an earlier call must not
 * be used after it.
 */
#include "engine/ui/text/text.h"

#include <set>

#include "engine/render/draw_order.h"
#include "engine/render/screen.h"
#include "engine/ui/text/glyph_atlas.h"
#include "engine/ui/text/line_breaks.h"
#include "engine/ui/text/utf8.h"
#include "support/ink.h"
#include "support/player.h"

namespace starpath {
namespace {

TEST(Utf8Test, KeepsWhatIsValidAndReplacesTheRest) {
  EXPECT_EQ(DecodeUtf8("aé星😀"), U"aé星😀");
  EXPECT_EQ(EncodeUtf8(U"aé星😀"), "aé星😀");
  // Cut short, a lone tail, overlong, a surrogate, beyond the last character, and no lead at all.
  for (const std::string bad : {"\xe6\x98", "\x80", "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\xff"}) {
    // Every bad byte becomes one replacement character, so the two bytes of a sequence cut short
    // give two. The z shows that such a sequence does not swallow what follows it.
    const std::u32string replaced(bad.size(), U'\ufffd');
    EXPECT_EQ(DecodeUtf8(bad + "z" + bad), replaced + U"z" + replaced);
  }
}

TEST(LineBreaksTest, FollowTheRulesOfBothScripts) {
  // With every character 1 wide, the width is a count of characters. Spaces at a break are
  // dropped, closing marks may not begin a line and an opening bracket may not end one: at width 3
  // the 三 moves down with its comma. Where a rule can't be met, as with a long word or a run of
  // full stops, the line is cut anyway. Even at width 0 each line takes one character, or breaking
  // would never end.
  const struct {
    std::u32string_view text;
    float width;
    std::string_view lines;
  } cases[] = {
      {U"", 5, "|"},
      {U"one two three", 7, "one two|three|"},
      {U"one   two", 4, "one|two|"},
      {U"a queen-bee", 9, "a queen-|bee|"},
      {U"an alligator", 5, "an|allig|ator|"},
      {U"a\n\n b\n", 5, "a|| b||"},
      {U"一二三四五", 2, "一二|三四|五|"},
      {U"一二三，四", 3, "一二|三，四|"},
      {U"一二三。”四", 4, "一二|三。”四|"},
      {U"一二（三）", 3, "一二|（三）|"},
      {U"安装QQ后", 3, "安装|QQ后|"},
      {U"好。。。", 2, "好。|。。|"},
      {U"星星", 0, "星|星|"},
  };
  for (const auto& [text, width, expected] : cases) {
    std::string lines;
    for (const auto line : BreakLines(text, width, [](char32_t) { return 1; }))
      lines += EncodeUtf8(line) + "|";
    EXPECT_EQ(lines, expected);
  }
}

TEST(GlyphAtlasTest, ForgetsTheOldestGlyphsToKeepItsBudget) {
  GlyphAtlas atlas;
  // Weak pointers leave the atlas as the owner, so an expired page is one that it has dropped.
  std::vector<std::weak_ptr<Picture>> pages;
  for (char32_t c = 0; c < 40; ++c) {
    // Every other glyph is larger than a page, so both the shared pages and the oversized ones are
    // put to the test.
    const int side = c % 2 ? 300 : GlyphAtlas::kPageSize + 100;
    pages.push_back(atlas.Add({c, 1}, Bitmap(side, side), {}).page);
  }
  size_t texels = 0;
  // A page that holds several glyphs is counted once for each, so the sum can only err on the high
  // side.
  for (const auto& page : pages) texels += page.expired() ? 0 : page.lock()->Texels().texels.size();
  EXPECT_LE(texels, GlyphAtlas::kTexelBudget);
  EXPECT_FALSE(atlas.Find({0, 1}));
  EXPECT_TRUE(atlas.Find({35, 1}));
}

class TextTest : public PlayTest {
 protected:
  // In a box of 400 by 200 in the middle of the screen.
  Text& Show(std::string_view fields) {
    stage.Set(fmt::format(R"({{"name": "canvas", "components": [{{"class": "Canvas"}}], "children": [
      {{"name": "text", "size": [400, 200], "components": [{{"class": "Text", {}}}]}}]}})",
                          fields));
    return Named<Text>("text");
  }

  Rect Ink() { return InkBounds(stage.Look()); }

  static std::vector<Painter::Vertex> Vertices() {
    Painter painter;
    PaintScene(painter);
    return {painter.Vertices().begin(), painter.Vertices().end()};
  }
};

TEST_F(TextTest, StandsUprightAtEachAnchor) {
  Text& text = Show(R"("text": "国", "fontSize": 40)");
  // Row by row from the top left, which must match the numeric order of TextAlignment because of
  // the cast below. A character 40 wide at the left edge of a box of 400 has its middle at -200 +
  // 20 = -180.
  const Vec2 centers[] = {{-180, 75}, {0, 75},     {180, 75}, {-180, 0}, {0, 0},
                          {180, 0},   {-180, -75}, {0, -75},  {180, -75}};
  for (int anchor = 0; anchor < 9; ++anchor) {
    text.alignment = static_cast<TextAlignment>(anchor);
    EXPECT_THAT(Ink().Center(), IsNear(centers[anchor], 3)) << anchor;
  }
  text.text = "L";
  const Rect ink = Ink();
  // The foot of an L reaches to the lower right and nothing stands at the upper right, so text
  // that is mirrored or upside down fails.
  EXPECT_FALSE(InkBounds(stage.Look(), {ink.At({0.6f, 0}), ink.At({1, 0.3f})}).Empty());
  EXPECT_TRUE(InkBounds(stage.Look(), {ink.At({0.6f, 0.5f}), ink.max}).Empty());
}

TEST_F(TextTest, ALongMessageWrapsAndShrinksIntoItsBox) {
  Text& text = Show(R"("fontSize": 40)");
  for (int i = 0; i < 6; ++i) text.text += "网络连接失败，please try again。\xff";
  EXPECT_LE(Ink().Size().x, 400);
  // The preferred height is that of the wrapped text, while the preferred width is that of the
  // text on a single line.
  EXPECT_NEAR(Ink().Size().y, text.PreferredSize().y, 20);
  EXPECT_GT(text.PreferredSize().x, 3000);

  text.shrinkToFit = true;
  const Rect ink = Ink();
  EXPECT_EQ(ink.Intersection(Rect::Around({400, 200})), ink);
  // Guards against shrinking more than needed, since tiny text would fit the box as well.
  EXPECT_GT(ink.Size().y, 150);
  Named("text")->SetSize({200, 100});
  EXPECT_LE(Ink().Size().y, 100);
}

TEST_F(TextTest, AnOutlineSurroundsTheCharactersAndFadesWithThem) {
  Text& text = Show(R"("text": "I", "fontSize": 120, "color": "#ff0000", "outlineColor": "#00ff00")");
  const Rect bare = Ink();
  text.outline = 6;
  EXPECT_THAT(Ink().min, IsNear(bare.min - 6.0f, 1.5f));
  EXPECT_THAT(Ink().max, IsNear(bare.max + 6.0f, 1.5f));
  const glm::ivec2 middle = Screen::Size() / 2.0f + bare.Center();
  const int top = static_cast<int>(Screen::Size().y / 2 + bare.max.y);
  EXPECT_EQ(stage.Look().At(middle.x, middle.y), (Texel{255, 0, 0, 255}));
  // Two pixels above the bare letter lies within the outline of 6. Only the text colour's alpha is
  // then set to 0, so the outline has to take its fading from there.
  EXPECT_EQ(stage.Look().At(middle.x, top + 2), (Texel{0, 255, 0, 255}));
  text.color.a = 0;
  EXPECT_TRUE(Ink().Empty());
}

TEST_F(TextTest, TheChineseFontStandsInForWhatIsLackingOrDamaged) {
  const auto inkOf = [&](std::string_view text, std::string_view font) {
    Show(fmt::format(R"("text": "{}", "font": "{}")", text, font));
    return Ink();
  };
  EXPECT_EQ(inkOf("星", "Fonts/Letters"), inkOf("星", "Fonts/Chinese"));
  // Makes sure that the two fonts differ in ink at all; without that, the other comparisons would
  // prove nothing.
  EXPECT_NE(inkOf("apple", "Fonts/Letters"), inkOf("apple", "Fonts/Chinese"));
  stage.AddAsset("rubbish.ttf", "no font at all");
  EXPECT_EQ(inkOf("apple", "rubbish"), inkOf("apple", "Fonts/Chinese"));
  EXPECT_EQ(stage.log.TakeErrors("rubbish"), 1);
}

TEST_F(TextTest, RasterisesFewSizesWhileScaledAndOneTexelToThePixelAtRest) {
  Screen::SetSize({1920, 1080});
  Show(R"("text": "星")");
  std::set<std::pair<float, float>> rasters;
  for (int step = 0; step < 60; ++step) {
    Named("text")->SetLocalScale(Vec3(1 + step / 60.0f));
    // A glyph rasterised at a new size gets a new place in the atlas, so the number of different
    // corners tells how many sizes were made.
    const Vec2 uv = Vertices().at(0).uv;
    rasters.emplace(uv.x, uv.y);
  }
  EXPECT_LE(rasters.size(), 5u);

  // The scale has not changed since the last step of the loop, so the text now counts as at rest.
  // Its quad must cover as many pixels as texels and begin on a whole pixel, which keeps it sharp.
  const auto corners = Vertices();
  EXPECT_THAT(corners[2].position - corners[0].position,
              IsNear((corners[2].uv - corners[0].uv) * float{GlyphAtlas::kPageSize}, 0.01f));
  EXPECT_THAT(corners[0].position, IsNear(glm::round(corners[0].position), 0.01f));
  Named("text")->SetLocalScale(Vec3(0));
  EXPECT_TRUE(Vertices().empty());
}

}  // namespace
}  // namespace starpath
