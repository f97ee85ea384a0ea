#pragma once

namespace starpath {

class Component;
class SceneObject;

// Calls the components' hooks, and carries out destruction. For the engine's own use.
class Lifecycle {
 public:
  static void Attach(Component& component, SceneObject& object);
  // Brings the component in line with its own switch and its object's activity.
  static void Sync(Component& component);
  static void Doom(Component& component);
  static void Doom(SceneObject& object);

  // The stages of a step. Components take their turns in the order in which they were created.
  static void StartNew();
  static void RunFrame();
  static void RunLateFrame();
  static void DestroyDoomed();

 private:
  static void Call(Component& component, void (Component::*hook)());
  static void CallAll(void (Component::*hook)());
  static void End(Component& component);
};

}  // namespace starpath
