#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/template.h"
#include "engine/skeleton/armature.h"
#include "numbers/frame/drag_game.h"

namespace starpath {

// A turnip in the field along the 9. Watered, it grows; pulled, it jumps out of the ground.
class Num9Turnip : public ReachItem {
 public:
  using DescribedBase = ReachItem;
  static void Describe(Class<Num9Turnip>& c);

  static constexpr Vec2 kReach{0.75f, 0.75f};

  Ref<Armature> armature;
  int showType = 0;  // 0 while watering, 1 while pulling.

  Num9Turnip() : ReachItem(kReach) {}
  void SetShowType(int show);
  void ResetItem();

 private:
  void OnStart() override;
  void Reached() override;
};

// Digit 9, in the vegetable garden: first the watering can goes round the 9 and the turnips it waters
// grow, then the hand goes round it and pulls them, and each one flies into the crate beside the field.
// The tail ("collider3") opens only once the drag has been round the loop ("collider2").
class Num9Manager : public DragGame {
 public:
  using DescribedBase = DragGame;
  static void Describe(Class<Num9Manager>& c);

  ObjectRef frameTurnip, items, kettle, hand;
  std::vector<Ref<Num9Turnip>> turnipList;
  std::vector<ObjectRef> itemList;
  Ref<Armature> kettleArmature;
  bool collider3Enable = false;
  Ref<Collider> collider3;
  TemplatePtr turnipPrefab;
  std::vector<Vec3> pathNodes;

  void BeginPlay() override;
  void PlayNextAreaExtra() override;
  void ActionItemComplete(ObjectRef chooseItem) override;

  void PlayStep();
  void ShowHand();
  void ItemTrigger(ObjectRef item);
  void GoOriginal() override;
  void CheckItem(Vec3 point) override;
  void ResetValue();
  void kettleEventHandler(const std::string& type, const ArmatureEvent& event);

 private:
  void OnStart() override;
  void OnDestroy() override;

  void BeginDrag() override;
  bool OnShape(std::string_view name) const override;
  void FollowShape(std::string_view name) override;
  // Only by way of the tail: a finger that slides from the star over the grass to the end has not
  // written a 9.
  bool EndIsOpen() const override { return collider3Enable; }
  void ReachEnd() override;
  ObjectRef Tool() const override { return stepIndex >= 2 ? hand : kettle; }

  Routine ResetItem();
  Routine ShowHint() override;
};

}  // namespace starpath
