#pragma once

#include "engine/render/drawable.h"

namespace starpath {

// A part of a figure in the colouring book, which a fill colours: its picture's colour moves smoothly to the
// target colour, by a seventh of a second's worth each step. The figure's drawing contents remember its
// colour and drawing order while other figures are shown.
class ShapePart : public Component {
 public:
  static void Describe(Class<ShapePart>& c);

  static constexpr float colorLerpSpeed = 7;

  int initialSortingOrder = 0;
  Color targetColor{1, 1, 1, 1};

  Ref<SpriteRenderer> Sprite() const { return sprite_; }
  void SetColor(Color color) { targetColor = color; }
  void ApplyInitialSortingOrder();
  void ApplyInitialColor() { targetColor = {1, 1, 1, 1}; }

  // Equal within a squared difference of 1e-10 over the four channels.
  static bool SameColor(Color a, Color b);

 private:
  void OnStart() override;
  void OnFrame() override;

  Ref<SpriteRenderer> sprite_;
};

}  // namespace starpath
