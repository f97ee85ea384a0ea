#include "numbers/digit6/num6_manager.h"
#include "support/digit_play.h"
#include "support/digit_tracer.h"

namespace starpath {

// The 6 twice in one stroke each, down the long curve and round the loop: the first time the lamps go
// up, the second they light.
void PlayDigit6(Player& player, Stage& stage) {
  constexpr int kDigit = 6;
  constexpr float kStrokeSeconds = 3.5f;
  const auto& game = Named<Num6Manager>("manager");
  for (int pass = 0; pass <= 1; ++pass) {
    stage.WaitUntil([&] { return game.writeIndex == pass && !game.reseting; });
    digit_tracer::Follow(player, stage, kDigit, {.stroke = 1, .seconds = kStrokeSeconds});
  }
  stage.WaitUntil([&] { return game.playNextArea; });
}

}  // namespace starpath
