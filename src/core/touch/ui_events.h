#pragma once

#include "engine/ui/event_trigger.h"

namespace starpath {

class Camera;

// A pointer filter that lets every point count.
class TouchIgnore : public Component {
 public:
  static void Describe(Class<TouchIgnore>& c);

  bool IsRaycastLocationValid(Vec2 /*screenPoint*/, const Ref<Camera>& /*eventCamera*/) const { return true; }
};

using ButtonClickEvent = Signal<ObjectRef>;

// Reports a tap together with its object, so that one handler can serve many.
class ButtonClickHandler : public Component, public PointerListener {
 public:
  static void Describe(Class<ButtonClickHandler>& c);

  ButtonClickEvent DidClickEvent;

  void OnPointerClick(const PointerEvent&) { DidClickEvent(Object()); }

  bool Wants(PointerEventType type) const override { return type == PointerEventType::Click; }
  void OnPointer(const PointerEvent& event) override { OnPointerClick(event); }
};

struct TVComponentExtension {
  static void Describe(Class<TVComponentExtension>& c);

  // Listens to one type of pointer event on the component's object.
  static void AddListener(const Ref<Component>& component, PointerEventType eventTriggerType,
                          EventTrigger::Callbacks::Listener callback);
};

}  // namespace starpath
