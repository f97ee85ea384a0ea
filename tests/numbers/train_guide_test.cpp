/*
 * Plays the train guide, a prefab laid over a running scene in which vegetables are tapped into
 * carriages to add two numbers. Open writes the numbers and the type into EnglishHelper's static
 * fields, hides the game's back button and silences the music before it instantiates the prefab.
 * The tests then follow the guide by its gameStatus, the objects it moves and the log. When it
 * goes without loading another scene, whether finished, closed or refused, the back button and the
 * music must be on again.
 */
#include "numbers/guides/train_guide.h"

#include "core/ui/game_back_behaviour.h"
#include "core/ui/game_manager.h"
#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "menu/router/english_helper.h"
#include "support/player.h"

namespace starpath {
namespace {

using Status = Guide2::GameStatus;

// The formula's bubbles come to rest at this height. The wait for bubbleNum3 compares it exactly,
// so a nearly equal value would never end that wait.
constexpr float kLineY = 2.52f;

// A scene with music under the guide, which the math-guide button silences before it opens one.
class TrainGuide : public PlayTest {
 protected:
  TrainGuide() {
    stage.AddAsset("Scenes/Scene_koujue_add.json", R"({"objects": [{"name": "rhymeAdd"}]})");
    stage.AddAsset("Scenes/Scene_koujue_sub.json", R"({"objects": [{"name": "rhymeSub"}]})");
    // The door's box reaches under the points that the first test probes, so a guide that let
    // touches through would be found out there.
    stage.Set(R"({"name": "music", "components": [{"class": "AudioSource"}]},
                 {"name": "door", "components": [{"class": "BoxCollider", "size": [20, 10]}]})");
    GameManager::Instance().ShowBtnBack();
    stage.Step();
  }

  // Numbers that the guide refuses may leave the returned reference empty, so Guide() may follow
  // only numbers that it accepts.
  ObjectRef Open(int num1, int num2, int type = 0) {
    EnglishHelper::GuideType = type;
    EnglishHelper::GuideNum1 = num1;
    EnglishHelper::GuideNum2 = num2;
    // As the math-guide button leaves the scene.
    GameManager::Instance().HideBtnBack();
    Named<AudioSource>("music").SetEnabled(false);
    guide = Instantiate("Prefabs/guide/mathguide2");
    stage.Step();
    return guide;
  }
  Guide2& Guide() const { return *guide->Get<Guide2>(); }
  ObjectRef Vegetable(const std::string& kind, int index) const { return guide->Child(kind)->ChildAt(index); }
  // Waits for exactly this status and not for a later one, so a test has to ask for them in the
  // order in which the guide passes through them.
  void WaitFor(Status status) {
    stage.WaitUntil([&] { return Guide().gameStatus == status; });
  }
  static bool BackButtonShows() { return Named("btnGameBack")->IsActive(); }
  static bool MusicOn() { return Named<AudioSource>("music").IsEnabled(); }

