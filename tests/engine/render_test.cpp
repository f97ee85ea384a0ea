#include "engine/assets/assets.h"
#include "engine/jobs/jobs.h"
#include "engine/paint/render_texture.h"
#include "engine/render/camera.h"
#include "engine/render/draw_order.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "support/player.h"

namespace starpath {
namespace {

constexpr Texel kRed{255, 0, 0, 255};
constexpr Texel kGreen{0, 255, 0, 255};
constexpr Texel kBlack{0, 0, 0, 255};

class RenderTest : public PlayTest {
 protected:
  RenderTest() {
    stage.AddPicture("red", Bitmap(100, 100, kRed));
    stage.AddPicture("green", Bitmap(100, 100, kGreen));
  }

  static std::string Sprite(std::string_view name, std::string_view fields = "", int order = 0) {
    return fmt::format(
        R"({{"name": "{0}", {1} "components": [{{"class": "SpriteRenderer", "sprite": "{0}", "sortingOrder": {2}}}]}})",
        name, fields, order);
  }

  Texel SeenAt(Vec2 fromCenter = {}) {
    const glm::ivec2 point = Screen::Size() / 2.0f + fromCenter;
    return stage.Look().At(point.x, point.y);
  }
};

TEST_F(RenderTest, SortsByOrderThenDepthThenTree) {
  stage.Set(Sprite("red") + "," + Sprite("green"));
  EXPECT_EQ(SeenAt(), kGreen);
  Named("green")->SetPosition({0, 0, 1});
  EXPECT_EQ(SeenAt(), kRed);
  Named<Drawable>("green").sortingOrder = 1;
  EXPECT_EQ(SeenAt(), kGreen);
}

TEST_F(RenderTest, AGroupTakesOnePlaceInTheOrder) {
  stage.Set(Sprite("red", "", 5) +
            R"(, {"name": "group", "components": [{"class": "DrawGroup"}], "children": [)" +
            Sprite("green", "", 9) + "]}");
  EXPECT_EQ(SeenAt(), kRed);
  Named<DrawGroup>("group").sortingOrder = 6;
  EXPECT_EQ(SeenAt(), kGreen);
  Named("group")->opacity = 0.5f;
  EXPECT_NEAR(SeenAt().r, 128, 2);
  EXPECT_NEAR(SeenAt().g, 128, 2);
}

TEST_F(RenderTest, PicturesStandUprightAtAHundredPixelsToTheUnit) {
  Bitmap flag(200, 200, kRed);
  std::fill(flag.texels.begin(), flag.texels.begin() + 200 * 100, kGreen);
  stage.AddPicture("flag", flag);
  stage.AddAsset("flag.png.json", R"({"density": 2, "pivot": [0, 0]})");
  stage.Set(Sprite("flag", R"("position": [1, 1],)"));

  EXPECT_EQ(SeenAt({105, 105}), kGreen);
  EXPECT_EQ(SeenAt({195, 195}), kRed);
  EXPECT_EQ(SeenAt({95, 105}), kBlack);
  EXPECT_EQ(SeenAt({205, 195}), kBlack);
}

TEST_F(RenderTest, EachCameraShowsItsLayers) {
  stage.Set(Sprite("red", R"("layer": "far", "position": [50, 0],)") + "," + Sprite("green", "", 9) + R"(,
    {"name": "second", "position": [50, 0], "components": [{"class": "Camera", "depth": 1, "layers": ["far"]}]})");
  EXPECT_EQ(SeenAt(), kRed);
  Named("red")->layer = "other";
  EXPECT_EQ(SeenAt(), kGreen);
}

TEST_F(RenderTest, ACameraDrawsOnlyInItsViewportAndCatchesThePointerOnlyThere) {
  // Far from what the main camera sees.
  stage.Set(Sprite("red", R"("layer": "near", "position": [50, 0],)") + R"(,
    {"name": "zoom", "position": [50, 0], "components": [{"class": "Camera", "depth": 1, "layers": ["near"], "orthographicSize": 1,
      "viewportFrom": [0, 0], "viewportTo": [0.5, 0.5]}]})");
  Named<Drawable>("red").catchesPointer = true;
  // A quarter of the screen, two units high: the picture of one unit is half as high as the quarter.
  const Vec2 quarter = Screen::Size() / 4.0f;
  const float half = Screen::Size().y / 8;
  EXPECT_EQ(SeenAt(quarter - Screen::Size() / 2.0f), kRed);
  EXPECT_EQ(SeenAt(quarter + Vec2(half + 4, 0) - Screen::Size() / 2.0f), kBlack);
  EXPECT_EQ(SeenAt(), kBlack);
  EXPECT_TRUE(CatcherAt(quarter));
  EXPECT_FALSE(CatcherAt(Screen::Size() / 2.0f));
}

TEST_F(RenderTest, ACameraWithATargetDrawsIntoItRatherThanOntoTheScreen) {
  stage.Set(Sprite("green", R"("layer": "far", "position": [20, 0],)") + R"(,
    {"name": "eye", "position": [20, 0], "components": [{"class": "Camera", "layers": ["far"], "orthographicSize": 0.25,
      "background": "#ff000080"}]},
    {"name": "screen", "components": [{"class": "SpriteRenderer"}]})");
  stage.Look();  // The graphics card is there.
  const auto target = std::make_shared<RenderTexture>(64, 32);
  Named<Camera>("eye").targetTexture = target;
  Named<SpriteRenderer>("screen").sprite = target->Picture();
  EXPECT_EQ(SeenAt(), kGreen);  // Half a unit high: all of it is the green picture.
  const Bitmap drawn = target->Read();
  EXPECT_EQ(drawn.At(32, 16), kGreen);
  Named<Camera>("eye").orthographicSize = 1;  // Now the green covers half of its height.
  EXPECT_EQ(stage.Look().At(0, 0), kBlack);
  EXPECT_EQ(target->Read().At(32, 16), kGreen);
  const Texel edge = target->Read().At(2, 2);
  EXPECT_EQ(edge, (Texel{255, 0, 0, 128}));  // Its own background, with its alpha.
}

TEST_F(RenderTest, AnAreaOfTheFrameIsReadAsItStandsAtTheEndOfItsStep) {
  stage.Set(Sprite("red") + "," + Sprite("green", R"("position": [1, 0],)"));
  const Vec2 middle = Screen::Size() / 2.0f;
  const Bitmap area = Renderer::Current()->ReadFrame({middle + Vec2(40, -10), middle + Vec2(60, 10)});
  ASSERT_EQ(area.width, 20);
  ASSERT_EQ(area.height, 20);
  EXPECT_EQ(area.At(5, 10), kRed);
  EXPECT_EQ(area.At(15, 10), kGreen);
  EXPECT_EQ(Renderer::Current()->ReadFrame({Vec2(-10), Vec2(10)}).width, 10);  // What lies on the screen.
}

TEST_F(RenderTest, BatchesByPictureAndSkipsWhatIsOffScreen) {
  stage.Set(Sprite("red") + "," + Sprite("green", R"("position": [40, 0],)") + "," + Sprite("red"));
  Painter painter;
  PaintScene(painter);
  ASSERT_EQ(painter.Batches().size(), 1u);
  EXPECT_EQ(painter.Batches()[0].count, 12);
}

TEST_F(RenderTest, WhatIsAboutToComeIntoViewIsReadyBeforeItDoes) {
  // A hundred pixels to the unit: green lies just past the right edge of the screen, red far beyond.
  const float edge = Screen::Size().x / 2 / 100;
  stage.Set(Sprite("green", fmt::format(R"("position": [{}, 0],)", edge + 0.6f)) + "," +
            Sprite("red", fmt::format(R"("position": [{}, 0],)", 4 * edge)));
  Painter painter;
  PaintScene(painter);
  EXPECT_TRUE(painter.Batches().empty());
  ASSERT_EQ(painter.PicturesNearby().size(), 1u);

  stage.Look();
  Jobs::WaitUntilIdle();
  stage.Look();
  EXPECT_EQ(stage.TheRenderer().TextureCount(), 1);
  Named("green")->SetPosition({0, 0, 0});
  EXPECT_EQ(SeenAt(), kGreen);
}

TEST_F(RenderTest, AWhollyTransparentObjectHidesAllBelowItYetCatchesThePointer) {
  stage.Set(R"({"name": "faded", "opacity": 0, "children": [)" + Sprite("red") + "]}");
  Named<Drawable>("red").catchesPointer = true;
  EXPECT_EQ(SeenAt(), kBlack);
  EXPECT_EQ(CatcherAt(Screen::Size() / 2.0f).Get(), &Named<Drawable>("red"));
}

TEST_F(RenderTest, BigPicturesLongUnseenGiveWayAndComeBackWhenWanted) {
  // Each fills 16 MiB on the graphics card; together they hold more than is kept.
  for (const auto& [name, texel] : {std::pair("bigRed", kRed), std::pair("bigGreen", kGreen)}) {
    stage.AddPicture(name, Bitmap(2048, 2048, texel));
  }
  stage.Set(Sprite("bigRed") + "," + Sprite("bigGreen", R"("active": false,)"));
  EXPECT_EQ(SeenAt(), kRed);
  Named("bigRed")->SetActive(false);
  Named("bigGreen")->SetActive(true);
  for (int frame = 0; frame < Time::kStepsPerSecond * 3 / 2; ++frame) stage.Draw();
  EXPECT_EQ(SeenAt(), kGreen);
  EXPECT_EQ(stage.TheRenderer().TextureCount(), 1);

  Named("bigGreen")->SetActive(false);
  Named("bigRed")->SetActive(true);
  EXPECT_EQ(SeenAt(), kRed);
}

// Pictures are decoded on workers as they load, but only a few screens full wait decoded: a scene of many
// pictures decodes the rest as they come near. What waits no longer frees room for the next.
TEST_F(RenderTest, PicturesDecodedAsTheyLoadAreFewScreensFullAtMost) {
  constexpr int kPictures = 12;  // Of 4 MiB each, twice what may wait.
  for (int i = 0; i < kPictures; ++i) stage.AddPicture(fmt::format("wide{}", i), Bitmap(1024, 1024, kGreen));
  Assets::PrepareAhead(true);
  std::vector<PicturePtr> loaded;
  const auto load = [&](int i) { loaded.push_back(Assets::Load<Picture>(fmt::format("wide{}", i))); };
  const auto ready = [&] {
    Jobs::WaitUntilIdle();
    return std::ranges::count_if(loaded,
                                 [](const PicturePtr& picture) { return picture->IsReadyToUpload(); });
  };
  for (int i = 0; i < kPictures - 2; ++i) load(i);
  EXPECT_EQ(ready(), 6);

  std::erase_if(loaded, [](const PicturePtr& picture) { return picture->IsReadyToUpload(); });
  load(kPictures - 2);
  load(kPictures - 1);
  EXPECT_EQ(ready(), 2);
  // Those that were not decoded ahead are decoded when they are wanted.
  for (const PicturePtr& picture : loaded) EXPECT_EQ(picture->Texels().At(7, 7), kGreen);
  Assets::PrepareAhead(false);
}

// Only an edited area goes to the graphics card again; what several such edits between two frames changed
// all shows, and so does an edit of the whole picture before them. Clearing texels of an opaque picture
// lets what lies below show through.
TEST_F(RenderTest, EditedTexelsShowInTheNextFrame) {
  stage.Set(Sprite("green") + "," + Sprite("red", R"("position": [0, 0, -1],)"));
  EXPECT_EQ(SeenAt(), kRed);
  Picture& red = *Named<SpriteRenderer>("red").sprite;
  const auto clear = [&](TexelArea area) {
    Bitmap& texels = red.EditTexels(area);
    for (int y = area.y; y < area.y + area.height; ++y) {
      for (int x = area.x; x < area.x + area.width; ++x) texels.At(x, y) = {};
    }
  };
  // From the middle of the picture to the middle of a texel.
  const auto texel = [](int x, int y) { return Vec2(x - 50, y - 50) + 0.5f; };

  clear({0, 0, 10, 10});
  EXPECT_EQ(SeenAt(texel(5, 5)), kGreen);
  EXPECT_EQ(SeenAt(texel(15, 5)), kRed);
  clear({80, 80, 10, 10});
  clear({20, 60, 10, 10});
  EXPECT_EQ(SeenAt(texel(85, 85)), kGreen);
  EXPECT_EQ(SeenAt(texel(25, 65)), kGreen);
  EXPECT_EQ(SeenAt(texel(5, 5)), kGreen);

  std::ranges::fill(red.EditTexels().texels, kRed);
  clear({50, 50, 5, 5});
  EXPECT_EQ(SeenAt(texel(52, 52)), kGreen);
  EXPECT_EQ(SeenAt(texel(5, 5)), kRed);
  EXPECT_EQ(SeenAt(texel(85, 85)), kRed);
}

TEST_F(RenderTest, TexturesGoWithTheirScene) {
  stage.Set(Sprite("red") + "," + Sprite("green"));
  stage.Look();
  EXPECT_EQ(stage.TheRenderer().TextureCount(), 2);
  stage.Set(Sprite("red"));
  stage.Look();
  EXPECT_EQ(stage.TheRenderer().TextureCount(), 1);
}

TEST_F(RenderTest, AMissingOrDamagedPictureGivesOneErrorAndNothingToSee) {
  stage.AddAsset("rubbish.png", "no picture at all");
  stage.AddAsset("torn.png", Bitmap(100, 100, kGreen).EncodePng().substr(0, 60));
  stage.Set(Sprite("red") + "," + Sprite("absent") + "," + Sprite("rubbish") + "," + Sprite("torn"));
  EXPECT_EQ(SeenAt(), kRed);
  EXPECT_EQ(SeenAt(), kRed);
  for (const char* name : {"absent", "rubbish", "torn"}) EXPECT_EQ(stage.log.TakeErrors(name), 1) << name;
}

}  // namespace
}  // namespace starpath
