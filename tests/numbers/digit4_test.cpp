#include "core/app/write_loading.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/tween/path.h"
#include "numbers/digit4/num4_manager.h"
#include "numbers/frame/card_manager.h"
#include "numbers/rewards/reward_scene.h"
#include "support/digit_play.h"
#include "support/digit_tracer.h"
#include "support/player.h"

namespace starpath {
namespace {

using ::testing::HasSubstr;

constexpr int kDigit = 4;
constexpr int kSlantAndAcross = 1, kUpright = 2;  // The strokes.
constexpr float kCorner = 0.6f;                   // Of stroke 1: a little way along the line across.
constexpr Vec3 kUprightTop{0.66f, 1.76f, 1};
// Of stroke 1: just far enough for the sleigh's slant, and for its line across, to fill themselves.
constexpr float kSlantDone = 0.5f, kAcrossDone = 0.97f;

class Digit4 : public ::testing::Test {
 protected:
  explicit Digit4(Vec2 screen = Stage::DefaultScreen()) : stage(screen) {
    stage.AddAsset("Scenes/Write_Loading.json", R"({"objects": [{"name": "loading"}]})");
    stage.Load("Write_4");
    stage.Step();
  }

  static Num4Manager& Game() { return Named<Num4Manager>("manager"); }
  static WritePath& Part(int index) { return *Game().partList.at(static_cast<size_t>(index)); }
  static ObjectRef Sleigh() { return Named("area1/sleigh"); }
  static Vec3 PathStart(std::string_view path) {
    return Named<NodePath>("area1/paths/" + std::string(path)).nodes.front();
  }
  static bool On(std::string_view collider) { return Named(collider)->Get<Collider>()->IsEnabled(); }
  static std::string Spoken() { return Named<AudioSource>("AudioDub").Clip()->Path(); }

  void WaitForPlay() {
    stage.WaitUntil([] { return !Game().isTeaching; });
  }
  void Trace(int stroke, float to, bool lift = true) {
    digit_tracer::Follow(player, stage, kDigit,
                         {.stroke = stroke, .to = to, .seconds = 2.6f * to, .lift = lift});
  }
  // Waits until the part is in hand and ready for a press.
  void WaitFor(int part) {
    stage.WaitUntil([part] { return Game().writeIndex == part && !Game().reseting; }, 10);
  }
  // Lets go in the few frames in which the part, past its threshold, fills itself.
  void LiftWhileItFillsItself(int part) {
    stage.WaitUntil([part] { return Part(part).completed && Part(part).IsBusy(); }, 2);
    player.Lift();
  }
  // Off every stroke, with the finger still down.
  void Stray() { player.MoveTo(Camera::Main()->ToScreen({-3.2f, 2.8f, 0}), 0.1f); }
  void LayTheSnow() {
    Trace(kSlantAndAcross, 1);
    WaitFor(2);
    Trace(kUpright, 1);
    WaitFor(3);
    stage.Wait(0.6f);
  }

