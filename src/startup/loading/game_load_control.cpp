/*
 * Connects up to four buttons with the scenes "GameScene_1" to "GameScene_4". OnStart finds the
 * buttons through Bind, and a click goes through its onLoadGame method to LoadGame, which asks
 * EnglishHelper for the scene.
 */
#include "startup/loading/game_load_control.h"

#include "engine/log/log.h"
#include "engine/scene/scenes.h"
#include "menu/router/english_helper.h"

namespace starpath {
namespace {

std::string SceneOf(int game) {
  return fmt::format("GameScene_{}", game);
}

}  // namespace

STARPATH_REGISTER(GameLoadControl);

void GameLoadControl::Describe(Class<GameLoadControl>& c) {
  using Self = GameLoadControl;
  c.Field("GameButton_1", &Self::GameButton_1).Field("GameButton_2", &Self::GameButton_2);
  c.Field("GameButton_3", &Self::GameButton_3).Field("GameButton_4", &Self::GameButton_4);
  c.Field("SceneName", &Self::SceneName);
  c.Operation("onLoadGame_1", &Self::onLoadGame_1).Operation("onLoadGame_2", &Self::onLoadGame_2);
  c.Operation("onLoadGame_3", &Self::onLoadGame_3).Operation("onLoadGame_4", &Self::onLoadGame_4);
}

void GameLoadControl::OnStart() {
  // Has to be set before the calls to Bind, which compare it with each button's scene.
  SceneName = Scenes::ActiveName();
  Log::Info("GameLoadControl:{}", SceneName);
  GameButton_1 = Bind(1, &GameLoadControl::onLoadGame_1);
  GameButton_2 = Bind(2, &GameLoadControl::onLoadGame_2);
  GameButton_3 = Bind(3, &GameLoadControl::onLoadGame_3);
  GameButton_4 = Bind(4, &GameLoadControl::onLoadGame_4);
}

Ref<Button> GameLoadControl::Bind(int game, void (GameLoadControl::*handler)()) {
  // A module with fewer scenes has fewer buttons.
  const ObjectRef child = Object()->Child(fmt::format("GameButton_{}", game));
  const Ref<Button> button = child ? child->Get<Button>() : nullptr;
  // Covers both a missing child and a child without a Button; the field then stays null.
  if (!button) return nullptr;
  button->onClick.Add(this, std::bind_front(handler, this));
  // In "GameScene_2", for example, button 2 is shown but cannot be pressed, and the others stay
  // active.
  if (SceneName == SceneOf(game)) button->interactable = false;
  return button;
}

void GameLoadControl::LoadGame(int game) const {
  // The handlers are registered as operations too and can be called without a click, so the
  // running game is ruled out here as well.
  if (SceneName != SceneOf(game)) EnglishHelper::LoadScene(SceneOf(game), /*immediately=*/true);
}

}  // namespace starpath
