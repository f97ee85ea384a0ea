#pragma once

#include "engine/scene/component.h"

namespace starpath {

// Delayed calls for level scripts. It sits on the main camera, so the calls end with the scene.
class AsyncEvent : public Component {
 public:
  using Action = std::function<void()>;
  using Result = std::function<void(bool)>;

  static void Describe(Class<AsyncEvent>& c);

  // Throws MissingReference in a scene without a camera.
  static AsyncEvent& instance();

  // With `auto_dispose` the component removes itself some time later, though never ahead of a call.
  void Create(Action customer, float delay, bool auto_dispose = true);
  void Creates(Action customer, float delay, bool auto_dispose = true);
  // `result` gets true after the call.
  void Create(Action customer, float delay, Result result, bool auto_dispose = true);
  // Drops the calls that still wait.
  void Dispose();

 private:
  void OnCreate() override { self = this; }
  Routine DisposeAfter(float seconds);

  static inline Ref<AsyncEvent> self;
  RoutineHandle current;
  std::vector<RoutineHandle> waiting_;
};

}  // namespace starpath
