// The course of each digit, from its box on the map back to the map, by touches alone.
#include "core/app/write_loading.h"
#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "net/stores/progress_service.h"
#include "numbers/frame/base_num_manager.h"
#include "support/digit_play.h"
#include "support/local_server.h"
#include "support/number_rewards.h"
#include "support/player.h"
#include "support/road.h"

namespace starpath {
namespace {

struct Visit {
  int digit;
  Vec2 screen;
  unsigned seed;       // Of the draw that chooses the reward scene.
  const char* reward;  // The scene that this seed chooses, when the visit is there to see it.
};

void PrintTo(const Visit& visit, std::ostream* out) {
  *out << visit.digit << " " << visit.screen.x << "x" << visit.screen.y << " " << visit.seed;
}

class NumberCourse : public ::testing::TestWithParam<Visit> {
 protected:
  void EnterTheMap() { road::ToTheMap(stage, player); }

  // The course opens a, 1, b, 2 ...: a digit's box is every second one.
  static int Level() { return 2 * GetParam().digit; }

  // Drags the map along until the digit's box can be touched.
  void OpenTheBox() {
    constexpr int kMostSwipes = 40;
    const std::string box = fmt::format("levelItem{}", Level());
    const Vec2 middle = Screen::Size() * 0.5f;
    for (int swipe = 0; swipe < kMostSwipes && !player.CanTouch(box); ++swipe) {
      player.Drag(middle + Vec2(160, 0), middle - Vec2(160, 0),
                  0.8f);  // Slowly, so that it does not fly past.
      stage.Wait(1);
    }
    player.Tap(box);
  }

  // The digit walks along its path; once it has been introduced, a tap stops it and it takes its place.
  void WalkIn() {
    player.WaitForScene("Write_Learn");
    stage.Wait(6.5f);
    player.Tap(fmt::format("ani_num_{}", GetParam().digit));
    player.WaitForScene(fmt::format("Write_{}", GetParam().digit));
  }

  void Play() {
    stage.WaitUntil([] { return !Named<BaseNumManager>("manager").isTeaching; }, 40);
    PlayDigitGame(GetParam().digit, player, stage);
    Random::Seed(GetParam().seed);
    CountTheCards(player, stage);
  }

  void Reward() {
    constexpr float kWalkOff = 20;
    stage.WaitUntil(
        [] { return Scenes::ActiveName() == "Write_Ping" || Scenes::ActiveName() == "Write_Ping1"; },
        kWalkOff);
    const std::string reward = Scenes::ActiveName();
    if (GetParam().reward) EXPECT_EQ(reward, GetParam().reward);
    number_rewards::WaitForPiecesToSettle(stage);
    for (int k = 1; k <= number_rewards::kPieces; ++k) number_rewards::PutHome(player, stage, k);
    number_rewards::TapToysUntilTheSceneLeaves(player, stage, reward);
  }

  LocalServer server;
  Stage stage{GetParam().screen};
  Player player{stage};
};

TEST_P(NumberCourse, FromTheBoxOfTheDigitBackToTheMapWithThreeStars) {
  EnterTheMap();
  OpenTheBox();
  WalkIn();
  Play();
  Reward();
  player.WaitForScene("Main");
  const auto progress = ProgressService::getInstance().GetProgress(Level());
  ASSERT_TRUE(progress);
  EXPECT_EQ(progress->Star, 3);
}

// Each digit on a wide and on a 4:3 screen; digit 1 through each of the reward scenes on both.
std::vector<Visit> Visits() {
  std::vector<Visit> visits;
  for (const Vec2& screen : {Vec2(1664, 768), Vec2(1024, 768)}) {
    visits.push_back({1, screen, 3, "Write_Ping"});
    visits.push_back({1, screen, 1, "Write_Ping1"});
    for (int digit = 2; digit <= 10; ++digit)
      visits.push_back({digit, screen, static_cast<unsigned>(digit), nullptr});
  }
  return visits;
}

INSTANTIATE_TEST_SUITE_P(Digits, NumberCourse, ::testing::ValuesIn(Visits()), [](const auto& info) {
  return fmt::format("{}_{}x{}_{}", info.param.digit, info.param.screen.x, info.param.screen.y,
                     info.param.seed);
});

}  // namespace
}  // namespace starpath
