#include <cstdlib>

#include "core/app/write_loading.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/settings/stored_settings.h"
#include "menu/router/english_helper.h"
#include "net/stores/progress_service.h"
#include "numbers/rewards/reward_scene.h"
#include "numbers/rewards/reward_toy.h"
#include "support/local_server.h"
#include "support/number_rewards.h"
#include "support/player.h"

namespace starpath {
namespace {

using namespace ::testing;

using number_rewards::kPieces;
using number_rewards::Slot;
constexpr float kSlotTolerance = 0.02f;

// A 4:3 screen shows the least of the scene, so that is where a child must reach everything; the
// shots can ask for another size.
Vec2 Screen() {
  return std::getenv("STARPATH_SCREEN") ? Stage::DefaultScreen() : Vec2(1024, 768);
}

std::string Pin(int k) {
  return number_rewards::Piece(k);
}

struct Visit {
  const char* scene;
  int digit;
};

void PrintTo(const Visit& visit, std::ostream* out) {
  *out << visit.scene << " " << visit.digit;
}

std::vector<Visit> AllVisits() {
  std::vector<Visit> all;
  for (const char* scene : {"Write_Ping", "Write_Ping1"}) {
    for (int digit = 1; digit <= 10; ++digit) all.push_back({scene, digit});
  }
  return all;
}

class RewardScenes : public TestWithParam<Visit> {
 protected:
  int Digit() const { return GetParam().digit; }
  int LevelId() const { return 2 * Digit(); }
  std::string Name() const { return std::string(GetParam().scene) + "_" + std::to_string(Digit()); }

  // As the number-game frame leaves it: both classes hold the digit, and the level is the digit's.
  void Enter() {
    Write_Pin::NumIndex = Write_Pin_1::NumIndex = Digit() - 1;
    EnglishHelper::LevelId = LevelId();
    EnglishHelper::Star = 1;
    StoredSettings::SetInt("ShowIndex", Digit() - 1);
    stage.Load(GetParam().scene);
    stage.Step();
  }

  // As a child waits for the voice to end.
  void WaitForPiecesToSettle() { number_rewards::WaitForPiecesToSettle(stage); }
  void DragHome(int k) { number_rewards::PutHome(player, stage, k); }
  void TapToysUntilTheEnd() { number_rewards::TapToysUntilTheSceneLeaves(player, stage, GetParam().scene); }

