/*
 * Plays a reward scene by way of Player, finding pieces and slots by numbered names. The pieces
 * have to be at rest before the first drag, because PutHome aims at where a piece is at that
 * moment.
 */
#include "support/number_rewards.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/scenes.h"
#include "numbers/rewards/reward_toy.h"

namespace starpath::number_rewards {

std::string Piece(int k) {
  return "pin_" + std::to_string(k);
}

std::string Slot(int k) {
  return "collision_" + std::to_string(k);
}

void WaitForPiecesToSettle(Stage& stage) {
  stage.WaitUntil([] {
    for (int k = 1; k <= kPieces; ++k) {
      const ObjectRef piece = Named(Piece(k));
      const auto body = piece->Get<RigidBody>();
      // Gravity has to be off too, so a piece that is slow for a moment in mid-fall does not count
      // as settled.
      if (!piece->IsActive() || body->gravityScale != 0 || glm::length(body->velocity) > 0.05f) return false;
    }
    return true;
  });
}

void PutHome(Player& player, Stage& stage, int k) {
  player.Drag(player.Aim(Named(Piece(k))), player.Locate(Named(Slot(k))));
  stage.Wait(1);
}

void TapToysUntilTheSceneLeaves(Player& player, Stage& stage, const std::string& scene) {
  stage.WaitUntil(
      [&] {
        if (Scenes::ActiveName() != scene) return true;
        for (const ObjectRef& object : SceneObject::World().Children()) {
          const auto toy = object->Get<RewardToy>();
          if (toy && !toy->isExplred && player.CanTouch(object)) {
            player.Tap(object);
            // A tap steps the stage, which may change the children being walked, so each check
            // makes one tap at most.
            break;
          }
        }
        return false;
      },
      120);
}

}  // namespace starpath::number_rewards
