#pragma once

#include "engine/physics/contact.h"

namespace starpath {

// Drag and drop. An object that is dropped on a right MoveTargetObject snaps to it; any other glides
// back. Presses are ignored meanwhile. The callbacks with two objects get the dragged one and the target.
class MoveTargetTouch : public Component {
 public:
  template <class Result>
  using OfObject = std::function<Result(ObjectRef)>;
  template <class Result>
  using OfDrop = std::function<Result(ObjectRef, ObjectRef)>;

  static void Describe(Class<MoveTargetTouch>& c);

  bool IsCopy = false;                 // Drags a copy, which is destroyed when it has glided back.
  bool AutoMoveToTarget = false;       // Judges at the first touch of a target, not at the release.
  bool IsMoveToTouchPosition = false;  // Snaps to the pointer rather than to the target.
  std::string MessengerName;           // Of the targets' messages.
  float MoveObjectZ = 0;
  // Durations in seconds, despite their names.
  float MoveSpeed = 0;
  float MoveOriginSpeed = 0;
  float RotateSpeed = 0;
  float ScaleSpeed = 0;

  OfObject<bool> Condition;  // May this object be dragged? Required.
  OfObject<void> MouseDownCallback;
  OfObject<void> MouseUpCallback;
  OfDrop<bool> CheckCorrect;                              // Required when there are targets.
  std::function<void(ObjectRef, Vec3)> MoveObjectInject;  // Each frame of the drag.
  // Where the snap leads, how it turns and scales, and what it turns and scales.
  OfDrop<Vec3> MoveTargetPosition;
  OfDrop<Vec3> RotationTargetVector;
  OfDrop<ObjectRef> RotationTargetObject;
  OfDrop<Vec3> ScaleTargetVector;
  OfDrop<ObjectRef> ScaleTargetObject;
  OfDrop<void> MoveTargetCallback;
  OfDrop<void> MoveTargetCompleteCallback;
  OfObject<void> MoveOriginCompleteCallback;
  std::function<Vec3(ObjectRef, Vec3)> MoveOriginInject;  // Adjusts where it glides back to.

  bool isTouched = false;
  ObjectRef touchObject;
  bool isInTarget = false;
  Vec3 originPosition;  // All zero for none; the object then stays where it is dropped.
  bool isMoveing = false;
  ObjectRef targetObject;
  Vec3 offset;

  void ModifyMessengerName(std::string name);
  void CollisionTarget(bool leave, ObjectRef object, ObjectRef target);
  void CheckInTarget();
  void MoveOrigin();
  void MoveToTarget();
  void OnTweenComplete(const std::string& text);

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override;

  void StopListening();
  void PickUp(const ObjectRef& pressed);
  void Drop();
  Vec3 SnapPoint() const;
  void Glide(Vec3 to, float seconds, const std::string& completion);
  void LetGo();

  std::string listeningTo_;
  std::vector<ObjectRef> touchedTargets_;  // The latest last.
  bool gliding_ = false;                   // Unlike `isMoveing`, which scripts also set to bar presses.
};

// A drop target, on an object with a trigger collider. Broadcasts (leave, object, target) when an object
// whose name begins with `triggerName` comes or goes.
class MoveTargetObject : public Component, public ContactListener {
 public:
  static void Describe(Class<MoveTargetObject>& c);

  std::string messengerName;
  std::string triggerName;

 private:
  void OnStart() override;
  void OnTriggerBegin(const Contact& contact) override { Report(false, contact); }
  void OnTriggerEnd(const Contact& contact) override { Report(true, contact); }
  void Report(bool leave, const Contact& contact);
};

}  // namespace starpath
