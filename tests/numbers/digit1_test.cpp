#include "core/app/write_loading.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "menu/router/english_helper.h"
#include "net/stores/module_progress_service.h"
#include "net/stores/progress_service.h"
#include "numbers/digit1/num1_manager.h"
#include "numbers/frame/card_manager.h"
#include "numbers/rewards/reward_scene.h"
#include "support/player.h"

namespace starpath {
namespace {

using Status = Num1Manager::PlayStatus;

// The stroke on the cake runs down x = 0 between these heights, in world units.
constexpr float kTop = 1.7f, kBottom = -1.3f;
constexpr float kEnd = -1.6f;  // Below the stroke, where the piping ends.

class Digit1 : public PlayTest {
 protected:
  Digit1() {
    stage.AddAsset("Scenes/Write_Loading.json", R"({"objects": [{"name": "loading"}]})");
    stage.Load("Write_1");
    stage.Step();
  }

  static Num1Manager& Game() { return Named<Num1Manager>("manager"); }
  static WritePath& Stroke() { return Named<WritePath>("imgPath"); }
  static Vec2 At(float y) { return Camera::Main()->ToScreen({0, y, 0}); }

  void WaitForPlay() {
    stage.WaitUntil([] { return !Game().isTeaching; });
  }
  // Down the stroke from its top to `y`, as a child's finger goes.
  void Trace(float to, float seconds = 1.2f) {
    player.Press(At(kTop + 0.1f));
    player.MoveTo(At(to), seconds);
  }
  void FinishStroke() {
    Trace(kBottom - 0.1f);
    stage.WaitUntil([] { return Game().playStatus == Status::CompleteDraw; });
    player.Lift();
  }
  static int DotsShown() {
    int shown = 0;
    for (const ObjectRef& dot : Named("creams")->Children()) shown += dot->Get<Num1Cream>()->itemStatus;
    return shown;
  }
  static float BagY() { return Named("cream")->Position().y; }
};

TEST_F(Digit1, TheDigitWritesItselfAndTheCakeAppears) {
  stage.WaitUntil([] { return Named<Image>("stroke1").FillAmount() > 0.5f; });
  stage.Shot("write1-teaching");
  EXPECT_TRUE(Game().isTeaching);
  WaitForPlay();
  EXPECT_FALSE(SceneObject::Find("teaching"));
  EXPECT_EQ(Game().playStatus, Status::DrawNum);
  EXPECT_EQ(Named("area1")->LocalScale(), Vec3(1));
  stage.Shot("write1-cake");
  EXPECT_TRUE(player.CanTouch("btnReturnMain"));
}

TEST_F(Digit1, LiftingEarlyUndoesTheStrokeAndTheChildCanTryAgain) {
  WaitForPlay();
  // Begun in the middle, the stroke draws nothing.
  player.Press(At(0));
  player.MoveTo(At(kBottom), 0.5f);
  EXPECT_EQ(Stroke().fillAmount, 0);
  player.Lift();

  Trace(0.2f);
  EXPECT_GT(Stroke().Shown(), 0.4f);
  stage.Shot("write1-tracing");
  player.Lift();
  stage.WaitUntil([] { return Stroke().Shown() == 0; }, 2);
  EXPECT_EQ(Game().playStatus, Status::DrawNum);

  Trace(kBottom - 0.1f);
  stage.WaitUntil([] { return Game().playStatus == Status::CompleteDraw; });
  EXPECT_TRUE(Stroke().completed);
  player.Lift();
  EXPECT_EQ(Game().playStatus, Status::AddCream);
  stage.Wait(1);
  EXPECT_EQ(Stroke().Shown(), 1);  // Lifting after the stroke is done undoes nothing.
  EXPECT_EQ(Named("ny")->LocalScale(), Vec3(1));
  stage.Shot("write1-frosted");
}

TEST_F(Digit1, LeftAloneTheHintRepeatsUntilATouchAndReturnsForTheBag) {
  WaitForPlay();
  // Counts the hints that begin while the stroke is watched.
  const auto hintsIn = [&](float seconds) {
    int hints = 0;
    bool showing = false;
    for (int step = 0; step < Time::StepsIn(seconds); ++step) {
      const bool now = Stroke().Shown() > 0.1f;
      hints += now && !showing;
      showing = now;
      stage.Step();
    }
    return hints;
  };
  EXPECT_EQ(hintsIn(10), 3);
  EXPECT_LE(Stroke().Shown(), 0.3f);

  Trace(0.5f);  // The finger stops the hint, and a try that falls short does not bring it back.
  EXPECT_FALSE(Game().IsGuiding());
  player.Lift();
  stage.WaitUntil([] { return Stroke().Shown() == 0; }, 2);
  EXPECT_EQ(hintsIn(6), 0);
  EXPECT_FALSE(Game().IsGuiding());

  FinishStroke();
  // The piping bag shows the way down, and goes home again, with what it piped.
  float lowest = BagY();
  int most = 0;
  for (int step = 0; step < Time::StepsIn(4); ++step) {
    lowest = std::min(lowest, BagY());
    most = std::max(most, DotsShown());
    stage.Step();
  }
  EXPECT_LT(lowest, 1.6f);
  EXPECT_GT(most, 0);
  stage.WaitUntil([] { return DotsShown() == 0 && std::abs(BagY() - 2.51f) < 1e-3f; });
}

TEST_F(Digit1, PipingCreamThenTheCardAndTheSliceLeadToAReward) {
  WaitForPlay();
  FinishStroke();
  EXPECT_EQ(Game().playStatus, Status::AddCream);

  // Lifted half way, the bag flies home and the cream it piped is taken back.
  player.Press(Camera::Main()->ToScreen(Named("cream")->Position() + Vec3(0, 0.3f, 0)));
  player.MoveTo(At(0.2f), 1.2f);
  EXPECT_GT(DotsShown(), 3);
  EXPECT_FALSE(Game().IsGuiding());
  stage.Shot("write1-piping");
  player.Lift();
  stage.WaitUntil([] { return DotsShown() == 0 && !Game().reseting; }, 3);
  EXPECT_EQ(Game().TriggerIndex(), -1);
  stage.Wait(0.6f);
  EXPECT_THAT(Named("cream")->Position(), IsNear(Vec3(0, 2.51f, 1)));
  EXPECT_FALSE(Game().IsGuiding());  // The bag's hint stays away once the child has held the bag.

  // All the way down, every dot is piped and the background moves on to the card.
  player.Press(Camera::Main()->ToScreen(Named("cream")->Position() + Vec3(0, 0.3f, 0)));
  player.MoveTo(At(kBottom), 1.8f);
  player.MoveTo(At(kEnd), 0.3f);
  EXPECT_TRUE(Game().isEnd);
  EXPECT_EQ(DotsShown(), Named("creams")->ChildCount());
  player.Lift();
  stage.Shot("write1-piped");
  stage.WaitUntil([] { return Game().playNextArea; });
  // A tap on the card while it is still sliding in waits for the count; it opens once it has arrived.
  stage.WaitUntil([] { return Named("area2")->IsActive() && Named("area2/item1")->Position().x < 4; }, 10);
  player.Tap(Camera::Main()->ToScreen(Named("area2/item1")->Position()));
  EXPECT_EQ(Named<CardManager>("area2").ClickNum(), 0);
  stage.WaitUntil([] { return !SceneObject::Find("area1"); }, 10);
  stage.Shot("write1-card");

  player.Tap(Camera::Main()->ToScreen(Named("area2/item1")->Position()));
  stage.WaitUntil([] { return !SceneObject::Find("area2/item1/item"); }, 5);
  EXPECT_EQ(Named<Armature>("number").LastAnimationName(), "7");
  stage.Shot("write1-eating");
  player.WaitForScene("Write_Loading");
  EXPECT_TRUE(Write_Loading::curGameName == "Write_Ping" || Write_Loading::curGameName == "Write_Ping1");
  EXPECT_EQ(Write_Pin::NumIndex, 0);
  EXPECT_EQ(Write_Pin_1::NumIndex, 0);
}

TEST_F(Digit1, TheReturnButtonGoesToTheMapAndStoresNothing) {
  constexpr int kLevel = 2;
  EnglishHelper::LevelId = kLevel;
  WaitForPlay();
  FinishStroke();
  player.Tap("btnReturnMain");
  player.WaitForScene("Main");
  EXPECT_EQ(Write_Loading::curGameName, "Main");
  EXPECT_FALSE(ProgressService::getInstance().CompleteGame(kLevel));
  EXPECT_EQ(ModuleProgressService::getInstance().GetProgress(kLevel), nullptr);
}

}  // namespace
}  // namespace starpath
