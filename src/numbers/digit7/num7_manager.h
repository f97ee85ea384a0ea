#pragma once

#include <vector>

#include "numbers/frame/drag_game.h"

namespace starpath {

// A leaf on the vine. It grows when the tracing hand comes within reach, and tells the game.
class Num7Leaf : public ReachItem {
 public:
  using DescribedBase = ReachItem;
  static void Describe(Class<Num7Leaf>& c);

  static constexpr Vec2 kReach{1, 1};

  Num7Leaf() : ReachItem(kReach) {}
  void ResetItem();

 private:
  void Reached() override;
};

// A bunch of grapes on the vine. Picked, it flies into the basket; put back, it shrinks away there and
// grows again where it hung.
class Num7Grape : public ReachItem {
 public:
  using DescribedBase = ReachItem;
  static void Describe(Class<Num7Grape>& c);

  static constexpr Vec2 kReach{1, 1};

  Vec3 originalPosition;

  Num7Grape() : ReachItem(kReach) {}
  void ResetItem();
  void OnTweenComplete(const std::string& text);

 private:
  void OnStart() override;
  void Reached() override;
};

// Digit 7: a vine in the shape of the 7. The child traces it twice from the star: first leaves grow where
// the finger passes, then a hand follows the finger and picks the grapes into the basket. Lifting early or
// straying off the vine undoes what that trace did. Left alone at the start of each trace, a hint shows it.
class Num7Manager : public DragGame {
 public:
  using DescribedBase = DragGame;
  static void Describe(Class<Num7Manager>& c);

  static constexpr int kLeaves = 1, kGrapes = 2;

  ObjectRef leafs;
  ObjectRef hand;
  std::vector<ObjectRef> itemList;
  std::vector<Vec3> pathNodes;

  void BeginPlay() override;
  void PlayNextAreaExtra() override;

  void PlayStep();
  void CheckItem(Vec3 point) override;
  void ItemTrigger(ObjectRef item);
  void ShowHand();
  void GoOriginal() override;

 private:
  void OnStart() override;
  void OnDestroy() override;
  Routine ShowHint() override;
  Routine ResetItem();
  bool PutBack(int index);

  void BeginDrag() override;
  bool OnShape(std::string_view name) const override;
  void ReachEnd() override;
  ObjectRef Tool() const override { return hand; }
};

}  // namespace starpath
