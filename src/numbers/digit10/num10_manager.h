#pragma once

#include "numbers/frame/two_pass_game.h"

namespace starpath {

// Number 10 in the sky: a cloud rides the finger down the one and round the zero, leaving cloud behind
// it; then a brush paints both again in colour. Each of the four parts is a stroke of its own, begun by a
// new press on its start; a part undone slides its rider back with it and never reaches into the one before.
class Num10Manager : public TwoPassGame {
 public:
  using DescribedBase = TwoPassGame;
  static void Describe(Class<Num10Manager>& c);

  Num10Manager();

  ObjectRef moveItem;  // The rider of the part in hand.

  void BeginPlay() override;
  void OnTweenComplete(const std::string& text);
  void OnFillComplete(ObjectRef part) override;
  void OnResetComplete(ObjectRef part) override;

  void Play();
  void CompleteWrite();

 private:
  void OnStart() override;
  ObjectRef Rider(Moment moment, float fill) const override;
  std::string DrawingSound() const override { return "num10/drawing"; }

  std::vector<ObjectRef> riders_;  // Of each part, in order.
};

}  // namespace starpath
