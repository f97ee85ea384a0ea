#include "core/app/write_loading.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "numbers/digit9/num9_manager.h"
#include "numbers/rewards/reward_scene.h"
#include "support/digit_play.h"
#include "support/digit_tracer.h"
#include "support/player.h"

namespace starpath {
namespace {

constexpr int kDigit = 9;
constexpr Vec3 kKettleHome{0.67f, 0.88f, 1};
constexpr Vec3 kHandHome{0.96f, 0.85f, 1};
constexpr float kRoundSeconds = 3.5f;  // Round the loop and down the tail.
// Where the loop of the 9 has been gone round, and the tail is next.
constexpr float kLoopDone = 0.64f;
// The crate's opening, where the pulled turnips land.
constexpr float kCrateLeft = 2.56f, kCrateRight = 3.9f, kCrateY = -2.6f;

class Digit9 : public ::testing::Test {
 protected:
  explicit Digit9(Vec2 screen = Stage::DefaultScreen()) : stage(screen) {
    stage.AddAsset("Scenes/Write_Loading.json", R"({"objects": [{"name": "loading"}]})");
    stage.Load("Write_9");
    stage.Step();
  }

  static Num9Manager& Game() { return Named<Num9Manager>("manager"); }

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
  static int Reached() {
    int reached = 0;
    for (const Ref<Num9Turnip>& turnip : Game().turnipList) reached += turnip->itemStatus;
    return reached;
  }
  static std::string Looks(int index) {
    return Named<Armature>(fmt::format("area1/items/item{}", index)).LastAnimationName();
  }
  static std::string Kettle() { return Named<Armature>("area1/kettle/kettleAnim").LastAnimationName(); }
  static Vec3 Tool() { return Named(Game().stepIndex == 2 ? "area1/hand" : "area1/kettle")->Position(); }
  static Vec2 Screen(Vec2 world) { return Camera::Main()->ToScreen({world, 0}); }

