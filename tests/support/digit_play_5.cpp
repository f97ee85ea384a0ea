#include "numbers/digit5/num5_manager.h"
#include "support/digit_play.h"
#include "support/digit_tracer.h"

namespace starpath {

// The 5 twice, the upright and the belly in one go, then the bar with a new press: the first time sowing,
// the second harvesting once the harvester has come.
void PlayDigit5(Player& player, Stage& stage) {
  constexpr int kDigit = 5;
  constexpr float kFirstStrokeSeconds = 3.5f;
  constexpr float kBarSeconds = 1.2f;
  const auto& game = Named<Num5Manager>("manager");
  for (int step = 1; step <= 2; ++step) {
    stage.WaitUntil([&] { return game.stepIndex == step && game.strokesNum == 1 && !game.reseting; });
    digit_tracer::Follow(player, stage, kDigit, {.stroke = 1, .seconds = kFirstStrokeSeconds});
    stage.WaitUntil([&] { return game.strokesNum == 2 && !game.reseting; });
    digit_tracer::Follow(player, stage, kDigit, {.stroke = 2, .seconds = kBarSeconds});
  }
  stage.WaitUntil([&] { return game.playNextArea; });
}

}  // namespace starpath
