/*
 * Taps the cards of a digit game one by one, waiting before each tap until the cards are at rest,
 * and after it until the click is counted.
 */
#include "engine/render/camera.h"
#include "numbers/frame/base_num_manager.h"
#include "numbers/frame/card_manager.h"
#include "support/digit_play.h"

namespace starpath {

void CountTheCards(Player& player, Stage& stage, int most) {
  constexpr float kPatience = 20;
  stage.WaitUntil([] { return !SceneObject::Find("area1"); }, kPatience);
  const CardManager& cards = Named<CardManager>("area2");
  const int count = static_cast<int>(Named("area2")->ChildCount());
  for (int k = 1; k <= count && most > 0; ++k) {
    const ObjectRef card = SceneObject::Find(fmt::format("area2/item{}/card", k));
    // An item without a card is passed over and does not use up any of the allowed taps.
    if (!card) continue;
    --most;
    stage.WaitUntil([&] { return !cards.IsBusy(); }, kPatience);
    player.Tap(Camera::Main()->ToScreen(card->Position()));
    stage.WaitUntil([&] { return cards.ClickNum() == k; }, kPatience);
  }
}

}  // namespace starpath
