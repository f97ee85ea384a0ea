#pragma once

#include <string>

#include "support/player.h"

namespace starpath {

// What a child does in a reward scene of the number course.
namespace number_rewards {

inline constexpr int kPieces = 4;

std::string Piece(int k);  // "pin_1" ...
std::string Slot(int k);   // "collision_1" ...

// Until every piece has landed and lies still.
void WaitForPiecesToSettle(Stage& stage);
// Drags piece k onto its slot, and waits for it to settle there.
void PutHome(Player& player, Stage& stage, int k);
// Taps whatever toy can be touched, until the scene has left.
void TapToysUntilTheSceneLeaves(Player& player, Stage& stage, const std::string& scene);

}  // namespace number_rewards
}  // namespace starpath
