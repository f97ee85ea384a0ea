#pragma once

#include "engine/scene/scene_object.h"

namespace starpath {

enum class PointerEventType { Enter, Exit, Down, Up, Click, BeginDrag, Drag, EndDrag, Drop, Scroll };

inline EnumNames NamesOf(PointerEventType) {
  return {"Enter", "Exit", "Down", "Up", "Click", "BeginDrag", "Drag", "EndDrag", "Drop", "Scroll"};
}

// Points are in screen pixels.
struct PointerEvent {
  static void Describe(Record<PointerEvent>& r);

  PointerEventType type = PointerEventType::Enter;
  Vec2 position;
  Vec2 delta;  // How far the pointer moved in this step; for Scroll, the wheel's notches.
  Vec2 pressPosition;
  ObjectRef hit;  // What is topmost under the pointer.
};

// For components that react to the primary pointer. An event goes to the object that was hit, or to the
// nearest one above it with a listener that wants it. Up goes where Down went, Drag and EndDrag where
// BeginDrag went. Click follows an Up over the same listener, unless another has begun a drag meanwhile.
// Enter and Exit go to all the objects that the pointer comes over or leaves, with those above them.
class PointerListener {
 public:
  virtual bool Wants(PointerEventType type) const = 0;
  virtual void OnPointer(const PointerEvent& event) = 0;

 protected:
  ~PointerListener() = default;
};

namespace Pointer {

// The topmost drawn thing that catches the pointer at this screen point, or else the collider there.
ObjectRef HitAt(Vec2 screenPoint);
// The same without colliders.
ObjectRef UiAt(Vec2 screenPoint);

// For the frame loop.
void Dispatch();

}  // namespace Pointer
}  // namespace starpath
