#pragma once

#include <functional>
#include <string>

#include "menu/map/level_menu.h"
#include "support/player.h"

namespace starpath {

// The way that a child goes from the start of the app to the map, and into a level's modules.
namespace road {

// Starts the app anew, and waits until the start-up offers the way in.
void StartTheApp(Stage& stage, Player& player);
// As a guest, ticking the consent first if it was never given.
void EnterTheMap(Stage& stage, Player& player);
// StartTheApp, then EnterTheMap.
void ToTheMap(Stage& stage, Player& player);
// From the start-up, by mobile number and the code that the server shows for it, which `code` fetches once
// the code has been asked for. Waits for the map.
void LogIn(Stage& stage, Player& player, const std::string& mobile, const std::function<std::string()>& code);
// Closes every level popup that the map shows.
void ClosePopups(Stage& stage, Player& player);

// Drags the map along until the level's box can be touched, and taps it.
void ShowLevel(Stage& stage, Player& player, int level);
// The entry for the module, of the level popup or of a scene that leads on to it; none when none is shown.
Ref<LevelMenuItem> EntryOf(LevelType type);
// Waits for the entry to come within reach, and taps it.
void TapEntry(Stage& stage, Player& player, LevelType type);
// Taps the level's box on the map, and then the popup's entry for the module.
void OpenModule(Stage& stage, Player& player, int level, LevelType type);

}  // namespace road
}  // namespace starpath
