#pragma once

#include <string_view>

#include "core/touch/move_path.h"
#include "numbers/frame/base_num_manager.h"

namespace starpath {

// Something along the digit that the dragged tool reaches: a cloud, a star, a turnip. It is reached when
// it lies in the square of `rectSize` around the tool, and then tells the game by "ItemTrigger".
class ReachItem : public Component {
 public:
  static void Describe(Class<ReachItem>& c);

  Vec2 rectSize;
  int itemStatus = 0;  // 0 waiting, 1 reached.

  // The reach test, while the item waits.
  void CheckItem(Vec2 point);

 protected:
  explicit ReachItem(Vec2 reach) : rectSize(reach), reach_(reach) {}
  void OnStart() override;
  // It has just been reached: its own answer, and the message to the game.
  virtual void Reached() = 0;
  void Tell();

 private:
  Vec2 reach_;
};

// A digit game in which a tool is dragged along the digit from its start to its end, once in each of its
// stages. The press must begin on "start". Up to three move paths hold the tool to the shape, one leg
// after another: reaching the end marker of the first leg hands over to the second, and so on. Lifting
// the finger, or leaving the colliders of the shape, sends the tool home and puts back what it reached;
// the drag stays held, so it goes on once the finger is back on the shape. Left alone, a demonstration
// moves the tool along the digit again and again.
//
// A game states its colliders, its tool of the stage, its items and what happens at the end; this class
// runs the finger.
class DragGame : public BaseNumManager {
 public:
  using DescribedBase = BaseNumManager;
  static void Describe(Class<DragGame>& c);

  static constexpr auto kItemTrigger = "ItemTrigger";

  bool isTouched = false;  // A drag began on "start" and is held.
  bool reseting = false;   // What was reached is being put back; presses are refused.
  int stepIndex = 0;       // The stage: 0 before play, then 1, 2, ..., and totalStep + 1 when done.
  int totalStep = 2;
  bool isEnd = false;  // The drag reached "end"; it does nothing more until the next press.
  Ref<MovePath> movePath1;
  Ref<MovePath> movePath2;
  Ref<MovePath> movePath3;
  int movePathIndex = 0;  // The leg that the drag drives: 0, 1, and any other value for the third.

  void MovePathComplete(ObjectRef path);
  void OnTweenComplete(const std::string& text) { TweenComplete(text); }

 protected:
  // Finds the legs and hands the first two's end to MovePathComplete.
  void FindLegs();
  void MoveAlongLegs(const ObjectRef& tool);
  Ref<MovePath> Leg() const;
  bool InPlay() const { return stepIndex >= 1 && stepIndex <= totalStep; }

  // ---- What each game states.
  // The press on "start" was taken: the tool's sound and motion.
  virtual void BeginDrag() = 0;
  // Whether the drag may go on where the finger is, on the collider of this name.
  virtual bool OnShape(std::string_view name) const = 0;
  // The drag is on an accepted collider, before the tool moves.
  virtual void FollowShape(std::string_view /*name*/) {}
  // Whether "end" counts yet; until then it is like any other collider.
  virtual bool EndIsOpen() const { return true; }
  virtual void ReachEnd() = 0;
  virtual void GoOriginal() = 0;
  virtual void CheckItem(Vec3 point) = 0;
  virtual ObjectRef Tool() const = 0;

  void OnFrame() override;

 private:
  void Press();
  void Lift();
  void DragStep();
};

}  // namespace starpath
