#pragma once

#include "engine/scene/component.h"

namespace starpath {

// Lets the child drag objects with colliders about. They stay where they are let go.
class MoveTouch : public Component {
 public:
  static void Describe(Class<MoveTouch>& c);

  float MoveObjectZ = 0;
  std::function<void(ObjectRef)> MouseDownCallback;
  std::function<void()> MouseUpCallback;
  std::function<bool(ObjectRef)> Condition;  // May this object be dragged? Required.

  bool isTouched = false;
  ObjectRef touchObject;

 private:
  void OnFrame() override;
};

}  // namespace starpath
