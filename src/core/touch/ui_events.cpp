/*
 * Makes the pointer helpers known to scene data and scripts, and attaches callbacks to an object's
 * pointer events through its EventTrigger.
 */
#include "core/touch/ui_events.h"

#include "engine/render/camera.h"

namespace starpath {

STARPATH_REGISTER(TouchIgnore);
STARPATH_REGISTER(ButtonClickHandler);
STARPATH_REGISTER(TVComponentExtension);

void TouchIgnore::Describe(Class<TouchIgnore>& c) {
  c.Operation("IsRaycastLocationValid", &TouchIgnore::IsRaycastLocationValid);
}

void ButtonClickHandler::Describe(Class<ButtonClickHandler>& c) {
  c.Field("DidClickEvent", &ButtonClickHandler::DidClickEvent);
  c.Operation("OnPointerClick", &ButtonClickHandler::OnPointerClick);
}

void TVComponentExtension::Describe(Class<TVComponentExtension>& c) {
  c.Operation("AddListener", &AddListener);
}

void TVComponentExtension::AddListener(const Ref<Component>& component, PointerEventType eventTriggerType,
                                       EventTrigger::Callbacks::Listener callback) {
  // GetOrAdd reuses a trigger that is already on the object, so repeated calls, also for other
  // event types, add their listeners to the same one.
  component->Object()->GetOrAdd<EventTrigger>()->AddListener(eventTriggerType, std::move(callback));
}

}  // namespace starpath
