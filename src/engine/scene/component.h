#pragma once

#include "engine/routine/waits.h"
#include "engine/scene/conversions.h"
#include "engine/scene/scene_object.h"

namespace starpath {

// A piece of behaviour on a scene object, which owns it.
//
// The constructor and field setters must touch nothing outside the component: the baker runs them too.
// Life begins with OnCreate, when the object is first active. The component then runs while it is enabled
// and its object is active. An exception that escapes a hook is logged, and the frame goes on.
// Destroy() removes it at the end of the frame, so it is safe anywhere.
//
// Other events come through interfaces that a component may implement as well: PointerListener,
// ContactListener and AppListener.
class Component : public Referable {
 public:
  using DescribedBase = Component;
  static void Describe(Class<Component>& c);

  const ObjectRef& Object() const { return object_; }

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsRunning() const { return running_; }
  void Destroy();

  // Runs the routine up to its first wait. It ends when the object is switched off or destroyed.
  RoutineHandle Start(Routine routine) { return routines_.Start(std::move(routine)); }
  void StopAllRoutines() { routines_.StopAll(); }

  // Delayed and repeating calls. Unlike routines, they go on while the object is switched off.
  RoutineHandle After(float seconds, std::function<void()> call);
  RoutineHandle Every(float period, float firstAfter, std::function<void()> call);
  void CancelCalls() { calls_.StopAll(); }

 protected:
  // Once. All objects of the same scene or template exist by then, with their fields set.
  virtual void OnCreate() {}
  // Each time that it begins or ceases to run.
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  // Once, before its first OnFrame and after the OnCreate of everything loaded with it.
  virtual void OnStart() {}
  // Each step; see Engine::Step for the order.
  virtual void OnFrame() {}
  virtual void OnLateFrame() {}
  // Once, if it was created. Whatever is destroyed with it still exists.
  virtual void OnDestroy() {}

 private:
  friend class Lifecycle;

  ObjectRef object_;
  RoutineHost routines_;
  RoutineHost calls_;
  bool enabled_ = true;
  bool created_ = false;
  bool running_ = false;
  bool started_ = false;
  bool ended_ = false;
};

// Null when the class is not a component that can be made by name.
std::unique_ptr<Component> CreateComponent(const ClassInfo& info);

}  // namespace starpath
