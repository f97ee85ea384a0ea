#pragma once

#include <vector>

#include "core/touch/move_path.h"
#include "engine/physics/contact.h"
#include "numbers/frame/base_num_manager.h"

namespace starpath {

// A stone in the drill's way. It crumbles when the drill reaches it, and tells the game; while the game
// puts the stones back it pays the drill no heed.
class Num2Stone : public Component, public ContactListener {
 public:
  static void Describe(Class<Num2Stone>& c);

  bool IsGoOriginal = false;

 private:
  void OnStart() override { IsGoOriginal = false; }
  void OnTriggerBegin(const Contact& contact) override;
};

// Digit 2 at the railway. The child drags a drill along the "2" in three legs, through the stones in its
// way; then lays the rails on the same shape, piece by piece; then a little engine rides the new line, a
// train pulls in, the digit climbs aboard and rides to the cards. The two cards hide carriages, which
// couple on before the train leaves. Lifting early undoes the leg or the piece of the stroke in hand.
class Num2Manager : public BaseNumManager {
 public:
  using DescribedBase = BaseNumManager;
  static void Describe(Class<Num2Manager>& c);

  // Stages, as they are counted.
  static constexpr int kDrill = 0;
  static constexpr int kRails = 1;
  static constexpr int kTrain = 3;

  int stepIndex = kDrill;
  int movePathIndex = 0;
  int nodeIndex = 0;
  std::vector<Vec3> pathNodes;
  std::vector<ObjectRef> itemList;  // The stones.
  std::vector<Ref<WritePath>> partList;
  int writeIndex = 0;
  Ref<WritePath> writePath;
  bool isTouched = false;
  bool reseting = false;
  bool showLocomotives = false;

  ObjectRef drill;
  ObjectRef locomotives;
  ObjectRef train;

  void BeginPlay() override;
  void PlayNextAreaExtra() override;
  void completeMoveBg() override;
  void MoveNumToEnd() override;
  void OnTweenComplete(const std::string& text);

  void MovePathComplete(ObjectRef movePath);
  void StoneTrigger(ObjectRef stone);
  void GoOriginal();
  void ShowPathWay();
  void PlayWritePath();
  void OnFillComplete(ObjectRef part);
  void OnResetComplete(ObjectRef part);
  void ShowLocomotives();
  void CompleteWrite() { ShowLocomotives(); }
  void CompleteTrainToEnd() { CompleteLevel(); }

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override;
  Routine ShowHint() override;
  Routine ResetStone();
  void SetStoneStatue(bool goingBack);
  void Press();
  void Lift();
  void Drag();

  void locomotivesEventHandler(const std::string& type, const ArmatureEvent& event);
  void playTrain();
  void completeMoveTrain();
  void completeMoveNum();
  void CompleteMoveCheXiang1();
  void CompleteMoveCheXiang2();
  ObjectRef Carriage(int number) const;

  std::vector<Ref<MovePath>> movePaths_;  // The drill's three legs, in order.
  Ref<Armature> locomotive_;
  Ref<Armature> trainArmature_;
};

}  // namespace starpath
