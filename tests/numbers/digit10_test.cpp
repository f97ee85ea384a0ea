/*
 * Plays the Write_10 scene through simulated touches and checks the manager's state, the fill of
 * its four parts and the riders that move with them. The fixture loads the scene; play can begin
 * once isTeaching turns false, so the tests wait for that before tracing. Parts are taken in
 * order, alternating between the two strokes, and the last one sets playNextArea, which leads to
 * the cards in area2. The parameterised test repeats the whole game at two screen sizes, down to
 * the reward scene.
 */
#include "core/app/write_loading.h"
#include "engine/render/camera.h"
#include "engine/tween/path.h"
#include "numbers/digit10/num10_manager.h"
#include "numbers/frame/card_manager.h"
#include "numbers/rewards/reward_scene.h"
#include "support/digit_play.h"
#include "support/digit_tracer.h"
#include "support/player.h"

namespace starpath {
namespace {

using ::testing::HasSubstr;

constexpr int kNumber = 10;
constexpr int kOne = 1, kZero = 2;  // The strokes.

class Digit10 : public ::testing::Test {
 protected:
  // The placeholder Write_Loading scene is registered first, so the jump at the end of the game
  // has something to load.
  explicit Digit10(Vec2 screen = Stage::DefaultScreen()) : stage(screen) {
    stage.AddAsset("Scenes/Write_Loading.json", R"({"objects": [{"name": "loading"}]})");
    stage.Load("Write_10");
    stage.Step();
  }

  static Num10Manager& Game() { return Named<Num10Manager>("manager"); }
  static WritePath& Part(int index) { return *Game().partList.at(static_cast<size_t>(index)); }
  // Paths count from 0 but strokes from 1: path 0 belongs to kOne, and any other value gives the
  // zero's path.
  static Vec3 PathStart(int path) {
    return Named(path == 0 ? "area1/paths/one" : "area1/paths/zero")->Get<NodePath>()->nodes.front();
  }
  // Depth is dropped, so a rider drawn at another z than its path still measures 0 at the start.
  static float FromStart(const ObjectRef& rider, int path) {
    return glm::distance(Vec2(rider->Position()), Vec2(PathStart(path)));
  }
  static std::string Spoken() { return Named<AudioSource>("AudioDub").Clip()->Path(); }

  void WaitForPlay() {
    stage.WaitUntil([] { return !Game().isTeaching; });
  }
  // Time grows with the distance, which keeps the finger's pace the same for short and full
  // traces: half the zero takes 3.2 * 0.5 = 1.6 seconds. With lift false the finger stays down,
  // and the caller has to lift it.
  void Trace(int stroke, float to, bool lift = true) {
    const float seconds = (stroke == kOne ? 1.4f : 3.2f) * to;
    digit_tracer::Follow(player, stage, kNumber,
                         {.stroke = stroke, .to = to, .seconds = seconds, .lift = lift});
  }
  // The index alone is not enough: it can already equal the part while the run back is still going
  // on.
  void WaitFor(int part) {
    stage.WaitUntil([part] { return Game().writeIndex == part && !Game().reseting; }, 10);
  }
  // Moves without lifting, so the run back is caused by leaving the stroke and not by the end of
  // the touch.
  void Stray() { player.MoveTo(Camera::Main()->ToScreen({-3.2f, 2.8f, 0}), 0.1f); }