  ObjectRef guide;
};

TEST_F(TrainGuide, PlaysThreePlusTwoByTouchesToTheEnd) {
  Open(3, 2);
  stage.Wait(2);
  stage.Shot("train-guide-arriving");
  WaitFor(Status::CanClickCarriage1);
  stage.WaitUntil([&] { return Named("hint")->IsActive() && Named("hint")->LocalScale().x == 1; });
  const std::string first = Guide().vegetable1Name, second = Guide().vegetable2Name;
  stage.Shot("train-guide-waiting");
  // Nothing of the scene below is under the child's finger.
  for (const Vec2& point : {Vec2(0), Vec2(-7, 3), Vec2(7, -3)})
    EXPECT_TRUE(Physics::ColliderAt(point)->Object()->IsWithin(guide)) << point.x;

  // The other kind does not count yet.
  player.Tap(Vegetable(second, 0));
  // A tap that counted would have a second to carry the vegetable off its place in the heap.
  stage.Wait(1);
  EXPECT_THAT(Vegetable(second, 0)->Position(), IsNear(guide->Child(second)->ToWorld({-1, 0, 0}), 0.2f));

  // Quick taps fly together; the number shows only when the last has landed.
  const std::vector<ObjectRef> tapped{Vegetable(first, 0), Vegetable(first, 1), Vegetable(first, 2)};
  for (const ObjectRef& vegetable : tapped) player.Tap(vegetable);
  EXPECT_EQ(Guide().gameStatus, Status::CanClickCarriage1);
  WaitFor(Status::ShowNum1);
  player.Tap(Vegetable(second, 0));  // While the number rises.
  WaitFor(Status::CanClickCarriage2);
  // Three landings but one line: the sum is settled by the last vegetable and not by each.
  EXPECT_EQ(stage.log.Count("clickIndex1=3,num1=3"), 1);
  EXPECT_THAT(Named("bubbleNum1")->Position(), IsNear(Vec3(-3, kLineY, 0)));
  for (const ObjectRef& vegetable : tapped)
    EXPECT_TRUE(vegetable->IsWithin(Named("carriage1"))) << vegetable->name;
  // The tap made while the number rose must be lost, not saved up until the second carriage opens.
  EXPECT_FALSE(Vegetable(second, 0)->IsWithin(Named("carriage2")));
  stage.Shot("train-guide-first-number");

  const std::vector<ObjectRef> second2{Vegetable(second, 0), Vegetable(second, 1)};
  for (const ObjectRef& vegetable : second2) player.Tap(vegetable);
  WaitFor(Status::Complete);
  stage.WaitUntil([] { return Named("bubbleNum3")->Position().y == kLineY; });
  EXPECT_THAT(Named("bubbleOperator")->Position(), IsNear(Vec3(-1.5f, kLineY, 0)));
  EXPECT_THAT(Named("bubbleEqual")->Position(), IsNear(Vec3(1.5f, kLineY, 0)));
  stage.Shot("train-guide-formula");

  EXPECT_FALSE(BackButtonShows());
  stage.WaitUntil([&] { return !guide; });
  EXPECT_TRUE(BackButtonShows());
  EXPECT_TRUE(MusicOn());
  EXPECT_TRUE(Named("music"));
}

TEST_F(TrainGuide, TheTwoHeapsAreAlwaysDifferentKindsShowingTheirNumbers) {
  for (int showing = 0; showing < 12; ++showing) {
    // The first number runs from 1 to 9 and begins again; the second fills up to 9 but is at least
    // 1. So the first showing is 1 and 8, and the ninth is 9 and 1.
    const int num1 = 1 + showing % 9, num2 = std::max(1, 9 - num1);
    Open(num1, num2);
    const std::string first = Guide().vegetable1Name, second = Guide().vegetable2Name;
    EXPECT_NE(first, second);
    EXPECT_FLOAT_EQ(guide->Child(first)->Position().x, -2.74f);
    EXPECT_FLOAT_EQ(guide->Child(second)->Position().x, 2.74f);
    for (const auto& [kind, count] : {std::pair(first, num1), std::pair(second, num2)}) {
      int shown = 0;
      // A heap holds more vegetables than it shows, so the active ones are counted and not the
      // children.
      for (const ObjectRef& vegetable : guide->Child(kind)->Children()) shown += vegetable->IsActive();
      EXPECT_EQ(shown, count) << kind;
    }
    guide->Destroy();
    stage.Step();
  }
}

struct Closing {
  bool kouJue;
  int type;
  const char* scene;  // Empty: the scene under the guide stays.
};

class TrainGuideCloses : public TrainGuide, public ::testing::WithParamInterface<Closing> {};

TEST_P(TrainGuideCloses, ThroughItsBackButtonAtAnyTime) {
  const Closing closing = GetParam();
  Open(4, 3);
  // These come after Open, which sets GuideType itself. The last case opens with type 0 and must
  // still lead to the subtraction scene, so the type counts as it stands at closing.
  EnglishHelper::IsKouJue = closing.kouJue;
  EnglishHelper::GuideType = closing.type;
  const std::string sceneBefore = Scenes::ActiveName();
  WaitFor(Status::CanClickCarriage1);
  // This leaves a vegetable in flight when the back button is tapped.
  player.Tap(Vegetable(Guide().vegetable1Name, 0));
  player.Tap("btnGuideBack");
  stage.Step(2);
  if (*closing.scene) {
    EXPECT_EQ(Scenes::ActiveName(), closing.scene);
    EXPECT_FALSE(BackButtonShows());
  } else {
    EXPECT_EQ(Scenes::ActiveName(), sceneBefore);
    EXPECT_FALSE(guide);
    EXPECT_TRUE(BackButtonShows());
    EXPECT_TRUE(MusicOn());
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, TrainGuideCloses,
                         ::testing::Values(Closing{false, 0, ""}, Closing{true, 0, "Scene_koujue_add"},
                                           Closing{true, 1, "Scene_koujue_sub"}));

class TrainGuideRefuses : public TrainGuide, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(TrainGuideRefuses, NumbersItCannotShowAndGivesTheSceneBack) {
  const auto [num1, num2] = GetParam();
  Open(num1, num2);
  stage.Step();
  EXPECT_EQ(stage.log.TakeErrors("cannot show"), 1);
  EXPECT_FALSE(guide);
  EXPECT_TRUE(BackButtonShows());
  EXPECT_TRUE(MusicOn());
}

// Zero on either side, a number above 9, a total above 10 and a negative number. 6 and 5 could
// each be shown but make 11, while 9 and 1, which make 10, are accepted above.
INSTANTIATE_TEST_SUITE_P(Cases, TrainGuideRefuses,
                         ::testing::Values(std::pair(0, 3), std::pair(3, 0), std::pair(10, 1),
                                           std::pair(6, 5), std::pair(-1, 2)));

}  // namespace
}  // namespace starpath
