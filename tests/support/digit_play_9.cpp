#include "numbers/digit9/num9_manager.h"
#include "support/digit_play.h"
#include "support/digit_tracer.h"

namespace starpath {

// Round the loop of the 9 from its star and down its tail, once with the watering can to grow the turnips
// and once more with the hand to pull them. A child waits for the hint to put its things back before
// pressing.
void PlayDigit9(Player& player, Stage& stage) {
  constexpr float kTraceSeconds = 3.5f;
  constexpr int kStages = 2;
  const auto& game = Named<Num9Manager>("manager");
  constexpr int kTries = 3;  // A press at the moment the hint puts its things back is refused.
  for (int step = 1; step <= kStages; ++step) {
    for (int round = 0; round < kTries && game.stepIndex == step; ++round) {
      stage.WaitUntil([&] { return !game.reseting; });
      digit_tracer::Follow(player, stage, 9, {.seconds = kTraceSeconds});
    }
  }
  stage.WaitUntil([&] { return game.playNextArea; });
}

}  // namespace starpath
