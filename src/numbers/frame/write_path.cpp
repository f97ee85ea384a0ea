/*
 * Turns touches into the fill of one image, and finishes or undoes the stroke in timed steps. A
 * touch goes through the rule of fillMethod to Show and CheckComplete, which may start SelfFill;
 * Reset starts Empty instead. isRoutineRunning is the lock between the two sides: it is raised
 * before a routine starts and lowered before its callback, so the callback may start the next
 * routine. fillAmount holds the last amount set by a touch or a hint, while the routines step what
 * the image shows.
 */
#include "numbers/frame/write_path.h"

#include <algorithm>
#include <cmath>

#include "core/touch/touch_util.h"
#include "engine/physics/collider.h"
#include "numbers/frame/path_rules.h"

namespace starpath {

STARPATH_REGISTER(WritePath);

void WritePath::Describe(Class<WritePath>& c) {
  using Self = WritePath;
  c.Field("EnableFill", &Self::EnableFill).Field("completeOffset", &Self::completeOffset);
  c.Field("fillMethod", &Self::fillMethod).Field("type", &Self::type).Field("linearFlip", &Self::linearFlip);
  c.Field("linearOffsetAngle", &Self::linearOffsetAngle).Field("radialAngleOffset", &Self::radialAngleOffset);
  c.Field("radialQuarterRestriction", &Self::radialQuarterRestriction);
  c.Field("OnFillComplete", &Self::OnFillComplete).Field("OnReset", &Self::OnReset);
  c.Field("OnResetComplete", &Self::OnResetComplete);
  c.Field("completed", &Self::completed).Field("fillAmount", &Self::fillAmount);
  c.Operation("AutoFill", &Self::AutoFill).Operation("Reset", &Self::Reset);
  c.Operation("EnableStartCollider", &Self::EnableStartCollider);
  c.Operation("DisableStartCollider", &Self::DisableStartCollider);
}

void WritePath::OnCreate() {
  pathFillImage = Object()->Get<Image>();
}

float WritePath::Shown() const {
  return pathFillImage ? pathFillImage->FillAmount() : 0;
}

void WritePath::Show(float amount) {
  if (pathFillImage) pathFillImage->SetFillAmount(amount);
}

void WritePath::Fill(Vec3 touch) {
  if (isRoutineRunning || !EnableFill) return;
  switch (fillMethod) {
    case FillMethod::Radial:
      return RadialFill(touch);
    case FillMethod::Linear:
      return LinearFill(touch);
    case FillMethod::Point:
      return PointFill();
  }
}

void WritePath::Fill(float amount) {
  fillAmount = std::clamp(amount, 0.0f, 1.0f);
  Show(fillAmount);
}

void WritePath::RadialFill(Vec3 touch) {
  direction = Vec2(touch) - Vec2(Object()->Position());
  const bool clockwise = !pathFillImage || pathFillImage->fillClockwise;
  const int origin = pathFillImage ? pathFillImage->fillOrigin : 0;
  angle = RadialAngle(direction, origin, clockwise, radialAngleOffset);
  if (radialQuarterRestriction) {
    const QuarterWindow window = AdvanceQuarter(angle, targetQuarter);
    targetQuarter = window.targetQuarter;
    // A refused angle blanks the image but leaves fillAmount and the completion test alone, so a
    // jump backwards across the start cannot finish the stroke.
    if (!window.accepted) return Show(0);
  }
  // An angle of 90 gives 0.25. Without the quarter rule radialAngleOffset can make the angle
  // negative, and abs then turns -9 into 0.025.
  fillAmount = std::min(std::abs(angle / 360), 1.0f);
  Show(fillAmount);
  CheckComplete();
}

void WritePath::LinearFill(Vec3 touch) {
  const SceneObject& object = *Object();
  const bool vertical = type == LinearType::Vertical;
  const float length = vertical ? object.Size().y * object.Scale().y : object.Size().x * object.Scale().x;
  fillAmount = LinearShare({.centre = Vec2(object.Position()),
                            .length = length,
                            .turn = object.Angles().z,
                            .offsetAngle = linearOffsetAngle,
                            .vertical = vertical,
                            .flip = linearFlip},
                           Vec2(touch));
  Show(fillAmount);
  CheckComplete();
}

void WritePath::PointFill() {
  fillAmount = 1;
  Show(1);
  CheckComplete();
}

void WritePath::CheckComplete() {
  // `completed` is set here, before the image is full. From exactly 0.85 the image still needs 8
  // steps of 0.02, and OnFillComplete follows those.
  if (fillAmount < completeOffset) return;
  completed = true;
  AutoFill();
}

void WritePath::AutoFill() {
  isRoutineRunning = true;
  Start(SelfFill());
}

void WritePath::Reset() {
  completed = false;
  isResetComplete = false;
  isRoutineRunning = true;
  Start(Empty());
}

Routine WritePath::SelfFill() {
  while (Shown() < 1) {
    Show(Shown() + kStep);
    // With no image Shown stays 0, so the loop would not end; it breaks and reports completion at
    // once.
    if (!pathFillImage) break;
    co_await Seconds(kStepWait);
  }
  isRoutineRunning = false;
  Notify(OnFillComplete, Object());
}

Routine WritePath::Empty() {
  while (Shown() > 0) {
    Show(Shown() - kStep);
    Notify(OnReset, Shown());
    co_await Seconds(kStepWait);
  }
  // A second Reset may run beside the first; whichever routine gets here first reports, and the
  // other leaves.
  if (isResetComplete) co_return;
  isResetComplete = true;
  isRoutineRunning = false;
  Notify(OnResetComplete, Object());
}

void WritePath::SwitchStartCollider(bool on) {
  const ObjectRef start = Object()->Child("Start");
  if (!start) return;
  if (const Ref<Collider> collider = start->Get<Collider>()) collider->SetEnabled(on);
}

}  // namespace starpath
