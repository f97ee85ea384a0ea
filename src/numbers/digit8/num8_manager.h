#pragma once

#include <string>
#include <vector>

#include "engine/skeleton/armature.h"
#include "numbers/frame/drag_game.h"

namespace starpath {

// A cloud over the way of the 8; the hand that reaches it pushes it away.
class Num8Cloud : public ReachItem {
 public:
  using DescribedBase = ReachItem;
  static void Describe(Class<Num8Cloud>& c);

  static constexpr Vec2 kReach{1, 1};

  Num8Cloud() : ReachItem(kReach) {}
  void ResetItem();

 private:
  void Reached() override;
};

// A star along the way of the 8; the ship that reaches it lights it.
class Num8Star : public ReachItem {
 public:
  using DescribedBase = ReachItem;
  static void Describe(Class<Num8Star>& c);

  static constexpr Vec2 kReach{1, 1};

  Ref<Armature> armature;

  Num8Star() : ReachItem(kReach) {}
  void ResetItem();

 private:
  void OnStart() override;
  void Reached() override;
};

// Digit 8, in the night sky: first the hand goes round the 8 and pushes away the clouds that hide it, then
// a little ship flies round it and lights the stars on its way. The drag keeps to the order of writing
// through a chain of colliders, each opened by the one before it: start, strokes1 to strokes4, end.
class Num8Manager : public DragGame {
 public:
  using DescribedBase = DragGame;
  static void Describe(Class<Num8Manager>& c);

  ObjectRef start, end, strokes1, strokes2, strokes3, strokes4;
  ObjectRef clouds, stars, hand, ship;
  std::vector<ObjectRef> itemList;  // Of the stage: the clouds, then the stars.
  std::string curColliderName;
  std::string nextColliderName;
  int nodeIndex = 0;
  std::vector<Vec3> pathNodes;

  void BeginPlay() override;
  void PlayStep();
  void ResetCollider();
  void ChangeCollider(const std::string& name);
  void ItemTrigger(ObjectRef item);
  void GoOriginal() override;
  void CheckItem(Vec3 point) override;

 private:
  void OnStart() override;
  void OnDestroy() override;

  void BeginDrag() override;
  bool OnShape(std::string_view name) const override;
  void FollowShape(std::string_view name) override { ChangeCollider(std::string(name)); }
  void ReachEnd() override { PlayStep(); }
  ObjectRef Tool() const override { return stepIndex >= 2 ? ship : hand; }

  Routine ResetItem();
  Routine ShowHint() override;
};

}  // namespace starpath
