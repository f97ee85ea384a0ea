#include "core/app/write_loading.h"
#include "engine/render/camera.h"
#include "numbers/digit2/num2_manager.h"
#include "numbers/rewards/reward_scene.h"
#include "support/digit_play.h"
#include "support/digit_tracer.h"
#include "support/player.h"

namespace starpath {
namespace {

constexpr int kDigit = 2;
constexpr Vec3 kDrillHome{-1, 1.48f, 1};

class Digit2 : public ::testing::Test {
 protected:
  explicit Digit2(Vec2 screen = Stage::DefaultScreen()) : stage(screen) {
    stage.AddAsset("Scenes/Write_Loading.json", R"({"objects": [{"name": "loading"}]})");
    stage.Load("Write_2");
    stage.Step();
  }

  static Num2Manager& Game() { return Named<Num2Manager>("manager"); }
  static WritePath& Part(int index) { return *Game().partList.at(static_cast<size_t>(index)); }
  static Vec3 Drill() { return Named("area1/drill")->Position(); }
  static int StonesShown() {
    int shown = 0;
    for (const ObjectRef& stone : Named("area1/stones")->Children()) shown += stone->IsActive();
    return shown;
  }
  static int Stones() { return static_cast<int>(Named("area1/stones")->ChildCount()); }

  // The fraction of the stroke nearest to a point of the world.
  static float FractionAt(Vec2 world) {
    const std::vector<Vec2> line = digit_tracer::Stroke(kDigit, 1);
    float along = 0, best = 0, total = 0, nearest = std::numeric_limits<float>::max();
    for (size_t i = 0; i < line.size(); ++i) {
      if (i > 0) along += glm::distance(line[i - 1], line[i]);
      if (const float d = glm::distance(line[i], world); d < nearest) nearest = d, best = along;
    }
    total = along;
    return best / total;
  }
  // Where the curve gives way to the slant, and the slant to the bottom line: the slant's rail lies between.
  static float SlantBegins() {
    const Vec2 middle(Named("parts")->Children().at(1)->Position());
    return FractionAt(2.0f * middle - Vec2(BottomStart()));
  }
  static float BottomBegins() { return FractionAt(Vec2(BottomStart())); }
  static Vec3 BottomStart() {
    ObjectRef last;
    for (const ObjectRef& child : Named("area1")->Children())
      if (child->name == "start") last = child;
    return last->Position();
  }

  void WaitForPlay() {
    stage.WaitUntil([] { return !Game().isTeaching; });
  }
  void Trace(float from, float to, bool lift = true) {
    digit_tracer::Follow(player, stage, kDigit,
                         {.from = from, .to = to, .seconds = 4.5f * (to - from), .lift = lift});
  }
  void FinishDrilling() {
    Trace(0, 1);
    stage.WaitUntil([] { return Game().stepIndex == Num2Manager::kRails; });
    stage.WaitUntil([] { return !Part(0).IsBusy() && Part(0).Shown() == 0; });
  }

