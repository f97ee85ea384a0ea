#include "numbers/digit8/num8_manager.h"
#include "support/digit_play.h"
#include "support/digit_tracer.h"

namespace starpath {

// Round the 8 from its star, once with the hand to push the clouds away and once more with the ship to
// light the stars. A child waits for the hint to put its things back before pressing.
void PlayDigit8(Player& player, Stage& stage) {
  constexpr float kTraceSeconds = 4;
  constexpr int kStages = 2;
  const auto& game = Named<Num8Manager>("manager");
  constexpr int kTries = 3;  // A press at the moment the hint puts its things back is refused.
  for (int step = 1; step <= kStages; ++step) {
    for (int round = 0; round < kTries && game.stepIndex == step; ++round) {
      stage.WaitUntil([&] { return !game.reseting; });
      digit_tracer::Follow(player, stage, 8, {.seconds = kTraceSeconds});
    }
  }
  stage.WaitUntil([&] { return game.playNextArea; });
}

}  // namespace starpath