  Stage stage{Screen()};
  Player player{stage};
  LocalServer server;
};

// By touches alone: every piece lands where a child can reach it, each fits its slot, and the toys lead
// back to the map with three stars for the level and the book's next page.
TEST_P(RewardScenes, ThePiecesGoHomeAndTheToysLeadBackToTheMapWithThreeStars) {
  Enter();
  stage.Shot(Name() + "_intro");
  WaitForPiecesToSettle();
  stage.Shot(Name() + "_pieces");
  for (int k = 1; k <= kPieces; ++k) {
    ASSERT_TRUE(player.CanTouch(Pin(k))) << Pin(k) << " is out of reach";
  }

  for (int k = 1; k <= kPieces; ++k) DragHome(k);
  for (int k = 1; k <= kPieces; ++k) {
    EXPECT_THAT(Vec2(Named(Pin(k))->Position()), IsNear(Vec2(Named(Slot(k))->Position()), kSlotTolerance))
        << Pin(k);
  }
  stage.Shot(Name() + "_whole");
  stage.Wait(4.5f);
  stage.Shot(Name() + "_leaving");
  stage.Wait(3.5f);
  stage.Shot(Name() + "_toys");

  TapToysUntilTheEnd();
  player.WaitForScene("Main");
  const auto progress = ProgressService::getInstance().GetProgress(LevelId());
  ASSERT_TRUE(progress);
  EXPECT_EQ(progress->Star, 3);
  EXPECT_EQ(StoredSettings::GetInt("ShowIndex", -1), Digit() % 10);
}

INSTANTIATE_TEST_SUITE_P(EveryDigit, RewardScenes, ValuesIn(AllVisits()),
                         [](const TestParamInfo<Visit>& info) {
                           return std::string(info.param.scene) + "_" + std::to_string(info.param.digit);
                         });

class OneRewardScene : public PlayTest {
 protected:
  void Enter(const char* scene) {
    stage.Load(scene);
    stage.Step();
    stage.WaitUntil([] {
      const ObjectRef last = Named(Pin(kPieces));
      return last->IsActive() && last->Get<RigidBody>()->gravityScale == 0;
    });
    stage.Wait(1);
  }
};

// Only the held piece's own slot takes it: one carried onto another's slot stays where it is let go,
// and can be taken again.
TEST_F(OneRewardScene, APieceLetGoOverAnotherSlotStaysThereAndCanBeTakenAgain) {
  Enter("Write_Ping");
  const ObjectRef pin = Named(Pin(1));
  const Vec2 wrongSlot = Named(Slot(3))->Position();
  player.Drag(player.Aim(pin), player.Locate(Named(Slot(3))));
  stage.Wait(1);
  EXPECT_THAT(Vec2(pin->Position()), IsNear(wrongSlot, 0.1f));
  EXPECT_EQ(Write_Pin::finishCount, 0);

  player.Drag(player.Aim(pin), player.Locate(Named(Slot(1))));
  stage.Wait(1);
  EXPECT_THAT(Vec2(pin->Position()), IsNear(Vec2(Named(Slot(1))->Position()), kSlotTolerance));
  EXPECT_EQ(Write_Pin::finishCount, 1);
  EXPECT_EQ(Write_Pin_1::finishCount, 1);  // The other scene's count rises too, to no effect.
}

// Without the frame, each scene shows the digit it begins with.
TEST_F(OneRewardScene, EnteredDirectlyTheBoxShowsSevenAndTheRocketThree) {
  for (const auto& [scene, digit] : {std::pair{"Write_Ping", 7}, std::pair{"Write_Ping1", 3}}) {
    stage.Load(scene);
    stage.Step();
    EXPECT_TRUE(Named("ani_" + std::to_string(digit))->IsActive()) << scene;
    EXPECT_TRUE(Named("pinnum_tip_" + std::to_string(digit))->IsActive()) << scene;
  }
}

// The return button leaves the course through the loading scene, storing nothing.
TEST_F(OneRewardScene, TheReturnButtonLeavesWithoutStarsOrANewPage) {
  EnglishHelper::LevelId = 14;
  StoredSettings::SetInt("ShowIndex", 4);
  Write_Loading::curGameName = "Write_Ping";
  stage.Load("Write_Ping1");
  stage.Wait(1);
  player.Tap("btnReturnMain");
  EXPECT_EQ(Write_Loading::curGameName, "Main");
  EXPECT_EQ(StoredSettings::GetInt("ShowIndex"), 4);
  EXPECT_FALSE(ProgressService::getInstance().GetProgress(14));
}

class Toys : public PlayTest {
 protected:
  ObjectRef Make(const char* path) {
    const ObjectRef toy = Instantiate(path);
    toy->SetPosition(Vec3(0, -1, 0));
    stage.Step();
    return toy;
  }
  static int Counted() { return Write_Pin::effectFinishCount; }
};

// A tap bursts a toy and it counts once, in both classes, after its effect; its own timer does not count
// it again. A gift box goes when it has counted.
TEST_F(Toys, ATappedToyCountsOnceAndAGiftBoxGoes) {
  struct Row {
    const char* path;
    float toCount;
    bool removed;
  };
  for (const Row& row : {Row{"Prefabs/EndPao", 2.3f, false}, Row{"Prefabs/EndGift", 1.8f, true},
                         Row{"Prefabs/EndBubble", 1.8f, false}, Row{"Prefabs/EndRocket", 1.8f, false}}) {
    stage.Set();
    Write_Pin::effectFinishCount = Write_Pin_1::effectFinishCount = 0;
    const ObjectRef toy = Make(row.path);
    player.Tap(toy);
    stage.Wait(row.toCount - 0.15f);
    EXPECT_EQ(Counted(), 0) << row.path;
    stage.Wait(0.3f);
    EXPECT_EQ(Counted(), 1) << row.path;
    EXPECT_EQ(Write_Pin_1::effectFinishCount, 1) << row.path;
    EXPECT_EQ(!toy, row.removed) << row.path;
    if (toy) EXPECT_FALSE(player.CanTouch(toy)) << row.path;  // It hangs where it burst, out of play.
    stage.Wait(RewardToy::kLifetime + 3);
    EXPECT_EQ(Counted(), 1) << row.path;
  }
}

// One that is never tapped bursts by itself after its 20 s and counts, even off the screen.
TEST_F(Toys, AnUntappedToyBurstsByItselfAndCounts) {
  stage.Set();
  Write_Pin::effectFinishCount = 0;
  const ObjectRef toy = Make("Prefabs/EndBubble");
  toy->SetPosition(Vec3(30, 0, 0));
  stage.Wait(RewardToy::kLifetime + 1.8f - 0.2f);
  EXPECT_EQ(Counted(), 0);
  stage.Wait(0.4f);
  EXPECT_EQ(Counted(), 1);
}

// A toy that leans far is set upright; a small lean is kept.
TEST_F(Toys, AToyThatLeansTooFarIsSetUpright) {
  stage.Set();
  const ObjectRef toy = Make("Prefabs/EndGift");
  toy->Get<RigidBody>()->fixedRotation = true;
  for (const auto& [lean, kept] :
       {std::pair{30.0f, 30.0f}, std::pair{-50.0f, 0.0f}, std::pair{50.0f, 0.0f}}) {
    toy->SetLocalAngles(Vec3(0, 0, lean));
    stage.Step();
    EXPECT_NEAR(toy->LocalAngles().z, kept, 0.5f) << lean;
  }
}

}  // namespace
}  // namespace starpath
