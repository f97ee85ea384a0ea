#pragma once

#include "numbers/frame/two_pass_game.h"

namespace starpath {

// Digit 4 on a snowy hill: the child lays snow along the digit, the diagonal and the line across in one
// go, then the upright; then a sleigh appears and rides the digit in the same order, sliding back with
// any part that is undone. The diagonal and the line across are one run: undoing the second undoes both.
class Num4Manager : public TwoPassGame {
 public:
  using DescribedBase = TwoPassGame;
  static void Describe(Class<Num4Manager>& c);

  Num4Manager();

  ObjectRef sleigh;

  void BeginPlay() override;
  void OnTweenComplete(const std::string& text);
  void OnFillComplete(ObjectRef part) override;
  void OnResetComplete(ObjectRef part) override;

  void Play();
  void ShowSleigh();
  void CompleteWrite();

 private:
  void OnStart() override;
  ObjectRef Rider(Moment moment, float fill) const override;
  std::string DrawingSound() const override;
};

}  // namespace starpath
