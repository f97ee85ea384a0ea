#pragma once

#include <map>
#include <vector>

#include "core/touch/move_path.h"
#include "engine/physics/collider.h"
#include "numbers/frame/base_num_manager.h"

namespace starpath {

// One wheat plant along a stroke. Sown, it grows ("1") and then sways ("2"); put back, it sinks into the
// soil again ("3"). At the harvest it is cut: it shrinks away, and is put back by growing to full size.
class Num5Wheat : public Component {
 public:
  static void Describe(Class<Num5Wheat>& c);

  static constexpr Vec2 kReach{1, 1};

  int itemStatus = 0;  // 0 untouched, 1 reached.
  Vec2 rectSize = kReach;
  Ref<Armature> armature;

  // Reacts when the tool at `point` has it within reach: grows, or with `scaleZero` is cut.
  void CheckInTouch(Vec2 point, bool scaleZero);
  void ResetItem(bool scaleZero);
  void CheckItem(Vec2 point, bool scaleZero) {
    if (itemStatus == 0) CheckInTouch(point, scaleZero);
  }
  void ResetItemStatus() { itemStatus = 0; }

 private:
  void OnStart() override;
};

// Digit 5 on a field: the child writes the digit's two strokes twice. First a seed bag sows along them and
// the wheat grows; then a harvester cuts it. The finger drags an unseen guide along the move paths of the
// strokes, and the tool hops from node to node of the stroke as the guide comes within reach of the next.
// A lift before the stroke's end sends the tool home and puts back the wheat of the attempt.
class Num5Manager : public BaseNumManager {
 public:
  using DescribedBase = BaseNumManager;
  static void Describe(Class<Num5Manager>& c);

  int stepIndex = 0;  // 1 sowing, 2 harvesting.
  int totalStep = 2;
  int strokesNum = 0;
  int totalStrokes = 2;
  int movePathIndex = 0;  // Which of the three move paths the drag drives.
  std::vector<Vec3> pathNodes;
  int nodeIndex = 0;  // The next node that the tool may reach.
  std::map<int, std::vector<Ref<Num5Wheat>>> dicWheatScript;
  Vec2 rectSize = Num5Wheat::kReach;
  bool scaleZero = false;
  ObjectRef moveItem;
  Ref<Armature> armatureMoveItem;
  std::string ItemIdleAnimName;
  std::string ItemMoveAnimName;
  bool isTouched = false;
  bool reseting = false;

  void BeginPlay() override;
  void OnTweenComplete(const std::string& text) { TweenComplete(text); }

  void PlayStep();
  void Play();
  void GoOriginal();
  void GetTouchContainsPoint(Vec2 point);
  void MoveItem(Vec3 node);
  void CheckItem(Vec3 node);
  void ItemTrigger(ObjectRef plant);
  void MovePathComplete(ObjectRef path);

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override;
  Routine ShowHint() override;
  Routine ResetItem();
  void Press();
  void Lift();
  void Drag();
  const std::vector<Ref<Num5Wheat>>& PlantsOf(int stroke);
  void EnableStroke(int stroke);

  ObjectRef virtualMoveItem;
  std::vector<Ref<MovePath>> movePaths;
  std::vector<Ref<Collider>> starts;
  std::vector<Ref<Collider>> colliders;
  ObjectRef paths;
};

}  // namespace starpath
