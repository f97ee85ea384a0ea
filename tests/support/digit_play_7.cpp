#include "numbers/digit7/num7_manager.h"
#include "support/digit_play.h"
#include "support/digit_tracer.h"

namespace starpath {

// The vine twice, from the star to its end: once to grow the leaves, once more with the hand to pick the
// grapes, each trace lifted once it has reached the end.
void PlayDigit7(Player& player, Stage& stage) {
  constexpr float kTraceSeconds = 2.4f;
  constexpr float kHandAppears = 1;
  const auto& game = Named<Num7Manager>("manager");
  digit_tracer::Follow(player, stage, 7, {.seconds = kTraceSeconds});
  stage.WaitUntil([&] { return game.stepIndex == Num7Manager::kGrapes; });
  stage.Wait(kHandAppears);
  digit_tracer::Follow(player, stage, 7, {.seconds = kTraceSeconds});
  stage.WaitUntil([&] { return game.playNextArea; });
}

}  // namespace starpath
