#include "core/app/write_loading.h"
#include "engine/render/camera.h"
#include "engine/tween/path.h"
#include "numbers/digit3/num3_manager.h"
#include "numbers/rewards/reward_scene.h"
#include "support/digit_play.h"
#include "support/digit_tracer.h"
#include "support/player.h"

namespace starpath {
namespace {

constexpr int kDigit = 3;
constexpr int kWatering = 2;

class Digit3 : public ::testing::Test {
 protected:
  explicit Digit3(Vec2 screen = Stage::DefaultScreen()) : stage(screen) {
    stage.AddAsset("Scenes/Write_Loading.json", R"({"objects": [{"name": "loading"}]})");
    stage.Load("Write_3");
    stage.Step();
  }

  static Num3Manager& Game() { return Named<Num3Manager>("manager"); }
  static WritePath& Part(int index) { return *Game().partList.at(static_cast<size_t>(index)); }
  static ObjectRef Shovel() { return Named("area1/moveItem"); }
  static Vec2 ShovelAt() { return Vec2(Shovel()->Position()); }

  // Where the upper bump gives way to the lower: the end of the shovel's first way, as a fraction of the
  // stroke.
  static float LowerBegins() {
    const Vec2 cusp(Named("paths")->Children().at(0)->Get<NodePath>()->nodes.back());
    const std::vector<Vec2> line = digit_tracer::Stroke(kDigit, 1);
    float along = 0, best = 0, nearest = std::numeric_limits<float>::max();
    for (size_t i = 0; i < line.size(); ++i) {
      if (i > 0) along += glm::distance(line[i - 1], line[i]);
      if (const float d = glm::distance(line[i], cusp); d < nearest) nearest = d, best = along;
    }
    return best / along;
  }

  void WaitForPlay() {
    stage.WaitUntil([] { return !Game().isTeaching; });
  }
  void Trace(float from, float to, bool lift = true) {
    digit_tracer::Follow(player, stage, kDigit,
                         {.from = from, .to = to, .seconds = 4 * (to - from), .lift = lift});
  }
  void WaitUntilEmpty() {
    stage.WaitUntil([] { return !Game().reseting && Part(0).Shown() == 0 && Part(1).Shown() == 0; }, 4);
  }

