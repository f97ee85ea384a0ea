#include <fmt/core.h>

#include <cctype>

#include "engine/settings/stored_settings.h"
#include "engine/skeleton/armature.h"
#include "menu/router/english_helper.h"
#include "support/letter_writer.h"
#include "support/player.h"

namespace starpath {
namespace {

// The writing scenes of the first letter level: the first game of its practising, and the end of
// its recognising.
constexpr const char* kGameScene = "GameScene_1";
constexpr const char* kAfterGame = "GameScene_2";
constexpr const char* kRecognizeScene = "RecognizeScene_1";
constexpr const char* kLearnScene = "RecognizeScene_2";
constexpr const char* kAnimal = "Canvas/Animal(Clone)";

constexpr char kLetter = 'a';

struct Screen {
  Vec2 size;
  const char* name;
};

void PrintTo(const Screen& screen, std::ostream* out) {
  *out << screen.name;
}

// Plays the real writing scenes of level 1 as a child does, on a wide screen and on a 4:3 one.
class WritingScene : public ::testing::TestWithParam<Screen> {
 protected:
  WritingScene() { EnglishHelper::LevelId = 1; }

  void Shot(const std::string& moment) { stage.Shot(fmt::format("writing-{}-{}", moment, GetParam().name)); }

  // As the child does it, once the letter is there and takes touches.
  void Write(char letter) {
    stage.WaitUntil(
        [&] {
          return SceneObject::Find(
                     fmt::format("Canvas/{}_{}", std::isupper(letter) ? "big" : "lit", kLetter)) != nullptr;
        },
        10);
    player.Wait(0.6f);
    WriteLetter(player, letter);
  }

  static bool Played(const char* name, const char* animation) {
    const Armature& armature = Named<Armature>(name);
    return armature.LastAnimationName() == animation && !armature.IsPlaying();
  }

  Stage stage{GetParam().size};
  Player player{stage};
};

using GameWriting = WritingScene;

TEST_P(GameWriting, FillsTheTwoMiddleStarsAndOpensTheLock) {
  EnglishHelper::LoadGameScene();
  player.WaitForScene(kGameScene);
  player.Wait(1);
  Shot("game-start");
  // Two letters take stars 1 and 2; the row and the lock are within reach of the eye on either screen.
  for (int k = 0; k <= 10; ++k)
    EXPECT_EQ(Named(fmt::format("Canvas/star_{}", k))->IsActive(), k == 1 || k == 2) << k;
  for (const char* seen : {"Canvas/star_1", "Canvas/star_2", "Canvas/locker"}) player.Locate(Named(seen));
  EXPECT_LT(Named("Canvas/star_1")->Position().x, Named("Canvas/star_2")->Position().x);

  Write('A');
  stage.WaitUntil([] { return Played("Canvas/star_1", "4"); }, 10);
  Shot("game-first-star");
  Write(kLetter);
  stage.WaitUntil([] { return Played("Canvas/star_2", "4"); }, 10);
  stage.WaitUntil([] { return Played("Canvas/locker", "2"); }, 10);
  Shot("game-lock-open");
  player.WaitForScene(kAfterGame);
}

using LearnWriting = WritingScene;

TEST_P(LearnWriting, SendsEachLetterIntoItsCircleAndBringsTheAnimal) {
  EnglishHelper::LoadRecognizeScene();
  player.WaitForScene(kRecognizeScene);
  EnglishHelper::LoadScene(kLearnScene, true);
  player.WaitForScene(kLearnScene);
  player.Wait(1);
  Shot("learn-start");
  EXPECT_TRUE(Named("Canvas/WriteMask")->IsActive());

  Write('A');
  stage.WaitUntil([] { return Named("Canvas/magicCircle_2")->IsActive(); }, 10);
  Shot("learn-capital-gone");
  Write(kLetter);
  stage.WaitUntil([] { return Named("Canvas/magicCircle_1")->IsActive(); }, 10);
  EXPECT_FALSE(Named("Canvas/WriteMask")->IsActive());
  player.Wait(0.5f);
  Shot("learn-circles");

  // The level's script asks for the animal, which comes alive between the circles.
  stage.WaitUntil([] { return SceneObject::Find(kAnimal) != nullptr; }, 5);
  player.Wait(1.2f);
  player.Locate(Named(kAnimal));
  Shot("learn-animal");
  stage.WaitUntil([] { return StoredSettings::GetString("IsFinishWrite_3", "0") == "1"; }, 10);
}

const auto kScreens = ::testing::Values(Screen{{1664, 768}, "wide"}, Screen{{1024, 768}, "narrow"});
const auto kName = [](const auto& info) { return std::string(info.param.name); };
INSTANTIATE_TEST_SUITE_P(Screens, GameWriting, kScreens, kName);
INSTANTIATE_TEST_SUITE_P(Screens, LearnWriting, kScreens, kName);

}  // namespace
}  // namespace starpath
