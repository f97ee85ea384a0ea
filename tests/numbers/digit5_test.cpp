#include "core/app/write_loading.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "numbers/digit5/num5_manager.h"
#include "numbers/frame/card_manager.h"
#include "numbers/rewards/reward_scene.h"
#include "support/digit_play.h"
#include "support/digit_tracer.h"
#include "support/player.h"

namespace starpath {
namespace {

using ::testing::HasSubstr;

constexpr int kDigit = 5;
constexpr int kFirst = 1, kBar = 2;  // The strokes.
constexpr float kFirstSeconds = 3.5f, kBarSeconds = 1.2f;

// A stage of the game: sowing or harvesting one of the strokes, and where the tool rests meanwhile.
struct Stage5 {
  int step;
  int stroke;
  Vec3 home;
  Vec3 away;  // Off the stroke, from half way along it, without passing any more of it.
};

void PrintTo(const Stage5& s, std::ostream* out) {
  *out << "step " << s.step << " stroke " << s.stroke;
}

class Digit5 : public ::testing::Test {
 protected:
  explicit Digit5(Vec2 screen = Stage::DefaultScreen()) : stage(screen) {
    stage.AddAsset("Scenes/Write_Loading.json", R"({"objects": [{"name": "loading"}]})");
    stage.Load("Write_5");
    stage.Step();
  }

  static Num5Manager& Game() { return Named<Num5Manager>("manager"); }
  static std::vector<Ref<Num5Wheat>> Plants(int stroke) {
    std::vector<Ref<Num5Wheat>> plants;
    for (const ObjectRef& plant : Named("strokes" + std::to_string(stroke))->Children()) {
      plants.push_back(plant->Get<Num5Wheat>());
    }
    return plants;
  }
  static int Reached(int stroke) {
    int reached = 0;
    for (const Ref<Num5Wheat>& plant : Plants(stroke)) reached += plant->itemStatus;
    return reached;
  }
  static ObjectRef Tool() { return Game().moveItem; }
  static bool On(std::string_view collider) { return Named(collider)->Get<Collider>()->IsEnabled(); }
  static std::string Spoken() { return Named<AudioSource>("AudioDub").Clip()->Path(); }

  void WaitForPlay() {
    stage.WaitUntil([] { return !Game().isTeaching; });
  }
  // Waits until the stroke is in hand and ready for a press.
  void WaitFor(int step, int stroke) {
    stage.WaitUntil(
        [=] { return Game().stepIndex == step && Game().strokesNum == stroke && !Game().reseting; }, 10);
  }
  void Trace(int stroke, float to = 1, bool lift = true) {
    const float seconds = (stroke == kFirst ? kFirstSeconds : kBarSeconds) * to;
    digit_tracer::Follow(player, stage, kDigit,
                         {.stroke = stroke, .to = to, .seconds = seconds, .lift = lift});
  }
  // Writes strokes until the one of `target` is in hand.
  void PlayUntil(const Stage5& target) {
    for (int step = 1; step <= 2; ++step) {
      for (int stroke = 1; stroke <= 2; ++stroke) {
        WaitFor(step, stroke);
        if (step == target.step && stroke == target.stroke) return;
        Trace(stroke);
      }
    }
  }