  Stage stage;
  Player player{stage};
};

TEST_F(Digit3, TheShovelShowsTheWayAndOnlyTheDigitCanBeDug) {
  stage.WaitUntil([] { return Named<Image>("stroke1").FillAmount() > 0.5f; });
  stage.Shot("write3-teaching");
  WaitForPlay();
  EXPECT_EQ(Game().writeIndex, 0);
  // Left alone, the shovel digs a little way from the star, and everything goes back.
  stage.WaitUntil([] { return Shovel()->IsActive() && Part(0).Shown() > 0.1f; }, 3);
  EXPECT_LT(glm::distance(ShovelAt(), digit_tracer::WorldAt(kDigit, 1, 0)), 1.5f);
  stage.Shot("write3-hint");
  stage.WaitUntil([] { return !Shovel()->IsActive() && Part(0).Shown() == 0 && !Game().reseting; }, 3);

  // A press beside the digit starts nothing.
  player.Press(Camera::Main()->ToScreen({3.6f, 1.2f, 0}));
  EXPECT_FALSE(Game().isTouched);
  EXPECT_FALSE(Shovel()->IsActive());
  player.Lift();

  // A press in the middle of the hint stops it, and the child digs on from there.
  stage.WaitUntil([] { return Shovel()->IsActive(); }, 4);
  Trace(0, 0.3f, false);
  EXPECT_FALSE(Game().IsGuiding());
  EXPECT_TRUE(Shovel()->IsActive());
  EXPECT_LT(glm::distance(ShovelAt(), digit_tracer::WorldAt(kDigit, 1, 0.3f)), 0.2f);
  EXPECT_GT(Part(0).Shown(), 0.1f);
  player.Lift();
  EXPECT_FALSE(Shovel()->IsActive());
  WaitUntilEmpty();
}

TEST_F(Digit3, StrayingOffTheLowerBumpEmptiesTheWholeStrokeAndTheShovelGlidesBack) {
  WaitForPlay();
  Trace(0, (LowerBegins() + 1) / 2, false);
  EXPECT_EQ(Game().writeIndex, 1);
  EXPECT_GT(Part(1).Shown(), 0.2f);
  stage.Shot("write3-digging");
  // Off the digit with the finger still down.
  player.MoveTo(Camera::Main()->ToScreen({3.6f, -1.0f, 0}), 0.1f);
  EXPECT_TRUE(Game().reseting);
  // The shovel goes back along the lower bump, then the upper one, to the star.
  float farthest = 0;
  const Vec2 start = digit_tracer::WorldAt(kDigit, 1, 0);
  for (int step = 0; step < Time::StepsIn(1.5f); ++step) {
    stage.Step();
    farthest = std::max(farthest, glm::distance(ShovelAt(), start));
  }
  WaitUntilEmpty();
  EXPECT_EQ(Game().writeIndex, 0);
  EXPECT_GT(farthest, 2);
  EXPECT_LT(glm::distance(ShovelAt(), start), 0.1f);
  // Back on the digit, the same finger digs again.
  player.MoveTo(digit_tracer::ScreenAt(kDigit, 1, 0), 0.2f);
  Trace(0, 0.3f, false);
  EXPECT_GT(Part(0).Shown(), 0.1f);
  player.Lift();
}

TEST_F(Digit3, ABumpThatFinishesItselfCountsOnlyAsTheStrokeEnds) {
  WaitForPlay();
  // Lifted while the upper bump finishes itself, it runs back.
  Trace(0, LowerBegins() - 0.03f, false);
  stage.WaitUntil([] { return Part(0).completed; }, 1);
  player.Lift();
  WaitUntilEmpty();
  EXPECT_EQ(Game().writeIndex, 0);

  // Lifted while the lower bump finishes itself, the digging is done; the shovel goes, and the watering
  // begins.
  Trace(0, 0.97f, false);
  stage.WaitUntil([] { return Part(1).completed; }, 1);
  player.Lift();
  stage.WaitUntil([] { return Game().writeIndex == kWatering; }, 1);
  stage.Wait(0.5f);
  EXPECT_EQ(Part(0).Shown(), 1);
  EXPECT_EQ(Part(1).Shown(), 1);
  EXPECT_FALSE(Shovel()->IsActive());

  // Watering has no shovel; lifted half way along the lower bump, the water runs back from both.
  Trace(0, (LowerBegins() + 1) / 2, false);
  EXPECT_FALSE(Shovel()->IsActive());
  EXPECT_GT(Part(3).Shown(), 0.2f);
  stage.Shot("write3-watering");
  player.Lift();
  stage.WaitUntil([] { return Game().writeIndex == kWatering && Part(2).Shown() == 0 && !Game().reseting; },
                  4);
  EXPECT_EQ(Part(3).Shown(), 0);
  EXPECT_EQ(Part(1).Shown(), 1);  // What was dug stays dug.

  // Pressed in the middle of the hint, the watering goes all the way, and the flowers come up.
  stage.WaitUntil([] { return Game().IsGuiding() && Part(2).Shown() > 0.1f; }, 4);
  Trace(0, 1, false);
  stage.WaitUntil([] { return Game().writeIndex == Num3Manager::kParts; }, 1);
  player.Lift();
  EXPECT_TRUE(Game().playNextArea);
}

class Digit3Screens : public Digit3, public ::testing::WithParamInterface<Vec2> {
 protected:
  Digit3Screens() : Digit3(GetParam()) {}
};

TEST_P(Digit3Screens, TheWholeGameEndsWithFlowersAndTheCards) {
  const std::string size = fmt::format("{}x{}", GetParam().x, GetParam().y);
  WaitForPlay();
  PlayDigit3(player, stage);
  stage.Shot("write3-flowers-" + size);
  // While the flowers come up and are spoken of, touches change nothing.
  player.Lift();
  digit_tracer::Follow(player, stage, kDigit, {.to = 0.3f, .seconds = 0.5f});
  player.Press(Camera::Main()->ToScreen({3.6f, -1.0f, 0}));
  player.Lift();
  EXPECT_EQ(Game().writeIndex, Num3Manager::kParts);
  for (int part = 0; part < Num3Manager::kParts; ++part) EXPECT_EQ(Part(part).Shown(), 1) << part;
  EXPECT_FALSE(Game().reseting);
  stage.Wait(2.5f);
  EXPECT_TRUE(SceneObject::Find("area1"));
  EXPECT_EQ(Named<Armature>("area1/flower").LastAnimationName(), "4");
  stage.Shot("write3-bloom-" + size);
  stage.WaitUntil([] { return !SceneObject::Find("area1"); }, 15);
  stage.Wait(0.5f);
  stage.Shot("write3-cards-" + size);
  CountTheCards(player, stage);
  stage.Shot("write3-counted-" + size);
  player.WaitForScene("Write_Loading");
  EXPECT_TRUE(Write_Loading::curGameName == "Write_Ping" || Write_Loading::curGameName == "Write_Ping1");
  EXPECT_EQ(Write_Pin::NumIndex, kDigit - 1);
}

INSTANTIATE_TEST_SUITE_P(Sizes, Digit3Screens, ::testing::Values(Vec2(1664, 768), Vec2(1024, 768)),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

}  // namespace
}  // namespace starpath
