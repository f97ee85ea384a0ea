/*
 * Picks the player of a digit's game from a table.
 */
#include "support/digit_play.h"

#include <array>

namespace starpath {

void PlayDigitGame(int n, Player& player, Stage& stage) {
  using Game = void (*)(Player&, Stage&);
  static constexpr std::array<Game, 10> kGames = {PlayDigit1, PlayDigit2, PlayDigit3, PlayDigit4,
                                                  PlayDigit5, PlayDigit6, PlayDigit7, PlayDigit8,
                                                  PlayDigit9, PlayDigit10};
  // Digit 1 sits at index 0, so 1 to 10 are valid, while 0 and 11 throw before the table is read.
  if (n < 1 || n > static_cast<int>(kGames.size())) throw std::out_of_range(fmt::format("No digit {}", n));
  kGames[static_cast<size_t>(n - 1)](player, stage);
}

}  // namespace starpath
