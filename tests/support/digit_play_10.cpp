#include "numbers/digit10/num10_manager.h"
#include "support/digit_play.h"
#include "support/digit_tracer.h"

namespace starpath {

// The one and the zero twice, each with a press of its own: first with the clouds, then with the brushes,
// each begun once its rider has come.
void PlayDigit10(Player& player, Stage& stage) {
  constexpr int kDigit = 10;
  constexpr float kOneSeconds = 1.4f;
  constexpr float kZeroSeconds = 3.2f;
  constexpr float kRiderArrives = 0.4f;
  constexpr int kParts = 4;
  const auto& game = Named<Num10Manager>("manager");
  for (int part = 0; part < kParts; ++part) {
    const int stroke = part % 2 + 1;
    digit_tracer::Follow(player, stage, kDigit,
                         {.stroke = stroke, .seconds = stroke == 1 ? kOneSeconds : kZeroSeconds});
    if (part + 1 < kParts) {
      stage.WaitUntil([&game, part] { return game.writeIndex == part + 1; });
      stage.Wait(kRiderArrives);
    }
  }
  stage.WaitUntil([&] { return game.playNextArea; });
}

}  // namespace starpath