  Stage stage;
  Player player{stage};
};

TEST_F(Digit10, TheNumberWritesItselfThenTheFirstCloudWaitsAtTheStar) {
  stage.WaitUntil([] { return Named<Image>("stroke1").FillAmount() > 0.5f; });
  stage.Shot("write10-teaching");
  player.Press(digit_tracer::ScreenAt(kNumber, kOne, 0));
  EXPECT_FALSE(Game().isTouched);  // Not while the number writes itself.
  player.Lift();
  WaitForPlay();
  EXPECT_EQ(Game().partList.size(), 4u);
  EXPECT_EQ(Game().moveItem, Named("area1/cloudMove"));
  stage.Wait(0.4f);
  EXPECT_THAT(Named("area1/cloudMove")->LocalScale(), IsNear(Vec3(1)));
  // A rider not yet in use is scaled to nothing in x and y, so it is found by name but can't be
  // seen.
  for (const char* resting : {"area1/cloudMove2", "area1/brush", "area1/brush2"})
    EXPECT_EQ(Named(resting)->LocalScale(), Vec3(0, 0, 1)) << resting;
  EXPECT_THAT(Spoken(), HasSubstr("num10/num10_dub1"));
  stage.Shot("write10-sky");
}

// Each part in turn: begun on the other stroke it does nothing; lifted or strayed from half way it runs
// back alone with its rider; then traced whole and lifted at once, it counts and hands over to the next.
TEST_F(Digit10, EachPartRunsBackAloneWithItsRiderAndCanThenBeFinished) {
  struct Round {
    int stroke;
    const char* rider;
    bool stray;
    const char* shot;
  };
  // The row number is the part's index in partList, so the rows must keep the game's order.
  const Round rounds[] = {{kOne, "area1/cloudMove", false, "write10-cloud-one"},
                          {kZero, "area1/cloudMove2", true, "write10-cloud-zero"},
                          {kOne, "area1/brush", true, "write10-brush-one"},
                          {kZero, "area1/brush2", false, "write10-brush-zero"}};
  WaitForPlay();
  for (int part = 0; part < 4; ++part) {
    SCOPED_TRACE(part);
    const Round& round = rounds[part];
    const int path = round.stroke == kOne ? 0 : 1;
    const ObjectRef rider = Named(round.rider);
    stage.Wait(0.4f);
    EXPECT_EQ(Game().moveItem, rider);
    // Compares two truths: the second line must be the one spoken at part 3, and must not be at
    // parts 0 to 2.
    EXPECT_EQ(Spoken().find("num10_dub2") != std::string::npos, part == 3);

    // The finger is kept down so that isTouched is read during the touch; after a lift, false
    // would prove nothing.
    Trace(round.stroke == kOne ? kZero : kOne, 0.5f, false);  // The other stroke.
    EXPECT_FALSE(Game().isTouched);
    player.Lift();

    Trace(round.stroke, 0.5f, false);
    EXPECT_GT(Part(part).Shown(), 0.3f);
    EXPECT_GT(FromStart(rider, path), 1);
    stage.Shot(round.shot);
    if (round.stray) {
      Stray();
    } else {
      player.Lift();
    }
    WaitFor(part);
    EXPECT_EQ(Part(part).Shown(), 0);
    EXPECT_LT(FromStart(rider, path), 0.1f);
    // Running one part back must leave the finished ones full.
    for (int before = 0; before < part; ++before) EXPECT_EQ(Part(before).Shown(), 1) << before;
    if (round.stray) {
      // Still down, the finger comes back onto the stroke: the part fills from there once it has emptied.
      player.MoveTo(digit_tracer::ScreenAt(kNumber, round.stroke, 0.3f), 0.2f);
      stage.Wait(0.2f);
      EXPECT_GT(Part(part).Shown(), 0.15f);
      player.Lift();
      WaitFor(part);
    }

    Trace(round.stroke, 1);  // Lifted at the very end, while the part fills itself: it counts.
    // Either sign will do, since the last part is followed by playNextArea and not by another part
    // to trace.
    stage.WaitUntil([part] { return Game().writeIndex > part || Game().playNextArea; }, 2);
    EXPECT_EQ(Part(part).Shown(), 1);
  }
  ASSERT_TRUE(Game().playNextArea);
  player.Press(digit_tracer::ScreenAt(kNumber, kOne, 0));  // Refused from now on.
  EXPECT_FALSE(Game().isTouched);
  player.Lift();
  stage.WaitUntil([] { return Spoken().find("num10_dub3") != std::string::npos; }, 2);
  const float closing = Named<AudioSource>("AudioDub").Clip()->Length();
  // WaitUntil gives back the time it waited, so this checks that the cards don't cut the closing
  // line short.
  EXPECT_GE(stage.WaitUntil([] { return Named("area2")->IsActive(); }, 10), closing);
  stage.Shot("write10-done");
}

TEST_F(Digit10, TheCloudShowsTheWayAndAPressInTheMiddleOfItStillWrites) {
  WaitForPlay();
  const ObjectRef cloud = Named("area1/cloudMove");
  stage.WaitUntil([] { return Part(0).Shown() > 0.12f; }, 4);
  EXPECT_TRUE(Game().IsGuiding());
  EXPECT_GT(FromStart(cloud, 0), 0.3f);
  Trace(kOne, 1);
  WaitFor(1);
  EXPECT_EQ(Part(0).Shown(), 1);
}

TEST_F(Digit10, OnlyTheDefaultLayerIsLookedAt) {
  WaitForPlay();
  Named("area1/start1")->layer = "MovePath";
  Trace(kOne, 0.5f, false);
  EXPECT_FALSE(Game().isTouched);
  EXPECT_EQ(Part(0).Shown(), 0);
  player.Lift();
  // The same trace succeeds once the layer is restored, which shows that the layer alone caused
  // the refusal.
  Named("area1/start1")->layer = "Default";
  Trace(kOne, 0.5f, false);
  EXPECT_TRUE(Game().isTouched);
}

class Digit10Screens : public Digit10, public ::testing::WithParamInterface<Vec2> {
 protected:
  Digit10Screens() : Digit10(GetParam()) {}
  // The size goes into the name, as in write10-play-1664x768, so the two runs don't overwrite each
  // other's pictures.
  void Shot(const std::string& name) {
    stage.Shot(fmt::format("{}-{}x{}", name, GetParam().x, GetParam().y));
  }
};

TEST_P(Digit10Screens, TheWholeGameThenTenCardsAndOffToTheReward) {
  WaitForPlay();
  Shot("write10-play");
  PlayDigit10(player, stage);
  stage.WaitUntil([] { return !SceneObject::Find("area1"); }, 10);
  EXPECT_EQ(Named("area2")->ChildCount(), kNumber);
  Shot("write10-cards");
  // The first few by hand, to see what they hide; the rest as a child counts them.
  CountTheCards(player, stage, 3);
  stage.Wait(1.2f);
  Shot("write10-cards-open");
  CountTheCards(player, stage);
  player.WaitForScene("Write_Loading");
  // The reward's index counts from 0, so number 10 is stored as 9, whichever of the two reward
  // scenes comes next.
  EXPECT_EQ(Write_Pin::NumIndex, kNumber - 1);
  EXPECT_EQ(Write_Pin_1::NumIndex, kNumber - 1);
}

INSTANTIATE_TEST_SUITE_P(Sizes, Digit10Screens, ::testing::Values(Vec2(1664, 768), Vec2(1024, 768)),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

}  // namespace
}  // namespace starpath
