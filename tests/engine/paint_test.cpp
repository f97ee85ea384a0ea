// Drawing into render textures: blits through the content's shaders, their parameters, reading and writing
// texels, and showing the result as a picture.
#include "engine/paint/graphics.h"
#include "support/canvas_fixture.h"
#include "support/paint_shaders.h"

namespace starpath {
namespace {

using TestShaders::kDab;
using TestShaders::kRub;
using TestShaders::kSpot;

// Adds a quarter to the red of what is there.
constexpr auto kRedder = R"(#version 300 es
precision highp float;
uniform sampler2D _MainTex;
in vec2 uv;
out vec4 color;
void main() { color = texture(_MainTex, uv) + vec4(0.25, 0.0, 0.0, 0.25); })";

// Copies the picture given as `_BgTex`.
constexpr auto kCopy = R"(#version 300 es
precision highp float;
uniform sampler2D _BgTex;
in vec2 uv;
out vec4 color;
void main() { color = texture(_BgTex, uv); })";

class PaintTest : public CanvasTest {
 protected:
  // Each call makes a shader and a material of its own, so parameters and blend modes set on one
  // material do not show up in another.
  static MaterialPtr MaterialOf(const char* source) {
    return std::make_shared<Material>(std::make_shared<Shader>(source));
  }
};

TEST_F(PaintTest, ADabTouchesOnlyItsOwnArea) {
  RenderTexture canvas(64, 32);
  const MaterialPtr dab = MaterialOf(kDab);
  dab->SetColor("_Color", {0, 1, 0, 1});
  dab->SetFloat("_Size", 4);
  dab->SetVector("_UV", {20, 10, 0, 0});
  // The area covers only the left half of the dab.
  Graphics::Blit(canvas.Picture(), canvas, *dab, TexelArea{10, 0, 10, 32});

  const Bitmap texels = canvas.Read();
  // The dab's middle is at (20, 10) and the area spans x from 10 to 19. This texel is 3 from the
  // middle and inside the area; (20, 13) is just as near but one column too far right, and (15,
  // 10) is inside the area but 5 away.
  EXPECT_EQ(texels.At(17, 10), (Texel{0, 255, 0, 255}));
  EXPECT_EQ(texels.At(20, 13), (Texel{0, 0, 0, 0})) << "outside the area";
  EXPECT_EQ(texels.At(22, 10), (Texel{0, 0, 0, 0})) << "outside the area";
  EXPECT_EQ(texels.At(15, 10), (Texel{0, 0, 0, 0})) << "outside the dab";
  // And y counts from the bottom.
  EXPECT_EQ(canvas.Read({16, 9, 2, 2}).texels, std::vector<Texel>(4, Texel{0, 255, 0, 255}));
}

TEST_F(PaintTest, ABlitReadsTheTargetItselfAsItWasBefore) {
  RenderTexture canvas(8, 8);
  const MaterialPtr redder = MaterialOf(kRedder);
  // The second pass has to see the result of the first: red and alpha go from 0 to 0.25 and then
  // to 0.5. A single pass, or a second one reading the old content, would leave an alpha of 64
  // instead of 128. Reading divides by alpha, so red becomes 0.5 / 0.5 = 1, or 255.
  for (int i = 0; i < 2; ++i) Graphics::Blit(canvas.Picture(), canvas, *redder, TexelArea{0, 0, 4, 8});
  const Bitmap texels = canvas.Read();
  // Half red, half opaque: alpha is multiplied in on the card and taken out again on reading.
  EXPECT_EQ(texels.At(1, 1), (Texel{255, 0, 0, 128}));
  // The area is 4 wide, so the right half is never written.
  EXPECT_EQ(texels.At(6, 1), (Texel{0, 0, 0, 0}));
}

TEST_F(PaintTest, TexturesComeFromPicturesAndOtherRenderTextures) {
  Bitmap bitmap(4, 4, {0, 0, 255, 255});
  // One odd texel in a corner makes a flipped or mirrored copy fail the comparison of all texels.
  bitmap.At(0, 0) = {255, 255, 0, 255};
  RenderTexture canvas(4, 4);
  const MaterialPtr copy = MaterialOf(kCopy);
  copy->SetTexture("_BgTex", std::make_shared<Picture>(bitmap));
  // The shader samples only `_BgTex`, so the blit needs no source picture.
  Graphics::Blit(nullptr, canvas, *copy);
  EXPECT_EQ(canvas.Read().texels, bitmap.texels);

  RenderTexture second(4, 4);
  // Setting the same name again replaces the bitmap's picture, and the material now reads what the
  // first blit drew.
  copy->SetTexture("_BgTex", canvas.Picture());
  Graphics::Blit(nullptr, second, *copy);
  EXPECT_EQ(second.Read().At(0, 0), (Texel{255, 255, 0, 255}));

  // Texels written go in as they are read.
  Bitmap patch(2, 1, {10, 20, 30, 255});
  // The area's size matches the patch, two by one. The patch is opaque, so multiplying by alpha
  // does not change its colours.
  second.Write({2, 3, 2, 1}, patch);
  EXPECT_EQ(second.Read({2, 3, 2, 1}).texels, patch.texels);
  second.Clear({1, 0, 0, 1});
  // This texel belonged to the patch, so red here shows that Clear overwrites earlier content.
  EXPECT_EQ(second.Read().At(3, 3), (Texel{255, 0, 0, 255}));
}

