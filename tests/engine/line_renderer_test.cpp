// Bands along points: their width, their colours along the length, their round or square ends, a picture
// repeated along them, and their place in the sorting order.
#include "engine/render/line_renderer.h"
#include "engine/render/screen.h"
#include "support/player.h"

namespace starpath {
namespace {

constexpr Texel kBlack{0, 0, 0, 255};
constexpr Texel kWhite{255, 255, 255, 255};

class LineRendererTest : public PlayTest {
 protected:
  // A band from (-2, 0) to (2, 0), one unit wide, red at its start and blue at its end.
  LineRenderer& Band(std::string_view fields = "") {
    stage.Set(fmt::format(R"({{"name": "band", "components": [{{"class": "LineRenderer",
        "positions": [[-2, 0, 0], [2, 0, 0]], "startWidth": 1, "endWidth": 1,
        "colorGradient": {{"keys": [{{"time": 0, "color": "#ff0000"}}, {{"time": 1, "color": "#0000ff"}}]}}
        {}}}]}})",
                          fields));
    return Named<LineRenderer>("band");
  }

  // What the screen shows at a point of the world.
  Texel SeenAt(Vec2 world) {
    const glm::ivec2 point = Screen::Size() / 2.0f + world * 100.0f;
    return stage.Look().At(point.x, point.y);
  }
};

TEST_F(LineRendererTest, ABandHasItsWidthAndItsColoursAlongItsLength) {
  Band();
  EXPECT_GT(SeenAt({-1.9f, 0}).r, 240);
  EXPECT_LT(SeenAt({-1.9f, 0}).b, 15);
  EXPECT_GT(SeenAt({1.9f, 0}).b, 240);
  const Texel middle = SeenAt({0, 0.45f});
  EXPECT_NEAR(middle.r, 128, 4);
  EXPECT_NEAR(middle.b, 128, 4);
  EXPECT_EQ(SeenAt({0, 0.55f}), kBlack);
  // Square ends stop at the last point.
  EXPECT_EQ(SeenAt({2.2f, 0}), kBlack);
}

TEST_F(LineRendererTest, RoundEndsReachHalfAWidthBeyondTheEndsAndAShortBandIsADot) {
  LineRenderer& band = Band(R"(, "capVertices": 8)");
  EXPECT_GT(SeenAt({2.4f, 0}).b, 240);
  EXPECT_GT(SeenAt({-2.4f, 0}).r, 240);
  EXPECT_EQ(SeenAt({2.4f, 0.4f}), kBlack);  // Round, not square.

  band.SetPositions({{0, 0, 0}, Vec3(-0.015f, -0.015f, 0)});
  EXPECT_NE(SeenAt({0, 0.4f}), kBlack);
  EXPECT_EQ(SeenAt({0, 0.6f}), kBlack);
  band.SetPositions({{0, 0, 0}});
  EXPECT_EQ(SeenAt({0, 0}), kBlack);
}

TEST_F(LineRendererTest, ARepeatedPictureStartsAgainEveryWidthOfLength) {
  Bitmap halves(20, 10, kWhite);
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 10; ++x) halves.At(x, y) = kBlack;
  }
  stage.AddPicture("halves", halves);
  LineRenderer& band = Band(R"(, "picture": "halves", "textureMode": "Tile")");
  band.colorGradient = Gradient::Plain({1, 1, 1, 1});
  // Each picture is two units long, its first half black: from -2, -1 and 1 are white, -1.5 and 0.5 black.
  for (const float x : {-1.5f, 0.5f}) EXPECT_EQ(SeenAt({x, 0}), kBlack) << x;
  for (const float x : {-0.5f, 1.5f}) EXPECT_EQ(SeenAt({x, 0}), kWhite) << x;

  band.textureMode = LineTextureMode::Stretch;  // Once along the whole band.
  EXPECT_EQ(SeenAt({-0.5f, 0}), kBlack);
  EXPECT_EQ(SeenAt({0.5f, 0}), kWhite);
}

TEST_F(LineRendererTest, ABendKeepsItsWidthAndTheOrderDecidesWhatIsOnTop) {
  LineRenderer& band = Band();
  band.SetPositions({{-2, 0, 0}, {0, 0, 0}, {0, 2, 0}});
  band.colorGradient = Gradient::Plain({0, 1, 0, 1});
  EXPECT_EQ(SeenAt({-0.45f, 0.45f}), (Texel{0, 255, 0, 255}));  // The inside of the corner.
  EXPECT_EQ(SeenAt({0.45f, -0.45f}), (Texel{0, 255, 0, 255}));  // Its outside, filled to the corner.
  EXPECT_EQ(SeenAt({0.45f, 1.5f}), (Texel{0, 255, 0, 255}));
  EXPECT_EQ(SeenAt({0.7f, 1.5f}), kBlack);

  stage.AddPicture("white", Bitmap(100, 100, kWhite));
  SceneObject::Create("paper")->Add<SpriteRenderer>()->sprite = Assets::Load<Picture>("white");
  stage.Step();
  Named<SpriteRenderer>("paper").sortingOrder = -1;
  EXPECT_EQ(SeenAt({0, 0.3f}), (Texel{0, 255, 0, 255}));
  Named<SpriteRenderer>("paper").sortingOrder = 1;
  EXPECT_EQ(SeenAt({0, 0.3f}), kWhite);
  band.sortingOrder = 30;
  EXPECT_EQ(SeenAt({0, 0.3f}), (Texel{0, 255, 0, 255}));
}

}  // namespace
}  // namespace starpath
