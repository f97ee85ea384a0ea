#pragma once

#include <vector>

#include "core/touch/move_path.h"
#include "engine/physics/collider.h"
#include "numbers/frame/base_num_manager.h"

namespace starpath {

// One cream dot on the cake. It shows when the piping bag comes within reach, and tells the game.
class Num1Cream : public Component {
 public:
  static void Describe(Class<Num1Cream>& c);

  static constexpr Vec2 kReach{1, 1.5f};

  Vec2 rectSize = kReach;
  int itemStatus = 0;  // 0 waiting, 1 squeezed out.

  void CheckItem(Vec2 point);
  void CheckInTouch(Vec2 point);
  void ResetItem();

 private:
  void OnStart() override { rectSize = kReach; }
};

// Digit 1: trace the stroke of "1" on a cake from its top, then pipe cream down the same stroke until the
// bag reaches the bottom. Lifting early undoes the attempt. Left alone, a hint shows the way again and
// again. The card reveals a slice of cake, which the digit eats before it walks off.
class Num1Manager : public BaseNumManager {
 public:
  using DescribedBase = BaseNumManager;
  static void Describe(Class<Num1Manager>& c);

  enum class PlayStatus { None, DrawNum, CompleteDraw, AddCream };

  PlayStatus playStatus = PlayStatus::None;
  ObjectRef goImgPath;
  Ref<Image> imgPath;
  Ref<WritePath> writePath;
  ObjectRef path;
  Ref<BoxCollider> colliderBegin;
  Ref<BoxCollider> colliderPath;
  ObjectRef ny;     // The cake's cream layer.
  ObjectRef cream;  // The piping bag.
  ObjectRef creams;
  std::vector<ObjectRef> itemList;
  Ref<LinearMovePath> movePath1;
  ObjectRef itemToEat;
  bool isTouched = false;
  bool canDraw = false;
  bool isEnd = false;
  bool reseting = false;
  float offsetY = 0;

  void BeginPlay() override;
  void numEventHandler(const std::string& type, const ArmatureEvent& event) override;
  void ActionItemComplete(ObjectRef chooseItem) override;
  void ActionCompleteCard() override {}
  void OnTweenComplete(const std::string& text);

  void DrawNum() { playStatus = PlayStatus::DrawNum; }
  void GoOriginal();
  void CheckItem(Vec3 tool);
  void AddCream();
  void CreamGoOriginal();
  void MoveCream(Vec3 position);
  void ItemTrigger(ObjectRef item);
  void OnFillComplete(ObjectRef segment);
  void OnResetComplete(ObjectRef /*segment*/) {}

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override;
  Routine ShowHint() override;
  Routine PutBackCream();
  void Press();
  void Lift();
  void Drag();

  Ref<BoxCollider> colliderEnd;
};

inline EnumNames NamesOf(Num1Manager::PlayStatus) {
  return {"None", "DrawNum", "CompleteDraw", "AddCream"};
}

}  // namespace starpath
