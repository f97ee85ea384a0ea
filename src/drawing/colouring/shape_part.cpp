/*
 * Fades a part's sprite towards a target colour and restores what was done to the part before.
 * SetColor only moves the target; OnFrame does the visible change. The drawing order, by contrast,
 * changes at once.
 */
#include "drawing/colouring/shape_part.h"

#include "drawing/colouring/draw_game_manager.h"

#include "engine/base/time.h"
#include "engine/log/log.h"

namespace starpath {

STARPATH_REGISTER(ShapePart);

void ShapePart::Describe(Class<ShapePart>& c) {
  c.Field("initialSortingOrder", &ShapePart::initialSortingOrder)
      .Field("targetColor", &ShapePart::targetColor);
  c.Operation("SetColor", &ShapePart::SetColor).Operation("ApplyInitialColor", &ShapePart::ApplyInitialColor);
  c.Operation("ApplyInitialSortingOrder", &ShapePart::ApplyInitialSortingOrder);
}

bool ShapePart::SameColor(Color a, Color b) {
  const auto square = [](float d) { return d * d; };
  // A difference of 0.001 in one channel gives 1e-6 and counts as different; 1e-6 gives 1e-12 and
  // counts as equal.
  return square(a.r - b.r) + square(a.g - b.g) + square(a.b - b.b) + square(a.a - b.a) < 1e-10f;
}

void ShapePart::ApplyInitialSortingOrder() {
  if (sprite_) sprite_->sortingOrder = initialSortingOrder;
}

void ShapePart::OnStart() {
  sprite_ = Object()->Get<SpriteRenderer>();
  if (!sprite_) return;
  // Taken before a remembered order can replace it below, so that an undo can return to the order
  // the part came with.
  initialSortingOrder = sprite_->sortingOrder;
  Log::Info("initialSortingOrder:{}", initialSortingOrder);
  // What the child made of the shown figure on an earlier showing.
  if (const Ref<DrawingContents> contents = DrawGameManager::CurrentContents()) {
    // Colour and target are set together, so a remembered colour appears without a fade. A part
    // with no entry keeps its own values.
    if (const auto colour = contents->shapePartsColors.find(Object()->name);
        colour != contents->shapePartsColors.end())
      sprite_->color = targetColor = colour->second;
    if (const auto order = contents->shapePartsSortingOrder.find(Object()->name);
        order != contents->shapePartsSortingOrder.end())
      sprite_->sortingOrder = order->second;
  }
}

void ShapePart::OnFrame() {
  if (!sprite_ || SameColor(sprite_->color, targetColor)) return;
  sprite_->color = Mix(sprite_->color, targetColor, std::min(colorLerpSpeed * Time::kStep, 1.0f));
}

}  // namespace starpath
