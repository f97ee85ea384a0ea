#pragma once

#include "engine/log/log.h"
#include "engine/render/camera.h"

namespace starpath {

// Where in the world the primary pointer is, and what it is on.
class TouchUtil {
 public:
  static void Describe(Class<TouchUtil>& c);

  // With z = 0. On a touch screen that no finger is on, it is the lower left corner of the screen.
  static Vec3 GetCurrentPlatformClickPosition(const Ref<Camera>& camera);
  // Through the main camera.
  static Vec3 PointerPosition();

  // The object of the topmost collider under a press that began in this frame. A press that a button or
  // a dialog catches is on none.
  static ObjectRef PressedObject();
};

// Calls a callback if it is set. It takes copies, so the callback may replace itself or its arguments.
template <class Callback, class... Args>
void Notify(Callback callback, Args... args) {
  if (callback) callback(args...);
}

// Asks a callback that the component cannot work without. A missing one is an error, and means no.
template <class... Objects>
bool AskRequired(const Component& asker, std::string_view name, std::function<bool(Objects...)> callback,
                 Objects... objects) {
  if (!callback) Log::Error("The {} callback on '{}' is required, but not set", name, asker.Object()->name);
  return callback && callback(objects...);
}

}  // namespace starpath
