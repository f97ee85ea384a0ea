#include "core/app/write_loading.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "numbers/digit8/num8_manager.h"
#include "numbers/rewards/reward_scene.h"
#include "support/digit_play.h"
#include "support/digit_tracer.h"
#include "support/player.h"

namespace starpath {
namespace {

constexpr int kDigit = 8;
constexpr Vec3 kToolHome{0.58f, 0.32f, 1};
constexpr float kRoundSeconds = 4;  // Once round the whole 8.

class Digit8 : public ::testing::Test {
 protected:
  explicit Digit8(Vec2 screen = Stage::DefaultScreen()) : stage(screen) {
    stage.AddAsset("Scenes/Write_Loading.json", R"({"objects": [{"name": "loading"}]})");
    stage.Load("Write_8");
    stage.Step();
  }

  static Num8Manager& Game() { return Named<Num8Manager>("manager"); }

  void WaitForPlay() {
    stage.WaitUntil([] { return !Game().isTeaching; });
  }
  // A press waits for the things of a hint to be back, as a child who sees them move would.
  void Trace(float from, float to, bool lift = true, bool press = true) {
    if (press) stage.WaitUntil([] { return !Game().reseting; });
    digit_tracer::Follow(
        player, stage, kDigit,
        {.from = from, .to = to, .seconds = kRoundSeconds * (to - from), .press = press, .lift = lift});
  }
  // Clouds pushed away, or stars lit.
  static int Reached(std::string_view items) {
    int reached = 0;
    for (const ObjectRef& item : Named(items)->Children()) reached += item->Get<ReachItem>()->itemStatus;
    return reached;
  }
  // Each waits again, at its full size.
  static bool AllBack(std::string_view items) {
    for (const ObjectRef& item : Named(items)->Children()) {
      if (item->Get<ReachItem>()->itemStatus != 0 || glm::distance(item->LocalScale(), Vec3(1)) > 1e-3f)
        return false;
    }
    return true;
  }
  static bool Open(std::string_view collider) { return Named<Collider>(collider).IsEnabled(); }
  static Vec3 Tool() { return Named(Game().stepIndex == 2 ? "area1/ship" : "area1/hand")->Position(); }
  static Vec2 Screen(Vec2 world) { return Camera::Main()->ToScreen({world, 0}); }

