#pragma once

#include <limits>

#include "support/player.h"

namespace starpath {

// Each plays the game of its digit, from the moment the teaching is over until the frame moves on to the
// cards, as a child does: following the digit that it sees, stage by stage.
void PlayDigit1(Player& player, Stage& stage);
void PlayDigit2(Player& player, Stage& stage);
void PlayDigit3(Player& player, Stage& stage);
void PlayDigit4(Player& player, Stage& stage);
void PlayDigit5(Player& player, Stage& stage);
void PlayDigit6(Player& player, Stage& stage);
void PlayDigit7(Player& player, Stage& stage);
void PlayDigit8(Player& player, Stage& stage);
void PlayDigit9(Player& player, Stage& stage);
void PlayDigit10(Player& player, Stage& stage);

// The game of the digit `n`, 1 to 10.
void PlayDigitGame(int n, Player& player, Stage& stage);

// Turns over the cards of the card table one after another, each once the one before has been counted: at
// most `most` of those still closed.
void CountTheCards(Player& player, Stage& stage, int most = std::numeric_limits<int>::max());

}  // namespace starpath
