#include "numbers/digit3/num3_manager.h"
#include "support/digit_play.h"
#include "support/digit_tracer.h"

namespace starpath {

// The whole 3 with the shovel, both bumps in one go; a lift once it is dug; then the whole 3 again with the
// water, until the flower grows and the frame moves on.
void PlayDigit3(Player& player, Stage& stage) {
  constexpr int kDigit = 3;
  constexpr float kStrokeSeconds = 4;
  constexpr int kWatering = 2;
  const auto& game = Named<Num3Manager>("manager");
  digit_tracer::Follow(player, stage, kDigit, {.seconds = kStrokeSeconds, .lift = false});
  stage.WaitUntil([&] { return game.writeIndex == kWatering; });
  player.Lift();
  digit_tracer::Follow(player, stage, kDigit, {.seconds = kStrokeSeconds, .lift = false});
  stage.WaitUntil([&] { return game.playNextArea; });
  player.Lift();
}

}  // namespace starpath
