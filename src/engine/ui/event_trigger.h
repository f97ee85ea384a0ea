#pragma once

#include "engine/input/pointer_events.h"
#include "engine/scene/component.h"

namespace starpath {

// Hands pointer events to callbacks. Types for which it has no entry pass it by.
class EventTrigger : public Component, public PointerListener {
 public:
  using Callbacks = Signal<const PointerEvent&>;

  struct Entry {
    static void Describe(Record<Entry>& r);

    PointerEventType type = PointerEventType::Click;
    Callbacks callback;
  };

  static void Describe(Class<EventTrigger>& c);

  std::vector<Entry> entries;

  // Adds to the last entry of that type, or to a new one.
  void AddListener(PointerEventType type, Callbacks::Listener listener);

  bool Wants(PointerEventType type) const override;
  void OnPointer(const PointerEvent& event) override;
};

}  // namespace starpath
