/*
 * Turns pointer input into world positions and finds the object under a new press, which MoveTouch
 * asks for while it drags nothing.
 */
#include "core/touch/touch_util.h"

#include "engine/input/input.h"
#include "engine/input/pointer_events.h"
#include "engine/physics/physics.h"

namespace starpath {

STARPATH_REGISTER(TouchUtil);

void TouchUtil::Describe(Class<TouchUtil>& c) {
  c.Operation("GetCurrentPlatformClickPosition", &GetCurrentPlatformClickPosition);
}

Vec3 TouchUtil::GetCurrentPlatformClickPosition(const Ref<Camera>& camera) {
  if (!Input::UsesTouchScreen()) return camera->ToWorld(Input::Position());
  // Only the first touch in the list counts.
  return camera->ToWorld(Input::Touches().empty() ? Vec2() : Input::Touches().front().position);
}

Vec3 TouchUtil::PointerPosition() {
  return Camera::Main()->ToWorld(Input::Position());
}

ObjectRef TouchUtil::PressedObject() {
  if (!Input::Pressed()) return {};
  const Ref<Collider> collider = Physics::ColliderAt(PointerPosition());
  if (!collider) return {};
  // The object's own pictures are not in its way.
  const ObjectRef ui = Pointer::UiAt(Input::Position());
  // UI at the pointer blocks the press unless it lies within the collider's own object.
  return !ui || ui->IsWithin(collider->Object()) ? collider->Object() : nullptr;
}

}  // namespace starpath