  Stage stage;
  Player player{stage};
};

TEST_F(Digit5, TheDigitWritesItselfThenTheFurrowWaitsForTheSeedBag) {
  stage.WaitUntil([] { return Named<Image>("stroke1").FillAmount() > 0.5f; });
  stage.Shot("write5-teaching");
  player.Press(digit_tracer::ScreenAt(kDigit, kFirst, 0));
  EXPECT_FALSE(Game().isTouched);  // Not while the digit writes itself.
  player.Lift();
  WaitForPlay();
  EXPECT_EQ(Game().stepIndex, 1);
  EXPECT_EQ(Game().strokesNum, 1);
  EXPECT_TRUE(On("start1") && On("collider1"));
  EXPECT_FALSE(On("start2") || On("collider2"));
  EXPECT_EQ(Tool(), Named("area1/moveItem1"));
  EXPECT_THAT(Spoken(), HasSubstr("num5/num5_dub1"));
  EXPECT_EQ(Reached(kFirst) + Reached(kBar), 0);
  stage.Shot("write5-field");
}

// In every stage a lift half way sends the tool home and puts back the wheat of the attempt; the stage can
// then be finished, and leaves all its wheat grown or cut.
class Digit5Stages : public Digit5, public ::testing::WithParamInterface<Stage5> {};

TEST_P(Digit5Stages, LiftingHalfWayPutsTheWheatBackAndTheStrokeCanStillBeDone) {
  const Stage5 at = GetParam();
  WaitForPlay();
  PlayUntil(at);
  const bool harvest = at.step == 2;
  if (harvest) stage.Wait(0.6f);  // The harvester comes.
  EXPECT_EQ(Game().scaleZero, harvest);
  EXPECT_EQ(Reached(at.stroke), 0);  // Sown or not, every plant of the stroke is ready for this stage.
  if (harvest && at.stroke == kFirst) {
    EXPECT_EQ(Reached(kBar), static_cast<int>(Plants(kBar).size()));  // The bar's wheat waits for its turn.
  }

  Trace(at.stroke, 0.5f, false);
  const int reached = Reached(at.stroke);
  EXPECT_GT(reached, 1);
  EXPECT_GE(Game().TriggerIndex(), reached - 1);
  EXPECT_GT(glm::distance(Tool()->Position(), at.home), 0.8f);
  EXPECT_FALSE(Game().IsGuiding());
  stage.Shot(fmt::format("write5-step{}-stroke{}", at.step, at.stroke));

  // Wandering off with the finger still down leaves everything where it is.
  const Vec3 toolBefore = Tool()->Position();
  player.MoveTo(Camera::Main()->ToScreen(at.away), 0.2f);
  EXPECT_THAT(Tool()->Position(), IsNear(toolBefore));
  EXPECT_EQ(Reached(at.stroke), reached);

  player.Lift();
  EXPECT_TRUE(Game().reseting);
  WaitFor(at.step, at.stroke);
  stage.Wait(1);
  EXPECT_EQ(Game().nodeIndex, 0);
  EXPECT_EQ(Game().TriggerIndex(), -1);
  EXPECT_EQ(Reached(at.stroke), 0);
  EXPECT_THAT(Tool()->Position(), IsNear(at.home, 0.01f));
  for (const Ref<Num5Wheat>& plant : Plants(at.stroke)) {
    if (harvest) {
      EXPECT_THAT(plant->Object()->LocalScale(), IsNear(Vec3(1)));
    } else {
      EXPECT_NE(plant->armature->LastAnimationName(), "2");  // None stands grown.
    }
  }

  Trace(at.stroke);
  EXPECT_EQ(Reached(at.stroke), static_cast<int>(Plants(at.stroke).size()));
  stage.Wait(0.7f);
  for (const Ref<Num5Wheat>& plant : Plants(at.stroke)) {
    if (harvest) {
      EXPECT_EQ(plant->Object()->LocalScale(), Vec3(0));
    } else {
      EXPECT_EQ(plant->armature->LastAnimationName(), "2");
    }
  }
  EXPECT_TRUE(Game().playNextArea || Game().strokesNum != at.stroke);
}

INSTANTIATE_TEST_SUITE_P(All, Digit5Stages,
                         ::testing::Values(Stage5{1, kFirst, {0.05f, 2.42f, 1}, {4.2f, 3.2f, 0}},
                                           Stage5{1, kBar, {0.05f, 2.42f, 1}, {0.35f, 3.5f, 0}},
                                           Stage5{2, kFirst, {-0.53f, 2.14f, 1}, {4.2f, 3.2f, 0}},
                                           Stage5{2, kBar, {-0.53f, 1.72f, 1}, {0.35f, 3.5f, 0}}),
                         [](const auto& info) {
                           return fmt::format("Step{}Stroke{}", info.param.step, info.param.stroke);
                         });

TEST_F(Digit5, TheToolTakesOneNodeAtATimeAndWaitsForAFingerThatRushesAhead) {
  WaitForPlay();
  player.Press(digit_tracer::ScreenAt(kDigit, kFirst, 0));
  // In one frame far down the upright: the guide is there, the tool has not moved on.
  player.MoveTo(digit_tracer::ScreenAt(kDigit, kFirst, 0.2f), 0.01f);
  stage.Step();
  EXPECT_LE(Game().nodeIndex, 1);
  const Vec3 stuck = Tool()->Position();
  stage.Wait(0.3f);
  EXPECT_THAT(Tool()->Position(), IsNear(stuck));
  // Back near the start, it goes on, no more than one node a frame.
  player.MoveTo(digit_tracer::ScreenAt(kDigit, kFirst, 0.02f), 0.1f);
  digit_tracer::Follow(player, stage, kDigit,
                       {.stroke = kFirst,
                        .from = 0.02f,
                        .to = 0.3f,
                        .seconds = 0.2f,
                        .press = false,
                        .lift = false,
                        .wobble = false});
  const int before = Game().nodeIndex;
  EXPECT_GT(before, 1);
  stage.Step();
  EXPECT_LE(Game().nodeIndex, before + 1);
  player.Lift();
}

TEST_F(Digit5, LeftAloneTheBagShowsTheWayAndAPressInTheMiddleOfItStillSows) {
  WaitForPlay();
  const Vec3 home = Tool()->Position();
  // It sows the first plants, goes home and takes them back, again and again.
  stage.WaitUntil([] { return Reached(kFirst) > 0; }, 3);
  EXPECT_TRUE(Game().IsGuiding());
  stage.WaitUntil([] { return Game().nodeIndex >= 7; }, 2);
  EXPECT_GT(glm::distance(Tool()->Position(), home), 1);
  stage.WaitUntil([] { return Reached(kFirst) == 0 && Game().nodeIndex == 0; }, 3);
  stage.WaitUntil([] { return Game().nodeIndex == 3; }, 4);  // And shows it again.

  // Pressed in the middle of the showing, the child takes over where it is.
  Trace(kFirst, 0.3f, false);
  EXPECT_FALSE(Game().IsGuiding());
  digit_tracer::Follow(player, stage, kDigit,
                       {.stroke = kFirst, .from = 0.3f, .seconds = kFirstSeconds * 0.7f, .press = false});
  EXPECT_EQ(Reached(kFirst), static_cast<int>(Plants(kFirst).size()));
  WaitFor(1, kBar);
  EXPECT_TRUE(On("start2") && On("collider2"));
  EXPECT_FALSE(On("start1") || On("collider1"));
}

TEST_F(Digit5, AfterTheHarvestTheFingerIsRefusedAndTheClosingWordsPlayOut) {
  WaitForPlay();
  PlayUntil({2, kBar, {}, {}});
  EXPECT_THAT(Spoken(), HasSubstr("num5/num5_dub2"));
  EXPECT_EQ(Tool(), Named("area1/moveItem2"));
  EXPECT_FALSE(SceneObject::Find("area1/moveItem1"));
  Trace(kBar);
  ASSERT_TRUE(Game().playNextArea);
  EXPECT_EQ(Game().stepIndex, 3);
  stage.Step();
  player.Press(digit_tracer::ScreenAt(kDigit, kFirst, 0));
  EXPECT_FALSE(Game().isTouched);
  player.Lift();
  EXPECT_THAT(Spoken(), HasSubstr("num5/num5_dub3"));
  stage.Shot("write5-harvested");
  const float closing = Named<AudioSource>("AudioDub").Clip()->Length();
  const float untilTheCards = stage.WaitUntil([] { return Named("area2")->IsActive(); }, 10);
  EXPECT_GE(untilTheCards, closing);
}

class Digit5Screens : public Digit5, public ::testing::WithParamInterface<Vec2> {
 protected:
  Digit5Screens() : Digit5(GetParam()) {}
  void Shot(const std::string& name) {
    stage.Shot(fmt::format("{}-{}x{}", name, GetParam().x, GetParam().y));
  }
};

TEST_P(Digit5Screens, TheWholeGameThenFiveCardsAndOffToTheReward) {
  WaitForPlay();
  Shot("write5-start");
  PlayDigit5(player, stage);
  stage.WaitUntil([] { return !SceneObject::Find("area1"); }, 10);
  EXPECT_EQ(Named("area2")->ChildCount(), kDigit);
  Shot("write5-cards");
  // All but the last card by hand, to see what they hid; the last one ends the count.
  CountTheCards(player, stage, kDigit - 1);
  stage.Wait(1);
  Shot("write5-cards-open");
  CountTheCards(player, stage);
  player.WaitForScene("Write_Loading");
  EXPECT_EQ(Write_Pin::NumIndex, kDigit - 1);
  EXPECT_EQ(Write_Pin_1::NumIndex, kDigit - 1);
}

INSTANTIATE_TEST_SUITE_P(Sizes, Digit5Screens, ::testing::Values(Vec2(1664, 768), Vec2(1024, 768)),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

}  // namespace
}  // namespace starpath