TEST_F(PaintTest, AMaterialFileNamesItsShaderAndParameters) {
  stage.AddAsset("Paint/Dab.shader", kDab);
  // The shader and the material share the path Paint/Dab and differ only in their extension; the
  // type asked for decides which one is loaded. `_UV` may give just two of its four numbers.
  stage.AddAsset("Paint/Dab.mat",
                 R"({"shader": "Paint/Dab", "parameters": {"_Size": 3, "_Color": [1, 0, 0, 1],
      "_UV": [2, 2]}})");
  const MaterialPtr dab = Assets::Load<Material>("Paint/Dab");
  ASSERT_FALSE(dab->Empty());
  EXPECT_EQ(*dab->GetFloat("_Size"), 3);
  RenderTexture canvas(8, 8);
  // Without an area the blit covers the whole canvas. (7, 7) stays empty because it is about 7
  // away from the dab's middle, whose size is 3.
  Graphics::Blit(canvas.Picture(), canvas, *dab);
  EXPECT_EQ(canvas.Read().At(2, 2), (Texel{255, 0, 0, 255}));
  EXPECT_EQ(canvas.Read().At(7, 7), (Texel{0, 0, 0, 0}));
}

// A material that blends lies over the target, or takes from it, without reading it.
TEST_F(PaintTest, ADabCanLieOverTheTargetOrRubItOut) {
  RenderTexture canvas(16, 16);
  canvas.Clear({0, 0, 1, 1});
  const MaterialPtr spot = MaterialOf(kSpot);
  // Half-opaque red over opaque blue gives 127.5 of each, stored as 128 and 127, and the result
  // stays opaque. (1, 1) lies outside the area, which starts at 4, and keeps its blue.
  spot->blend = Material::Blend::Over;
  spot->SetColor("_Color", {1, 0, 0, 0.5f});
  spot->SetFloat("_Size", 3);
  spot->SetVector("_UV", {8, 8, 0, 0});
  Graphics::Blit(canvas.Picture(), canvas, *spot, TexelArea{4, 4, 8, 8});
  EXPECT_EQ(canvas.Read().At(8, 8), (Texel{128, 0, 127, 255}));
  EXPECT_EQ(canvas.Read().At(1, 1), (Texel{0, 0, 255, 255}));

  const MaterialPtr rub = MaterialOf(kRub);
  // Erase lowers the alpha of the target instead of adding a colour. Only alpha is checked in the
  // middle, since a texel without alpha has no visible colour.
  rub->blend = Material::Blend::Erase;
  rub->SetFloat("_Size", 3);
  rub->SetVector("_UV", {8, 8, 0, 0});
  Graphics::Blit(canvas.Picture(), canvas, *rub, TexelArea{4, 4, 8, 8});
  EXPECT_EQ(canvas.Read().At(8, 8).a, 0);
  EXPECT_EQ(canvas.Read().At(1, 1), (Texel{0, 0, 255, 255}));
}

TEST_F(PaintTest, AShaderThatDoesNotCompileSaysSoOnceAndDrawsNothing) {
  const MaterialPtr broken = MaterialOf("#version 300 es\nvoid main() { nonsense; }");
  RenderTexture canvas(4, 4);
  Graphics::Blit(nullptr, canvas, *broken);
  // The same material is used again on purpose: the failure is remembered, so two blits log one
  // error.
  Graphics::Blit(nullptr, canvas, *broken);
  EXPECT_EQ(stage.log.TakeErrors("does not compile"), 1);
  EXPECT_EQ(canvas.Read().At(0, 0), (Texel{0, 0, 0, 0}));
}

TEST_F(PaintTest, ARenderTextureShowsWhereverAPictureCan) {
  RenderTexture canvas(40, 40);
  canvas.Clear({1, 0, 0, 1});
  const MaterialPtr dab = MaterialOf(kDab);
  dab->SetColor("_Color", {1, 1, 1, 1});
  dab->SetFloat("_Size", 8);
  // The canvas is shown at its own size around the middle of the screen, so texel (30, 30) appears
  // at (10, 10). The point (-10, -10) is texel (10, 10), which still has the red of the clear.
  dab->SetVector("_UV", {30, 30, 0, 0});
  Graphics::Blit(canvas.Picture(), canvas, *dab, TexelArea{20, 20, 20, 20});
  Box("painting", {40, 40})->Get<Image>()->sprite = canvas.Picture();
  EXPECT_EQ(SeenAt(-10, -10), kRed);
  EXPECT_EQ(SeenAt(10, 10), kWhite);
  stage.Shot("paint-render-texture");
}

}  // namespace
}  // namespace starpath
