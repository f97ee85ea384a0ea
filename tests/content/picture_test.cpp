/*
 * Bakes pictures described in Lua and reads the PNG files back to compare single pixels, sizes and
 * bytes. Positions in a description are design units, while Png::At counts pixels from the top
 * left, so expected places have to be multiplied by the density, which is 1.5 unless a picture
 * sets its own. Faults are compared as text and must name the second line, after the imports.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include <memory>

#include "content/bakery.h"

namespace starpath {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;

// Takes up the first line of a description.
const std::string kImports = "local picture, svg = require 'lib.picture', require 'lib.svg'\n";

struct Png {
  static constexpr int kChannels = 4;

  // Four channels are asked for whatever the file holds, so At can step by a fixed amount. A file
  // that cannot be read throws here, and a Png that exists has pixels.
  explicit Png(const fs::path& file)
      : pixels(stbi_load(file.c_str(), &width, &height, nullptr, kChannels), stbi_image_free) {
    if (!pixels) throw std::runtime_error("cannot read " + file.string());
  }

  // As "rrggbbaa".
  std::string At(int x, int y) const {
    const stbi_uc* pixel = pixels.get() + (y * width + x) * kChannels;
    return fmt::format("{:02x}{:02x}{:02x}{:02x}", pixel[0], pixel[1], pixel[2], pixel[3]);
  }

  // The sizes must be declared before the pixels. Members are initialised in this order, and
  // stbi_load writes both sizes while pixels is being initialised; the other way round, the zeros
  // would overwrite them.
  int width = 0;
  int height = 0;
  std::unique_ptr<stbi_uc, void (*)(void*)> pixels;
};

TEST(Picture, IsPaintedAtItsDensityAroundItsOrigin) {
  Bakery bakery;
  bakery.Bake(kImports + R"(
    picture.draw("Sprites/a", { size = { 40, 20 }, origin = { 10, 15 }, border = { 1, 2, 3, 4 },
      svg.rect(0, 0, 30, 5, 0, "#ff0000"), false,
      { svg.group { clip = svg.rect(20, -15, 10, 20, 0), svg.circle(0, 0, 99, "#0000ff") } } })
    picture.draw("plain.png", { size = { 8, 6 }, density = 1 }))");

  // The origin (10, 15) lies at pixel (15, 22.5). The red bar starts there and runs right and
  // down, so column 14 and row 21 are still empty. The clip starts at (10 + 20) * 1.5 = 45, the
  // first blue column. The pivot is counted from the bottom: 10 / 40 = 0.25 and 1 - 15 / 20 =
  // 0.25. The false among the shapes is passed over, and the nested list is drawn like the rest.
  const Png png(bakery.Resources() / "Sprites/a.png");
  EXPECT_EQ(std::pair(png.width, png.height), std::pair(60, 30));
  EXPECT_EQ(png.At(15, 23), "ff0000ff");
  EXPECT_EQ(png.At(14, 23), "00000000");
  EXPECT_EQ(png.At(15, 21), "00000000");
  EXPECT_EQ(png.At(45, 23), "0000ffff");
  EXPECT_EQ(Json::parse(ReadFile(bakery.Resources() / "Sprites/a.png.json")),
            Json::parse(R"({"border": [1, 2, 3, 4], "density": 1.5, "pivot": [0.25, 0.25]})"));
  EXPECT_EQ(Png(bakery.Resources() / "plain.png").width, 8);
}

TEST(Picture, ShadowFallsBehindItsShape) {
  Bakery bakery;
  bakery.Bake(kImports + R"(
    local shadow = { x = 0, y = 20, blur = 1, colour = "#0000ff", opacity = 0.2 }
    picture.draw("a", { size = { 40, 60 }, density = 1,
      svg.rect(0, 0, 40, 30, 0, { fill = "#ff0000", shadow = shadow }) }))");

  const Png png(bakery.Resources() / "a.png");
  // The shape covers rows 0 to 30 and its shadow rows 20 to 50. Row 25 is in both and shows the
  // shape; row 40 is shadow alone, far enough from its edges for the blur not to matter. An
  // opacity of 0.2 gives 0.2 * 255 = 51, which is 33 in hexadecimal.
  EXPECT_EQ(png.At(20, 25), "ff0000ff");
  EXPECT_EQ(png.At(20, 40), "0000ff33");
}

TEST(Picture, RecolouringOneIconLeavesItsTwinAlone) {
  Bakery bakery;
  // This face is filled with a gradient, which its copies would share if their ids were the same.
  bakery.Bake(kImports + R"(
    local blue = { ["#fde030"] = "#0000ff" }
    picture.draw("twins", { size = { 256, 128 }, density = 1,
      svg.noto("grinning-face", 64, 64, 128), svg.noto("grinning-face", 192, 64, 128, blue) }))");

  const Png png(bakery.Resources() / "twins.png");
  // The two points are 128 apart, like the icons, so they are the same spot of the same face.
  EXPECT_EQ(png.At(64, 50), "fde030ff");
  EXPECT_EQ(png.At(192, 50), "0000ffff");
}

TEST(Picture, IsTheSameInEveryBakeAndMayBeDeclaredTwice) {
  // Both paths name one file, which is accepted because the drawings are equal; a differing one is
  // refused in the next test. The text holds characters that would break the markup if they were
  // not escaped.
  const std::string description = kImports + R"(
    for _, path in ipairs { "a", "a.png" } do
      picture.draw(path, { size = { 200, 60 }, svg.group { shadow = {},
        svg.text("星 <a&b>", 100, 30, { size = 40, fill = svg.linear { "#ff0000", "#0000ff" } }) } })
    end)";
  Bakery first, second;
  first.Bake(description);
  second.Bake(description);
  EXPECT_EQ(ReadFile(first.Resources() / "a.png"), ReadFile(second.Resources() / "a.png"));
}

TEST(Picture, FaultsNameTheirFileAndLine) {
  // The size in the complaint is in pixels: 3000 x 10 at density 1.5 is 4500x15.
  const std::pair<std::string, std::string> cases[] = {
      {"picture.noto('a', 'snark', 64)", "no Noto icon 'snark'"},
      {"picture.noto('a', 'star', 64, { ['#123456'] = '#ffffff' })", "no colour #123456"},
      {"picture.noto('a', 'star', 64) picture.noto('a', 'cat', 64)", "drawn differently"},
      {"picture.draw('a', { size = { 3000, 10 } })", "4500x15"},
      {"picture.draw('a', { size = { 9, 9 }, '<g>' })", "the drawing is faulty"},
      {"picture.draw('a', { size = { 9, 9 }, pivto = { 0, 0 } })", "no 'pivto'"},
      {"picture.draw('a', {})", "needs a size"},
      {"svg.circle(0, 0, 5, { colour = '#ffffff' })", "no 'colour'"},
      {"svg.circle(0, 0, 5, 'gren')", "'gren' is not a colour"},
      {"svg.circle(0, 0)", "lacks one of its measures"},
      {"svg.circle(0, 0, 5, require('lib.palette').dark.gren)", "no colour 'gren'"},
  };
  Bakery bakery;
  for (const auto& [description, message] : cases) {
    EXPECT_THAT(bakery.Fault(kImports + description),
                AllOf(StartsWith("content/sample.lua:2: "), HasSubstr(message)));
  }
}

}  // namespace
}  // namespace starpath
