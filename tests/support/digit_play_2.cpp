#include "numbers/digit2/num2_manager.h"
#include "support/digit_play.h"
#include "support/digit_tracer.h"

namespace starpath {

// The whole 2 with the drill in one drag, its three legs handing over without a lift; then the whole 2 again,
// laying the rails piece after piece; then the train comes, and the digit rides off to the cards.
void PlayDigit2(Player& player, Stage& stage) {
  constexpr int kDigit = 2;
  constexpr float kDrillSeconds = 4.5f;
  constexpr float kRailSeconds = 4.5f;
  const auto& game = Named<Num2Manager>("manager");
  digit_tracer::Follow(player, stage, kDigit, {.seconds = kDrillSeconds});
  stage.WaitUntil([&] { return game.stepIndex == Num2Manager::kRails; });
  // The drag that ended the drilling began on the rails too; lifting it there emptied them again.
  stage.WaitUntil(
      [&] { return game.writePath && !game.writePath->IsBusy() && game.writePath->Shown() == 0; });
  // Held at the end until the bottom line has finished itself: lifted sooner, it would run back.
  digit_tracer::Follow(player, stage, kDigit, {.seconds = kRailSeconds, .lift = false});
  stage.WaitUntil([&] { return game.stepIndex == Num2Manager::kTrain; });
  player.Lift();
  stage.WaitUntil([&] { return game.playNextArea; }, 20);
}

}  // namespace starpath