  Stage stage;
  Player player{stage};
};

TEST_F(Digit2, TheDrillComesOutAndShowsTheWayUntilTheChildDrags) {
  stage.WaitUntil([] { return Named<Image>("stroke1").FillAmount() > 0.5f; });
  stage.Shot("write2-teaching");
  WaitForPlay();
  stage.Wait(0.6f);
  EXPECT_EQ(Named("area1/drill")->LocalScale(), Vec3(1));
  EXPECT_EQ(StonesShown(), Stones());
  stage.Shot("write2-drill");
  // The hint drives the drill along the first stones, which come back when it goes home.
  int fewest = Stones();
  float farthest = 0;
  for (int step = 0; step < Time::StepsIn(3.5f); ++step) {
    fewest = std::min(fewest, StonesShown());
    farthest = std::max(farthest, glm::distance(Drill(), kDrillHome));
    stage.Step();
  }
  EXPECT_LT(fewest, Stones());
  EXPECT_GT(farthest, 1);
  stage.WaitUntil([] { return StonesShown() == Stones() && !Game().reseting; }, 3);
  EXPECT_TRUE(Game().IsGuiding());

  // A press away from the star starts nothing; one on the drill at home does.
  player.Press(digit_tracer::ScreenAt(kDigit, 1, 0.5f));
  EXPECT_FALSE(Game().isTouched);
  player.Lift();
  stage.WaitUntil([] { return glm::distance(Drill(), kDrillHome) < 1e-3f && !Game().reseting; }, 4);
  player.Press(Camera::Main()->ToScreen(kDrillHome + Vec3(0, 0.3f, 0)));
  EXPECT_TRUE(Game().isTouched);
  EXPECT_FALSE(Game().IsGuiding());
  player.Lift();
}

TEST_F(Digit2, LiftingOnTheSlantSendsTheDrillHomeAndPutsTheStonesBack) {
  WaitForPlay();
  Trace(0, (SlantBegins() + BottomBegins()) / 2, false);
  EXPECT_EQ(Game().movePathIndex, 1);
  EXPECT_FALSE(Game().IsGuiding());
  const int crumbled = Stones() - StonesShown();
  EXPECT_GT(crumbled, 3);
  EXPECT_EQ(Game().TriggerIndex(), crumbled - 1);  // The stones crumble in their order along the way.
  stage.Shot("write2-drilling");
  player.Lift();
  // The drill flies home while the stones come back one by one; presses are refused meanwhile.
  stage.Step();
  EXPECT_TRUE(Game().reseting);
  player.Press(digit_tracer::ScreenAt(kDigit, 1, 0));
  EXPECT_FALSE(Game().isTouched);
  player.Lift();
  int shown = StonesShown();
  for (int step = 0; step < Time::StepsIn(0.3f); ++step) {
    stage.Step();
    EXPECT_LE(StonesShown(), shown + 1);
    shown = StonesShown();
  }
  EXPECT_THAT(Drill(), IsNear(kDrillHome));
  stage.WaitUntil([] { return !Game().reseting; }, 2);
  EXPECT_EQ(StonesShown(), Stones());
  EXPECT_EQ(Game().TriggerIndex(), -1);
  EXPECT_EQ(Game().movePathIndex, 0);
  EXPECT_FALSE(Game().IsGuiding());  // A try that falls short does not bring the hint back.

  // The next drag begins at the curve again, and all the way to the end it opens the rails.
  FinishDrilling();
  EXPECT_EQ(StonesShown(), 0);
  EXPECT_FALSE(Named("area1/drill")->IsActive());
  stage.Shot("write2-rails");
}

TEST_F(Digit2, APressDuringTheHintStillDrillsTheWholeWay) {
  WaitForPlay();
  stage.WaitUntil([] { return glm::distance(Drill(), kDrillHome) > 0.5f; });
  player.Press(digit_tracer::ScreenAt(kDigit, 1, 0));
  player.Lift();
  stage.WaitUntil([] { return !Game().reseting; }, 3);
  FinishDrilling();
  EXPECT_EQ(Game().stepIndex, Num2Manager::kRails);
}

TEST_F(Digit2, TheRailsFollowTheStrokeAndLiftingEarlyTakesThemUp) {
  WaitForPlay();
  FinishDrilling();
  // The hint lays a little of the curve; a drag in the middle of it stops it.
  stage.WaitUntil([] { return Part(0).Shown() > 0.1f; }, 3);
  // Lifted on the slant, the slant's rail and then the curve's run back.
  Trace(0, (SlantBegins() + BottomBegins()) / 2);
  EXPECT_FALSE(Game().IsGuiding());
  EXPECT_EQ(Game().writeIndex, 1);
  EXPECT_GT(Part(1).Shown(), 0.2f);
  stage.WaitUntil([] { return Game().writeIndex == 0 && !Part(0).IsBusy() && Part(0).Shown() == 0; }, 3);
  EXPECT_EQ(Part(1).Shown(), 0);
  EXPECT_FALSE(Part(0).completed);

  // Lifted while the curve finishes itself, the curve runs back too.
  Trace(0, SlantBegins() - 0.01f, false);
  stage.WaitUntil([] { return Part(0).completed; }, 1);
  player.Lift();
  stage.WaitUntil([] { return !Part(0).IsBusy() && Part(0).Shown() == 0; }, 3);
  EXPECT_EQ(Game().writeIndex, 0);
  EXPECT_TRUE(Game().IsGuiding());

  // Lifted while the slant finishes itself, the slant counts, and the bottom line begins with a new press.
  Trace(0, BottomBegins(), false);
  stage.WaitUntil([] { return Part(1).completed; }, 1);
  player.Lift();
  stage.WaitUntil([] { return Game().writeIndex == 2; }, 1);
  stage.Wait(0.5f);
  EXPECT_EQ(Part(0).Shown(), 1);
  EXPECT_EQ(Part(1).Shown(), 1);
  stage.Shot("write2-laying");
  // The finger stays down at the end until the line has finished itself.
  Trace(BottomBegins(), 1, false);
  stage.WaitUntil([] { return Game().stepIndex == Num2Manager::kTrain; }, 1);
  player.Lift();
  EXPECT_EQ(Part(2).Shown(), 1);
  // A little engine tries the new line before the train comes.
  EXPECT_TRUE(Game().showLocomotives);
  stage.Wait(2);
  EXPECT_TRUE(Named<Armature>("area1/locomotives/hct").IsPlaying());
  stage.Shot("write2-little-engine");
}

// The whole game at both sizes of screen: the little engine, the train at the station, the ride to the
// cards, and the carriages coupling on before the train leaves for the reward.
class Digit2Screens : public Digit2, public ::testing::WithParamInterface<Vec2> {
 protected:
  Digit2Screens() : Digit2(GetParam()) {}
};

TEST_P(Digit2Screens, TheWholeGameEndsWithTheTrainLeavingForTheReward) {
  const std::string size = fmt::format("{}x{}", GetParam().x, GetParam().y);
  WaitForPlay();
  PlayDigit2(player, stage);
  EXPECT_EQ(Named("number")->Parent(), Named("train"));
  stage.Shot("write2-aboard-" + size);
  stage.WaitUntil([] { return !SceneObject::Find("area1"); }, 10);
  stage.Wait(1.6f);
  EXPECT_THAT(Named("train")->Position(), IsNear(Vec3(2, -2.925f, 0)));
  stage.Shot("write2-cards-" + size);
  CountTheCards(player, stage);
  stage.Shot("write2-counted-" + size);
  // Both carriages roll up behind the train and are coupled on; then the train leaves.
  const auto coupled = [] {
    int carriages = 0;
    for (const ObjectRef& child : Named("train")->Children()) carriages += child->name == "item";
    return carriages;
  };
  stage.WaitUntil([&] { return coupled() == 2; }, 15);
  stage.Shot("write2-coupled-" + size);
  player.WaitForScene("Write_Loading");
  EXPECT_TRUE(Write_Loading::curGameName == "Write_Ping" || Write_Loading::curGameName == "Write_Ping1");
  EXPECT_EQ(Write_Pin::NumIndex, kDigit - 1);
}

INSTANTIATE_TEST_SUITE_P(Sizes, Digit2Screens, ::testing::Values(Vec2(1664, 768), Vec2(1024, 768)),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

}  // namespace
}  // namespace starpath
