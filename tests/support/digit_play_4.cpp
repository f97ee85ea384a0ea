#include "numbers/digit4/num4_manager.h"
#include "support/digit_play.h"
#include "support/digit_tracer.h"

namespace starpath {

// The 4 twice, each time the slant and the line across in one go, then the upright with a new press: the
// first time laying snow, the second riding the sleigh once it has come.
void PlayDigit4(Player& player, Stage& stage) {
  constexpr int kDigit = 4;
  constexpr float kAcrossSeconds = 2.6f;
  constexpr float kUprightSeconds = 1.6f;
  constexpr float kSleighArrives = 0.6f;
  const auto& game = Named<Num4Manager>("manager");
  const auto writing = [&](int part) { return [&game, part] { return game.writeIndex == part; }; };
  digit_tracer::Follow(player, stage, kDigit, {.stroke = 1, .seconds = kAcrossSeconds});
  stage.WaitUntil(writing(2));
  digit_tracer::Follow(player, stage, kDigit, {.stroke = 2, .seconds = kUprightSeconds});
  stage.WaitUntil(writing(3));
  stage.Wait(kSleighArrives);
  digit_tracer::Follow(player, stage, kDigit, {.stroke = 1, .seconds = kAcrossSeconds});
  stage.WaitUntil(writing(5));
  digit_tracer::Follow(player, stage, kDigit, {.stroke = 2, .seconds = kUprightSeconds});
  stage.WaitUntil([&] { return game.playNextArea; });
}

}  // namespace starpath