  Stage stage;
  Player player{stage};
};

TEST_F(Digit8, LeftAloneTheHandShowsTheWayAndAPressDuringItStillPlays) {
  stage.WaitUntil([] { return Named<Image>("stroke1").FillAmount() > 0.5f; });
  stage.Shot("write8-teaching");
  player.Press(digit_tracer::ScreenAt(kDigit, 1, 0));
  EXPECT_FALSE(Game().isTouched);  // Not while the digit writes itself.
  player.Lift();
  WaitForPlay();
  EXPECT_EQ(Game().stepIndex, 1);
  stage.Wait(1);
  EXPECT_THAT(Named("area1/hand")->LocalScale(), IsNear(Vec3(0.7f, 0.7f, 0)));
  stage.Shot("write8-clouds");

  // The hand goes a little way round the 8 from its star, pushing clouds away, and goes home with them.
  stage.WaitUntil([] { return Reached("area1/clouds") > 0; }, 3);
  EXPECT_GT(glm::distance(Tool(), kToolHome), 0.5f);
  EXPECT_TRUE(Game().IsGuiding());
  stage.WaitUntil([] { return AllBack("area1/clouds") && glm::distance(Tool(), kToolHome) < 1e-3f; }, 3);
  EXPECT_EQ(Game().TriggerIndex(), -1);

  // A press on the star in the middle of the next showing takes over from it.
  stage.WaitUntil([] { return Reached("area1/clouds") > 1 && !Game().reseting; }, 5);
  Trace(0, 0.3f, false);
  EXPECT_FALSE(Game().IsGuiding());
  Trace(0.3f, 1, true, false);
  EXPECT_EQ(Game().stepIndex, 2);
}

TEST_F(Digit8, LiftingOrStrayingHalfwayUndoesTheAttemptInEachStage) {
  WaitForPlay();
  for (const int step : {1, 2}) {
    SCOPED_TRACE(step);
    const std::string items = step == 1 ? "area1/clouds" : "area1/stars";

    // Lifted half way round: the tool flies home and all it reached comes back.
    Trace(0, 0.5f, false);
    const int reached = Reached(items);
    EXPECT_GT(reached, 4);
    EXPECT_TRUE(Open("strokes3"));
    stage.Shot(fmt::format("write8-stage{}-tracing", step));
    player.Lift();
    stage.WaitUntil([&] { return AllBack(items) && !Game().reseting; }, 3);
    stage.Wait(0.3f);
    EXPECT_THAT(Tool(), IsNear(kToolHome));
    EXPECT_EQ(Game().TriggerIndex(), -1);
    EXPECT_EQ(Game().movePathIndex, 0);
    EXPECT_TRUE(Open("start") && Open("strokes1"));
    EXPECT_FALSE(Open("strokes2") || Open("strokes3") || Open("end"));

    // Off the 8 while held: the same, and back on the star the drag goes on without a new press.
    Trace(0, 0.3f, false);
    player.MoveTo(Screen({-2.6f, 2.6f}), 0.2f);
    stage.WaitUntil([&] { return AllBack(items) && !Game().reseting; }, 3);
    EXPECT_TRUE(Game().isTouched);
    player.MoveTo(digit_tracer::ScreenAt(kDigit, 1, 0), 0.2f);
    Trace(0, 1, true, false);
    EXPECT_EQ(Game().stepIndex, step + 1);
    stage.Wait(1);
  }
  EXPECT_TRUE(Game().playNextArea);
  stage.Shot("write8-done");
  player.Press(digit_tracer::ScreenAt(kDigit, 1, 0));
  EXPECT_FALSE(Game().isTouched);  // The game is over.
}

TEST_F(Digit8, TheStrokesOpenOnlyInTheOrderOfWriting) {
  WaitForPlay();
  stage.WaitUntil([] { return !Game().reseting; });
  // From the star straight down to the bottom loop, past the top of the 8: that way is shut.
  player.Press(digit_tracer::ScreenAt(kDigit, 1, 0));
  const Vec2 bottomRight = digit_tracer::WorldAt(kDigit, 1, 0.42f);
  player.MoveTo(Screen(bottomRight), 0);
  player.Wait(0.5f);
  EXPECT_FALSE(Open("strokes2"));
  EXPECT_EQ(Game().nextColliderName, "");
  EXPECT_GT(glm::distance(Vec2(Tool()), bottomRight), 1);
  player.Lift();

  // Round the top loop the drag goes on, one stroke opening the next.
  Trace(0, 0.35f, false);
  EXPECT_EQ(Game().curColliderName, "strokes2");
  EXPECT_TRUE(Open("strokes3"));
  EXPECT_FALSE(Open("strokes1") || Open("start"));
  EXPECT_EQ(Game().movePathIndex, 1);
  player.Lift();
}

TEST_F(Digit8, TheWhole8LiesOnItsChain) {
  WaitForPlay();
  for (const char* name : {"strokes2", "strokes3", "strokes4", "end"}) Named<Collider>(name).SetEnabled(true);
  constexpr int kPoints = 300;
  for (int i = 0; i <= kPoints; ++i) {
    const float t = static_cast<float>(i) / kPoints;
    const Ref<Collider> under = Physics::ColliderAt(digit_tracer::WorldAt(kDigit, 1, t), "Default");
    ASSERT_TRUE(under) << t;
    EXPECT_THAT(under->Object()->name,
                ::testing::AnyOf("start", "strokes1", "strokes2", "strokes3", "strokes4", "end"))
        << t;
  }
}

class Digit8Screens : public Digit8, public ::testing::WithParamInterface<Vec2> {
 protected:
  Digit8Screens() : Digit8(GetParam()) {}
};

TEST_P(Digit8Screens, PlayedRoundTwiceTheCardsLeadToAReward) {
  WaitForPlay();
  PlayDigit8(player, stage);
  EXPECT_EQ(Game().stepIndex, 3);
  EXPECT_EQ(Reached("area1/clouds"), Named("area1/clouds")->ChildCount());
  stage.WaitUntil([] { return !SceneObject::Find("area1"); }, 20);
  stage.Wait(1);
  stage.Shot(fmt::format("write8-cards-{}", GetParam().x));
  EXPECT_EQ(Named("area2")->ChildCount(), kDigit);
  CountTheCards(player, stage);
  stage.Shot(fmt::format("write8-counted-{}", GetParam().x));
  player.WaitForScene("Write_Loading");
  EXPECT_EQ(Write_Pin::NumIndex, kDigit - 1);
}

INSTANTIATE_TEST_SUITE_P(Screens, Digit8Screens, ::testing::Values(Vec2(1664, 768), Vec2(1024, 768)),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

}  // namespace
}  // namespace starpath
