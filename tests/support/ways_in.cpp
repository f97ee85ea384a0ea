/*
 * Drives the app from a new start, or from the scene it is in, to the scene a test needs. The ways
 * to levels and digits begin at the map, while FromTheEntry and FromTheListOfTests go on from
 * where the stage already stands. DigitReward builds on DigitGame, and that on DigitCourse, so a
 * change to an earlier way shifts the later ones. Arrival is judged by the name of the scene.
 */
#include "support/ways_in.h"

#include <fmt/core.h>

#include "core/app/write_loading.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "support/road.h"

namespace starpath::ways {

void Recognise(Stage& stage, Player& player, int level) {
  road::ToTheMap(stage, player);
  if (level == 1) {
    road::OpenModule(stage, player, level, LevelType::Recognize);
  } else {
    road::ShowLevel(stage, player, level);
    road::TapEntry(stage, player, LevelType::Recognize);
  }
  stage.WaitUntil([] { return Scenes::ActiveName() == "RecognizeScene_1"; }, 60);
  stage.Wait(1);
}

void Practise(Stage& stage, Player& player, int level, int game) {
  road::ToTheMap(stage, player);
  if (level == 1) {
    road::OpenModule(stage, player, level, LevelType::Game);
  } else {
    road::ShowLevel(stage, player, level);
    road::TapEntry(stage, player, LevelType::Game);
  }
  stage.WaitUntil([] { return Scenes::ActiveName() == "GameScene_1"; }, 60);
  // Practise arrives in GameScene_1 whatever the game, so game 1 needs no tap; game 3 taps
  // GameButton_3 and waits for GameScene_3.
  if (game != 1) {
    player.Tap(fmt::format("GameButton_{}", game));
    player.WaitForScene(fmt::format("GameScene_{}", game));
  }
  stage.Wait(1);
}

void FromTheEntry(Stage& stage, Player& player, LevelType module, const std::string& scene) {
  road::TapEntry(stage, player, module);
  stage.WaitUntil([&] { return Scenes::ActiveName() == scene; }, 60);
  stage.Wait(1);
}

void Draw(Stage& stage, Player& player, int level) {
  road::ToTheMap(stage, player);
  road::ShowLevel(stage, player, level);
  road::TapEntry(stage, player, LevelType::Draw);
  stage.WaitUntil([] { return Scenes::ActiveName() == "DrawScene_1"; }, 60);
  stage.Wait(1);
}

void DigitCourse(Stage& stage, Player& player, int digit) {
  road::ToTheMap(stage, player);
  // A digit's box is the level at twice the digit: digit 3 is level 6.
  road::ShowLevel(stage, player, 2 * digit);
  player.WaitForScene("Write_Learn");
}

void DigitGame(Stage& stage, Player& player, int digit) {
  DigitCourse(stage, player, digit);
  stage.Wait(6.5f);
  player.Tap(fmt::format("ani_num_{}", digit));
  player.WaitForScene(fmt::format("Write_{}", digit));
}

void DigitReward(Stage& stage, Player& player, const char* reward) {
  DigitGame(stage, player, 1);
  // The name is set before the load, because Write_Loading is only a stop on the way to the reward
  // scene waited for below.
  Write_Loading::curGameName = reward;
  Scenes::Load("Write_Loading");
  player.WaitForScene(reward);
}

void FromTheListOfTests(Stage& stage, Player& player, int item) {
  const std::string name = fmt::format("ExamItem{}", item);
  // An item that can be touched at once needs no drag. Otherwise each turn drags 600 to the left,
  // from x 1132 to 532 on a screen 1664 wide, and gives the list 1.5 seconds to come to rest.
  // After 12 drags the tap is tried all the same.
  for (int drag = 0; drag < 12 && !player.CanTouch(name); ++drag) {
    const Vec2 middle = Vec2(Screen::Size()) / 2.0f;
    player.Drag(middle + Vec2(300, 0), middle - Vec2(300, 0), 0.4f);
    stage.Wait(1.5f);
  }
  player.Tap(name);
  player.WaitForScene("TestingScene");
  stage.Wait(1);
}

}  // namespace starpath::ways
