#pragma once

#include <string>

#include "net/records/level_type.h"
#include "support/player.h"

namespace starpath {

// The ways into the scenes from a new start, as a child goes, with a shortcut only where the child's way is
// a whole module. Each returns once the scene is there and has had a second to settle.
namespace ways {

// Into recognising of the level, from the map's popup.
void Recognise(Stage& stage, Player& player, int level);
// Into practise of the level, and on by its bar to the game numbered from 1.
void Practise(Stage& stage, Player& player, int level, int game);
// From a scene that offers the module, by its entry, into the scene named.
void FromTheEntry(Stage& stage, Player& player, LevelType module, const std::string& scene);
// Into the drawing of a word's level: the step drawing or the colouring book.
void Draw(Stage& stage, Player& player, int level);
// From the digit's box to the walk-in of its course.
void DigitCourse(Stage& stage, Player& player, int digit);
// On from the walk-in to the digit's game.
void DigitGame(Stage& stage, Player& player, int digit);
// Into a reward scene of the number course, as the game of the digit 1 leaves for it.
void DigitReward(Stage& stage, Player& player, const char* reward);

// From the list of tests, the item numbered from 1 into its test; the list goes on to the right and is
// pushed along a screen at a time until the item can be touched.
void FromTheListOfTests(Stage& stage, Player& player, int item);

}  // namespace ways
}  // namespace starpath
