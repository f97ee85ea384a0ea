#include "engine/render/camera.h"
#include "numbers/digit1/num1_manager.h"
#include "support/digit_play.h"
#include "support/digit_tracer.h"

namespace starpath {

// Down the stroke on the cake; then the piping bag, from where it hangs down the same stroke and past its
// end.
void PlayDigit1(Player& player, Stage& stage) {
  constexpr float kPastTheEnd = 0.3f;
  const auto& game = Named<Num1Manager>("manager");
  digit_tracer::Follow(player, stage, 1, {.seconds = 1.2f, .lift = false});
  stage.WaitUntil([&] { return game.playStatus == Num1Manager::PlayStatus::CompleteDraw; });
  player.Lift();
  stage.Wait(0.5f);
  player.Press(Camera::Main()->ToScreen(Named("cream")->Position() + Vec3(0, 0.3f, 0)));
  player.MoveTo(digit_tracer::ScreenAt(1, 1, 1), 1.8f);
  const Vec2 end = digit_tracer::WorldAt(1, 1, 1);
  player.MoveTo(Camera::Main()->ToScreen({end.x, end.y - kPastTheEnd, 0}), 0.3f);
  player.Lift();
}

}  // namespace starpath
