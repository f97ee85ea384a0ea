// The course of digit 1, from its box on the map back to the map, by touches alone.
#include "core/app/write_loading.h"
#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "net/stores/progress_service.h"
#include "numbers/digit1/num1_manager.h"
#include "startup/consent/privacy.h"
#include "startup/splash/startup.h"
#include "support/local_server.h"
#include "support/number_rewards.h"
#include "support/player.h"

namespace starpath {
namespace {

constexpr int kDigitOneLevel = 2;
// The stroke on the cake runs down x = 0 between these heights, in world units; the piping ends below it.
constexpr float kTop = 1.7f, kBottom = -1.3f, kEnd = -1.6f;

struct Visit {
  Vec2 screen;
  unsigned seed;       // Of the draw that chooses the reward scene.
  const char* reward;  // The scene that this seed chooses.
};

void PrintTo(const Visit& visit, std::ostream* out) {
  *out << visit.screen.x << "x" << visit.screen.y << " " << visit.reward;
}

class NumberCourse : public ::testing::TestWithParam<Visit> {
 protected:
  void EnterTheMap() {
    stage.Restart();
    stage.Load("Launch");
    player.WaitForScene("Startup");
    stage.WaitUntil([] { return Named<Startup>("Startup").beginStudy->IsActive(); });
    stage.Wait(0.5f);
    if (!Consent::IsGiven()) player.Tap("btnAgree");
    player.Tap("Startup/btnSkin");
    player.WaitForScene("Main");
    stage.WaitUntil([] { return SceneObject::Find("levelItem3") != nullptr; });
    stage.Wait(1);
  }

  // The digit walks along its path; once it has been introduced, a tap stops it and it takes its place.
  void WalkIn() {
    player.WaitForScene("Write_Learn");
    stage.Wait(6.5f);
    player.Tap("ani_num_1");
    player.WaitForScene("Write_1");
  }

  static Num1Manager& Game() { return Named<Num1Manager>("manager"); }
  static Vec2 At(float y) { return Camera::Main()->ToScreen({0, y, 0}); }

  void TraceAndPipe() {
    stage.WaitUntil([] { return !Game().isTeaching; }, 30);
    player.Press(At(kTop + 0.1f));
    player.MoveTo(At(kBottom - 0.1f), 1.2f);
    stage.WaitUntil([] { return Game().playStatus == Num1Manager::PlayStatus::CompleteDraw; });
    player.Lift();
    stage.Wait(0.5f);
    player.Press(Camera::Main()->ToScreen(Named("cream")->Position() + Vec3(0, 0.3f, 0)));
    player.MoveTo(At(kBottom), 1.8f);
    player.MoveTo(At(kEnd), 0.3f);
    player.Lift();
  }

  // The card in the card area, and then the slice of cake that it reveals, which the digit eats.
  void CountTheCard() {
    stage.WaitUntil([] { return !SceneObject::Find("area1"); }, 20);
    stage.Wait(1.5f);
    Random::Seed(GetParam().seed);
    player.Tap(Camera::Main()->ToScreen(Named("area2/item1")->Position()));
  }

  void Reward() {
    player.WaitForScene(GetParam().reward);
    number_rewards::WaitForPiecesToSettle(stage);
    for (int k = 1; k <= number_rewards::kPieces; ++k) number_rewards::PutHome(player, stage, k);
    number_rewards::TapToysUntilTheSceneLeaves(player, stage, GetParam().reward);
  }

  LocalServer server;
  Stage stage{GetParam().screen};
  Player player{stage};
};

TEST_P(NumberCourse, FromTheBoxOfDigitOneBackToTheMapWithThreeStars) {
  EnterTheMap();
  player.Tap(fmt::format("levelItem{}", kDigitOneLevel));
  WalkIn();
  TraceAndPipe();
  CountTheCard();
  Reward();
  player.WaitForScene("Main");
  const auto progress = ProgressService::getInstance().GetProgress(kDigitOneLevel);
  ASSERT_TRUE(progress);
  EXPECT_EQ(progress->Star, 3);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, NumberCourse,
    ::testing::Values(Visit{{1664, 768}, 3, "Write_Ping"}, Visit{{1664, 768}, 1, "Write_Ping1"},
                      Visit{{1024, 768}, 3, "Write_Ping"}, Visit{{1024, 768}, 1, "Write_Ping1"}),
    [](const auto& info) {
      return fmt::format("{}x{}_{}", info.param.screen.x, info.param.screen.y, info.param.reward);
    });

}  // namespace
}  // namespace starpath