  Stage stage;
  Player player{stage};
};

TEST_F(Digit9, LeftAloneTheCanShowsTheWayAndAPressDuringItStillPlays) {
  stage.WaitUntil([] { return Named<Image>("stroke1").FillAmount() > 0.5f; });
  stage.Shot("write9-teaching");
  player.Press(digit_tracer::ScreenAt(kDigit, 1, 0));
  EXPECT_FALSE(Game().isTouched);  // Not while the digit writes itself.
  player.Lift();
  WaitForPlay();
  EXPECT_EQ(Game().stepIndex, 1);
  stage.Shot("write9-garden");

  // The can sweeps round the 9, the turnips on its way grow, and they shrink back when it is home.
  stage.WaitUntil([] { return Reached() > 3; }, 3);
  EXPECT_TRUE(Game().IsGuiding());
  EXPECT_EQ(Looks(0), "3");
  stage.WaitUntil([] { return Reached() == 0 && !Game().reseting; }, 3);
  stage.Wait(0.3f);
  EXPECT_THAT(Tool(), IsNear(kKettleHome));
  EXPECT_EQ(Looks(0), "2");

  // A press on the star in the middle of the next showing takes over from it.
  stage.WaitUntil([] { return Reached() > 2 && !Game().reseting; }, 5);
  Trace(0, 0.3f, false);
  EXPECT_FALSE(Game().IsGuiding());
  Trace(0.3f, 1, true, false);
  EXPECT_EQ(Game().stepIndex, 2);
}

TEST_F(Digit9, WateringTiltsTheCanAndLiftingHalfwayShrinksTheTurnipsBack) {
  WaitForPlay();
  Trace(0, 0.4f, false);
  EXPECT_EQ(Kettle(), "3");  // Tipped forward, and pouring.
  const int reached = Reached();
  EXPECT_GT(reached, 3);
  EXPECT_NE(Looks(0), "1");  // Growing, or grown.
  stage.Shot("write9-watering");
  player.Lift();
  stage.WaitUntil([] { return Reached() == 0 && !Game().reseting; }, 3);
  stage.Wait(0.5f);
  EXPECT_THAT(Tool(), IsNear(kKettleHome));
  EXPECT_EQ(Kettle(), "1");  // Tipped back, and standing by.
  for (int i = 0; i < reached; ++i) EXPECT_EQ(Looks(i), "2") << i;
  EXPECT_EQ(Game().TriggerIndex(), -1);

  // Off the 9 while held: the same, and back on the star the drag goes on without a new press.
  Trace(0, 0.3f, false);
  player.MoveTo(Screen({-2.6f, 2.6f}), 0.2f);
  stage.WaitUntil([] { return Reached() == 0 && !Game().reseting; }, 3);
  EXPECT_TRUE(Game().isTouched);
  player.MoveTo(digit_tracer::ScreenAt(kDigit, 1, 0), 0.2f);
  Trace(0, 1, true, false);
  EXPECT_EQ(Game().stepIndex, 2);
  // Every turnip may now be pulled.
  for (const Ref<Num9Turnip>& turnip : Game().turnipList) {
    EXPECT_EQ(turnip->showType, 1);
    EXPECT_EQ(turnip->itemStatus, 0);
  }
  stage.Wait(0.5f);
  EXPECT_EQ(Named("area1/kettle")->LocalScale(), Vec3(0));
  EXPECT_EQ(Named("area1/hand")->LocalScale(), Vec3(1));
}

TEST_F(Digit9, TheTailOpensOnlyOnceTheLoopHasBeenGoneRound) {
  WaitForPlay();
  // From the star straight down the tail to its end: neither the tail nor the end counts yet.
  stage.WaitUntil([] { return !Game().reseting; });
  player.Press(digit_tracer::ScreenAt(kDigit, 1, 0));
  player.MoveTo(digit_tracer::ScreenAt(kDigit, 1, 1), 0.5f);
  player.Wait(0.2f);
  EXPECT_EQ(Game().stepIndex, 1);
  EXPECT_FALSE(Game().isEnd);
  EXPECT_FALSE(Game().collider3Enable);
  EXPECT_FALSE(Named<Collider>("collider3").IsEnabled());
  EXPECT_GT(Tool().y, 0);  // The can has not gone down the tail.
  player.Lift();

  Trace(0, kLoopDone, false);
  EXPECT_TRUE(Game().collider3Enable);
  EXPECT_EQ(Game().movePathIndex, 2);
  player.Lift();
  stage.WaitUntil([] { return !Game().reseting; }, 3);
  EXPECT_FALSE(Named<Collider>("collider3").IsEnabled());  // Shut again for the next try.
  EXPECT_EQ(Game().movePathIndex, 0);
}

TEST_F(Digit9, PulledTurnipsFlyIntoTheCrateAndLiftingTakesThemBack) {
  WaitForPlay();
  Trace(0, 1);
  ASSERT_EQ(Game().stepIndex, 2);
  stage.Wait(1);

  Trace(0, 0.3f, false);
  const ObjectRef crate = Named("area1/frameTurnip");
  const int pulled = Reached();
  EXPECT_GE(pulled, 3);
  EXPECT_EQ(crate->ChildCount(), pulled);
  stage.Wait(0.6f);
  for (const ObjectRef& copy : crate->Children()) {
    EXPECT_NEAR(copy->Position().y, kCrateY, 1e-3f);
    EXPECT_THAT(copy->Position().x, ::testing::AllOf(::testing::Ge(kCrateLeft), ::testing::Le(kCrateRight)));
    EXPECT_THAT(copy->LocalScale(), IsNear(Vec3(2)));
  }
  EXPECT_EQ(Looks(0), "5");
  stage.Shot("write9-pulling");
  player.Lift();
  stage.WaitUntil([] { return Reached() == 0 && !Game().reseting; }, 3);
  stage.Step();
  EXPECT_EQ(crate->ChildCount(), 0);
  EXPECT_EQ(Looks(0), "4");  // Back in the ground, grown.
  stage.Wait(0.3f);
  EXPECT_THAT(Tool(), IsNear(kHandHome));

  Trace(0, 1);
  EXPECT_TRUE(Game().playNextArea);
  stage.Shot("write9-done");
  player.Press(digit_tracer::ScreenAt(kDigit, 1, 0));
  EXPECT_FALSE(Game().isTouched);  // The game is over.
}

TEST_F(Digit9, TheWholeNineLiesOnItsShape) {
  WaitForPlay();
  Named<Collider>("collider3").SetEnabled(true);
  constexpr int kPoints = 200;
  for (int i = 0; i <= kPoints; ++i) {
    const float t = static_cast<float>(i) / kPoints;
    const Ref<Collider> under = Physics::ColliderAt(digit_tracer::WorldAt(kDigit, 1, t), "Default");
    ASSERT_TRUE(under) << t;
    EXPECT_THAT(under->Object()->name,
                ::testing::AnyOf("start", "collider1", "collider2", "collider3", "end"))
        << t;
  }
}

class Digit9Screens : public Digit9, public ::testing::WithParamInterface<Vec2> {
 protected:
  Digit9Screens() : Digit9(GetParam()) {}
};

TEST_P(Digit9Screens, PlayedRoundTwiceTheCardsLeadToAReward) {
  WaitForPlay();
  PlayDigit9(player, stage);
  EXPECT_EQ(Game().stepIndex, 3);
  stage.WaitUntil([] { return !SceneObject::Find("area1"); }, 20);
  stage.Wait(1);
  stage.Shot(fmt::format("write9-cards-{}", GetParam().x));
  EXPECT_EQ(Named("area2")->ChildCount(), kDigit);
  CountTheCards(player, stage);
  stage.Wait(1);
  stage.Shot(fmt::format("write9-counted-{}", GetParam().x));
  EXPECT_EQ(Named<Armature>("area2/item1/item").LastAnimationName(), "3");  // The turnip grew.
  player.WaitForScene("Write_Loading");
  EXPECT_EQ(Write_Pin::NumIndex, kDigit - 1);
}

INSTANTIATE_TEST_SUITE_P(Screens, Digit9Screens, ::testing::Values(Vec2(1664, 768), Vec2(1024, 768)),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

}  // namespace
}  // namespace starpath
