/*
 * Runs a drag frame by frame: a press that Condition accepts picks up an object, a release drops
 * it, and in between the object follows the pointer.
 */
#include "core/touch/move_touch.h"

#include "core/touch/touch_util.h"
#include "engine/input/input.h"

namespace starpath {

STARPATH_REGISTER(MoveTouch);

void MoveTouch::Describe(Class<MoveTouch>& c) {
  using Self = MoveTouch;
  c.Field("MoveObjectZ", &Self::MoveObjectZ).Field("Condition", &Self::Condition);
  c.Field("MouseDownCallback", &Self::MouseDownCallback).Field("MouseUpCallback", &Self::MouseUpCallback);
  c.Field("isTouched", &Self::isTouched).Field("touchObject", &Self::touchObject);
}

void MoveTouch::OnFrame() {
  const ObjectRef pressed = isTouched ? nullptr : TouchUtil::PressedObject();
  if (pressed && AskRequired(*this, "Condition", Condition, pressed)) {
    isTouched = true;
    touchObject = pressed;
    Notify(MouseDownCallback, pressed);
  }
  if (Input::Released()) {
    Log::Guard([&] { Notify(MouseUpCallback); });
    isTouched = false;
  }
  // The release is handled above, so the object is not moved in the frame that lets it go. The
  // pointer gives x and y only.
  if (isTouched && touchObject) touchObject->SetPosition({Vec2(TouchUtil::PointerPosition()), MoveObjectZ});
}

}  // namespace starpath
