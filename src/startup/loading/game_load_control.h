#pragma once

#include "engine/ui/button.h"

namespace starpath {

// The bar that switches between a level's four games. Its buttons are its children "GameButton_1" and so on.
class GameLoadControl : public Component {
 public:
  static void Describe(Class<GameLoadControl>& c);

  Ref<Button> GameButton_1, GameButton_2, GameButton_3, GameButton_4;
  std::string SceneName;

  void onLoadGame_1() { LoadGame(1); }
  void onLoadGame_2() { LoadGame(2); }
  void onLoadGame_3() { LoadGame(3); }
  void onLoadGame_4() { LoadGame(4); }

 private:
  void OnStart() override;
  Ref<Button> Bind(int game, void (GameLoadControl::*handler)());
  void LoadGame(int game) const;
};

}  // namespace starpath
