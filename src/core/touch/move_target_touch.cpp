/*
 * Runs a drag as a cycle: PickUp, following the pointer each frame, a verdict, a glide, and LetGo.
 * Targets broadcast contacts to CollisionTarget, which keeps the list of those being touched.
 * CheckInTarget then chooses MoveToTarget or MoveOrigin, at the release or, with AutoMoveToTarget,
 * at the contact. Both start a tween through Glide, whose completion text tells OnTweenComplete
 * which way it went. From Glide to that call isMoveing bars new presses, contacts and verdicts.
 */
#include "core/touch/move_target_touch.h"

#include "core/events/messenger.h"
#include "core/touch/touch_util.h"
#include "core/tween/tween_util.h"
#include "engine/input/input.h"
#include "engine/scene/template.h"

namespace starpath {
namespace {

using ContactMessenger = Messenger<bool, ObjectRef, ObjectRef>;

constexpr char kDefaultMessage[] = "CollisionTarget";
constexpr char kReturned[] = "MoveOrigin";
constexpr char kSnapped[] = "MoveTarget";
constexpr float kDefaultSeconds = 0.5f;

ObjectRef UprightCopy(const ObjectRef& original) {
  const ObjectRef copy = Duplicate(original, original->Parent());
  copy->SetAngles({});
  return copy;
}

}  // namespace

STARPATH_REGISTER(MoveTargetTouch);
STARPATH_REGISTER(MoveTargetObject);

void MoveTargetTouch::Describe(Class<MoveTargetTouch>& c) {
  using Self = MoveTargetTouch;
  c.Field("IsCopy", &Self::IsCopy).Field("AutoMoveToTarget", &Self::AutoMoveToTarget);
  c.Field("IsMoveToTouchPosition", &Self::IsMoveToTouchPosition);
  c.Field("MessengerName", &Self::MessengerName).Field("MoveObjectZ", &Self::MoveObjectZ);
  c.Field("MoveSpeed", &Self::MoveSpeed).Field("MoveOriginSpeed", &Self::MoveOriginSpeed);
  c.Field("RotateSpeed", &Self::RotateSpeed).Field("ScaleSpeed", &Self::ScaleSpeed);

  c.Field("Condition", &Self::Condition).Field("CheckCorrect", &Self::CheckCorrect);
  c.Field("MouseDownCallback", &Self::MouseDownCallback).Field("MouseUpCallback", &Self::MouseUpCallback);
  c.Field("MoveObjectInject", &Self::MoveObjectInject).Field("MoveOriginInject", &Self::MoveOriginInject);
  c.Field("MoveTargetPosition", &Self::MoveTargetPosition);
  c.Field("RotationTargetVector", &Self::RotationTargetVector);
  c.Field("RotationTargetObject", &Self::RotationTargetObject);
  c.Field("ScaleTargetVector", &Self::ScaleTargetVector).Field("ScaleTargetObject", &Self::ScaleTargetObject);
  c.Field("MoveTargetCallback", &Self::MoveTargetCallback);
  c.Field("MoveTargetCompleteCallback", &Self::MoveTargetCompleteCallback);
  c.Field("MoveOriginCompleteCallback", &Self::MoveOriginCompleteCallback);

  c.Field("isTouched", &Self::isTouched).Field("touchObject", &Self::touchObject);
  c.Field("isInTarget", &Self::isInTarget).Field("targetObject", &Self::targetObject);
  c.Field("originPosition", &Self::originPosition).Field("offset", &Self::offset);
  c.Field("isMoveing", &Self::isMoveing);

  c.Operation("ModifyMessengerName", &Self::ModifyMessengerName);
  c.Operation("CheckInTarget", &Self::CheckInTarget).Operation("MoveOrigin", &Self::MoveOrigin);
  c.Operation("MoveToTarget", &Self::MoveToTarget).Operation("OnTweenComplete", &Self::OnTweenComplete);
}

void MoveTargetTouch::OnStart() {
  isInTarget = isMoveing = false;
  originPosition = {};
  for (float* seconds : {&MoveSpeed, &MoveOriginSpeed, &RotateSpeed, &ScaleSpeed}) {
    // Zero stands for "not set", so a glide without duration cannot be asked for with 0.
    if (*seconds == 0) *seconds = kDefaultSeconds;
  }
  ModifyMessengerName(MessengerName);
}

void MoveTargetTouch::OnDestroy() {
  StopListening();
}

void MoveTargetTouch::ModifyMessengerName(std::string name) {
  // The old name must be given up first, or the component would go on hearing both.
  StopListening();
  MessengerName = name.empty() ? kDefaultMessage : std::move(name);
  ContactMessenger::AddListener(MessengerName, this, &MoveTargetTouch::CollisionTarget);
  // Kept apart from MessengerName, a public field that may change without this method; removal
  // needs the name that was registered.
  listeningTo_ = MessengerName;
}

void MoveTargetTouch::StopListening() {
  if (listeningTo_.empty()) return;
  ContactMessenger::RemoveListener(std::exchange(listeningTo_, {}), this, &MoveTargetTouch::CollisionTarget);
}

void MoveTargetTouch::OnFrame() {
  // A tween whose object is destroyed never completes.
  if (gliding_ && !touchObject) LetGo();
  if (isMoveing) return;

  const ObjectRef pressed = TouchUtil::PressedObject();
  if (pressed && AskRequired(*this, "Condition", Condition, pressed)) PickUp(pressed);
  // Press, release and following run in this order, so a press and release within one frame still
  // make a complete drag, and an object just let go is not moved again.
  if (Input::Released()) Drop();
  if (isTouched && touchObject) {
    const Vec3 position(Vec2(TouchUtil::PointerPosition() + offset), MoveObjectZ);
    touchObject->SetPosition(position);
    Notify(MoveObjectInject, touchObject, position);
  }
}

void MoveTargetTouch::PickUp(const ObjectRef& pressed) {
  isTouched = true;
  // Taken from the pressed object even when a copy is dragged, so the copy glides back to its
  // original.
  originPosition = pressed->Position();
  // Keeps the object from jumping to the pointer: grabbed at x = 4.5 while it stands at 5, the
  // offset is 0.5, and a pointer at 7 puts it at 7.5.
  offset = originPosition - TouchUtil::PointerPosition();
  touchObject = IsCopy ? UprightCopy(pressed) : pressed;
  Notify(MouseDownCallback, touchObject);
}

void MoveTargetTouch::Drop() {
  // With AutoMoveToTarget the targets were judged on contact, so a release that still finds the
  // object in hand sends it back.
  AutoMoveToTarget ? MoveOrigin() : CheckInTarget();
  if (touchObject) Notify(MouseUpCallback, touchObject);
  // With nowhere to glide to, it must not go on following the pointer.
  if (!isMoveing) LetGo();
}

void MoveTargetTouch::CollisionTarget(bool leave, ObjectRef object, ObjectRef target) {
  // Leaving is of no interest with AutoMoveToTarget, where only an arrival asks for a verdict.
  if (isMoveing || !object || object != touchObject || (leave && AutoMoveToTarget)) return;
  // Removed before it is added, so a target is listed once however often it reports, and the
  // latest stands last.
  std::erase(touchedTargets_, target);
  if (!leave) touchedTargets_.push_back(target);
  // On the way from one target to its neighbour, it enters the second before it leaves the first.
  isInTarget = !touchedTargets_.empty();
  // Entering A, entering B and leaving A leaves B as the target. When the last one is left,
  // targetObject still names it, but isInTarget is false.
  targetObject = isInTarget ? touchedTargets_.back() : target;
  if (AutoMoveToTarget) CheckInTarget();
}

void MoveTargetTouch::CheckInTarget() {
  if (!touchObject) isTouched = false;
  if (!touchObject || isMoveing) return;
  // CheckCorrect is asked only over a target; a drop elsewhere goes back without a question.
  if (isInTarget && AskRequired(*this, "CheckCorrect", CheckCorrect, touchObject, targetObject)) {
    MoveToTarget();
  } else {
    MoveOrigin();
  }
}

void MoveTargetTouch::MoveOrigin() {
  if (isMoveing || !touchObject || originPosition == Vec3()) return;
  // Keeps the depth of the drag, so only x and y glide back.
  const Vec3 origin(Vec2(originPosition), touchObject->Position().z);
  Glide(MoveOriginInject ? MoveOriginInject(touchObject, origin) : origin, MoveOriginSpeed, kReturned);
}

Vec3 MoveTargetTouch::SnapPoint() const {
  // The pointer comes before the callback, and the callback before the target's own position; the
  // first that applies decides.
  if (IsMoveToTouchPosition) return {Vec2(TouchUtil::PointerPosition()), touchObject->Position().z};
  if (MoveTargetPosition) return MoveTargetPosition(touchObject, targetObject);
  return targetObject ? targetObject->Position() : Vec3();
}

void MoveTargetTouch::MoveToTarget() {
  if (isMoveing || !touchObject) return;
  // Started first, as its completion alone ends the drag. Turning and scaling run beside it for
  // their own durations, and may outlast it.
  Glide(SnapPoint(), MoveSpeed, kSnapped);

  // These two report to nobody: a short one would end `isMoveing` in the middle of the snap.
  const auto chosen = [&](const OfDrop<ObjectRef>& choose) {
    return choose ? choose(touchObject, targetObject) : touchObject;
  };
  if (RotationTargetVector) {
    const Vec3 angles = RotationTargetVector(touchObject, targetObject);
    TweenUtil::RotateTo(chosen(RotationTargetObject), {}, angles, RotateSpeed);
  }
  if (ScaleTargetVector) {
    const Vec3 scale = ScaleTargetVector(touchObject, targetObject);
    TweenUtil::ScaleTo(chosen(ScaleTargetObject), {}, scale, ScaleSpeed);
  }
  // Told as the snap begins; MoveTargetCompleteCallback follows when it has ended.
  Notify(MoveTargetCallback, touchObject, targetObject);
}

void MoveTargetTouch::Glide(Vec3 to, float seconds, const std::string& completion) {
  // The second flag marks a glide of this class, so that OnFrame can clean up after a lost object
  // without lifting a bar that a script has set.
  isMoveing = gliding_ = true;
  TweenUtil::MoveTo(touchObject, Object(), to, seconds, 0, completion);
}

void MoveTargetTouch::OnTweenComplete(const std::string& text) {
  if (text == kReturned) {
    // Called while touchObject is still set and the copy still exists; the lines below take both
    // away.
    Log::Guard([&] { Notify(MoveOriginCompleteCallback, touchObject); });
    if (IsCopy && touchObject) touchObject->Destroy();
    originPosition = {};
    LetGo();
  } else if (text == kSnapped) {
    Log::Guard([&] { Notify(MoveTargetCompleteCallback, touchObject, targetObject); });
    LetGo();
  }
  // Reached for any other text too, so the end of a script's own tween lifts the bar as well.
  isMoveing = false;
}

// targetObject and originPosition are left as they are; without a touchObject neither starts a
// glide.
void MoveTargetTouch::LetGo() {
  touchObject = {};
  touchedTargets_.clear();
  isTouched = isInTarget = isMoveing = gliding_ = false;
}

void MoveTargetObject::Describe(Class<MoveTargetObject>& c) {
  c.Field("messengerName", &MoveTargetObject::messengerName);
  c.Field("triggerName", &MoveTargetObject::triggerName);
}

void MoveTargetObject::OnStart() {
  // The same default as in MoveTargetTouch, so the two find each other when neither is given a
  // name.
  if (messengerName.empty()) messengerName = kDefaultMessage;
}

void MoveTargetObject::Report(bool leave, const Contact& contact) {
  const ObjectRef& other = contact.other->Object();
  // A prefix is enough: "Ball" admits "Ball2", and an empty triggerName admits every object.
  if (!other->name.starts_with(triggerName)) return;
  // Contacts also end as the scene goes, when the listener may have gone first.
  ContactMessenger::Broadcast(messengerName, leave, other, Object(), MessengerMode::DONT_REQUIRE_LISTENER);
}

}  // namespace starpath
