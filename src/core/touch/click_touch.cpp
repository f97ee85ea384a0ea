/*
 * Polls the pointer each frame and passes on what it finds. A release is reported without an
 * object, whether or not a press on a collider came before it.
 */
#include "core/touch/click_touch.h"

#include "core/touch/touch_util.h"
#include "engine/input/input.h"

namespace starpath {

STARPATH_REGISTER(ClickTouch);

void ClickTouch::Describe(Class<ClickTouch>& c) {
  c.Field("MouseDownCallback", &ClickTouch::MouseDownCallback);
  c.Field("MouseUpCallback", &ClickTouch::MouseUpCallback);
}

void ClickTouch::OnFrame() {
  if (const ObjectRef pressed = TouchUtil::PressedObject()) Notify(MouseDownCallback, pressed);
  if (Input::Released()) Notify(MouseUpCallback);
}

}  // namespace starpath