  Stage stage;
  Player player{stage};
};

TEST_F(Digit4, TheDigitWritesItselfThenTheSledRunWaitsForTheFinger) {
  stage.WaitUntil([] { return Named<Image>("stroke1").FillAmount() > 0.5f; });
  stage.Shot("write4-teaching");
  player.Press(digit_tracer::ScreenAt(kDigit, kSlantAndAcross, 0));
  EXPECT_FALSE(Game().isTouched);  // Not while the digit writes itself.
  player.Lift();
  WaitForPlay();
  EXPECT_EQ(Game().partList.size(), 6u);
  EXPECT_EQ(Game().writeIndex, 0);
  EXPECT_TRUE(On("start1") && On("strokes1"));
  EXPECT_FALSE(On("start2") || On("strokes2"));
  EXPECT_EQ(Sleigh()->LocalScale(), Vec3(0, 0, 1));
  EXPECT_THAT(Spoken(), HasSubstr("num4/num4_dub1"));
  stage.Shot("write4-run");
}

TEST_F(Digit4, TheSnowRunsBackWhenTheFingerLiftsOrStraysAndTheStrokeCanBeFinished) {
  WaitForPlay();
  // The upright is not the stroke in hand: a press on it lays nothing.
  digit_tracer::Follow(player, stage, kDigit,
                       {.stroke = kUpright, .from = 0.5f, .seconds = 1, .lift = false});
  EXPECT_FALSE(Game().isTouched);
  EXPECT_EQ(Part(2).Shown(), 0);
  player.Lift();

  // Lifted half way down the slant, the snow runs back.
  Trace(kSlantAndAcross, 0.3f);
  EXPECT_GT(Part(0).Shown(), 0.3f);
  stage.WaitUntil([] { return Part(0).Shown() == 0; }, 2);
  WaitFor(0);

  // Round the corner the line across is in hand; straying from it takes the slant back as well.
  Trace(kSlantAndAcross, kCorner, false);
  EXPECT_EQ(Game().writeIndex, 1);
  EXPECT_GT(Part(1).Shown(), 0.1f);
  stage.Shot("write4-snow");
  Stray();
  WaitFor(0);
  EXPECT_EQ(Part(0).Shown(), 0);
  EXPECT_EQ(Part(1).Shown(), 0);
  EXPECT_FALSE(Part(0).completed);
  player.Lift();

  // The whole stroke at once: then only the upright's start and stroke take the finger.
  Trace(kSlantAndAcross, 1);
  WaitFor(2);
  EXPECT_EQ(Game().startName, "start2");
  EXPECT_TRUE(On("start2") && On("strokes2"));
  EXPECT_FALSE(On("start1") || On("strokes1"));
  Trace(kUpright, 0.4f);
  stage.WaitUntil([] { return Part(2).Shown() == 0; }, 2);
  EXPECT_EQ(Part(1).Shown(), 1);  // The first stroke stays.
  WaitFor(2);

  Trace(kUpright, 1);
  WaitFor(3);
  EXPECT_THAT(Spoken(), HasSubstr("num4/num4_dub2"));
  stage.Wait(0.6f);
  EXPECT_THAT(Sleigh()->LocalScale(), IsNear(Vec3(1)));
  // Shown, the sleigh waits at the top of the slant until the second round begins.
  EXPECT_THAT(Sleigh()->Position(), IsNear(PathStart("slant") + Vec3(0, 0, 1), 0.01f));
  EXPECT_EQ(Game().startName, "start1");
}

TEST_F(Digit4, TheSleighRidesTheFillAndSlidesBackWithIt) {
  WaitForPlay();
  LayTheSnow();
  const Vec3 home = Sleigh()->Position();

  // Along the line across, the sleigh turns to go right; straying takes it back to the top of the slant.
  Trace(kSlantAndAcross, kCorner, false);
  ASSERT_EQ(Game().writeIndex, 4);
  stage.Wait(0.4f);
  EXPECT_NEAR(Sleigh()->Position().y, digit_tracer::WorldAt(kDigit, kSlantAndAcross, 1).y, 0.05f);
  EXPECT_NEAR(Sleigh()->LocalAngles().z, 90, 0.1f);
  stage.Shot("write4-sleigh");
  Stray();
  WaitFor(3);
  EXPECT_EQ(Part(3).Shown(), 0);
  EXPECT_EQ(Part(4).Shown(), 0);
  EXPECT_THAT(Sleigh()->Position(), IsNear(home, 0.05f));
  EXPECT_NEAR(Sleigh()->LocalAngles().z, -16.41f, 0.1f);
  player.Lift();

  // Lifted while the slant fills itself, the slant is undone and the sleigh slides back.
  Trace(kSlantAndAcross, kSlantDone, false);
  LiftWhileItFillsItself(3);
  EXPECT_GT(glm::distance(Sleigh()->Position(), home), 2);
  stage.WaitUntil([] { return Part(3).Shown() == 0 && !Game().reseting; }, 3);
  EXPECT_EQ(Game().writeIndex, 3);
  EXPECT_THAT(Sleigh()->Position(), IsNear(home, 0.05f));

  // Lifted while the line across fills itself, the stroke counts.
  Trace(kSlantAndAcross, kAcrossDone, false);
  LiftWhileItFillsItself(4);
  WaitFor(5);
  EXPECT_EQ(Part(4).Shown(), 1);
  stage.Wait(1.2f);
  EXPECT_THAT(Sleigh()->Position(), IsNear(kUprightTop));
  EXPECT_NEAR(Sleigh()->LocalAngles().z, 0, 1e-3f);
  EXPECT_THAT(Sleigh()->LocalScale(), IsNear(Vec3(1)));

  // Half the upright and lifted: back up it goes.
  Trace(kUpright, 0.5f, false);
  const float halfway = Sleigh()->Position().y;
  EXPECT_LT(halfway, 0);
  stage.Shot("write4-sleigh-upright");
  player.Lift();
  WaitFor(5);
  EXPECT_GT(Sleigh()->Position().y, halfway + 1);

  Trace(kUpright, 1);
  ASSERT_TRUE(Game().playNextArea);
  stage.Step();
  player.Press(digit_tracer::ScreenAt(kDigit, kUpright, 0));  // Refused from now on.
  EXPECT_FALSE(Game().isTouched);
  player.Lift();
  EXPECT_THAT(Spoken(), HasSubstr("num4/num4_dub3"));
  const float closing = Named<AudioSource>("AudioDub").Clip()->Length();
  const float untilTheCards = stage.WaitUntil([] { return Named("area2")->IsActive(); }, 10);
  EXPECT_GE(untilTheCards, closing);
  stage.Shot("write4-done");
}

TEST_F(Digit4, TheHintShowsTheWayAndAPressInTheMiddleOfItStillWrites) {
  WaitForPlay();
  stage.WaitUntil([] { return Part(0).Shown() > 0.15f; }, 4);
  EXPECT_TRUE(Game().IsGuiding());
  Trace(kSlantAndAcross, 1);
  WaitFor(2);
  EXPECT_EQ(Part(0).Shown(), 1);
  EXPECT_EQ(Part(1).Shown(), 1);

  Trace(kUpright, 1);
  WaitFor(3);
  stage.Wait(0.6f);
  const Vec3 home = Sleigh()->Position();
  // Left alone, the sleigh shows the way a little down the slant, and back.
  stage.WaitUntil([] { return Part(3).Shown() > 0.2f; }, 4);
  EXPECT_GT(glm::distance(Sleigh()->Position(), home), 0.3f);
  stage.WaitUntil([] { return Part(3).Shown() == 0; }, 2);
  EXPECT_LT(glm::distance(Sleigh()->Position(), home), 0.2f);
}

class Digit4Screens : public Digit4, public ::testing::WithParamInterface<Vec2> {
 protected:
  Digit4Screens() : Digit4(GetParam()) {}
  void Shot(const std::string& name) {
    stage.Shot(fmt::format("{}-{}x{}", name, GetParam().x, GetParam().y));
  }
};

TEST_P(Digit4Screens, TheWholeGameThenFourCardsAndOffToTheReward) {
  WaitForPlay();
  PlayDigit4(player, stage);
  stage.WaitUntil([] { return !SceneObject::Find("area1"); }, 10);
  EXPECT_EQ(Named("area2")->ChildCount(), kDigit);
  Shot("write4-cards");
  // The first few by hand, to see what they hide; the rest as a child counts them.
  CountTheCards(player, stage, 3);
  stage.Wait(1.2f);
  Shot("write4-cards-open");
  CountTheCards(player, stage);
  player.WaitForScene("Write_Loading");
  EXPECT_EQ(Write_Pin::NumIndex, kDigit - 1);
  EXPECT_EQ(Write_Pin_1::NumIndex, kDigit - 1);
}

INSTANTIATE_TEST_SUITE_P(Sizes, Digit4Screens, ::testing::Values(Vec2(1664, 768), Vec2(1024, 768)),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

}  // namespace
}  // namespace starpath
