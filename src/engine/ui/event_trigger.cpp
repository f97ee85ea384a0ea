/*
 * Passes a pointer event on to the callbacks of the entries with its type, and asks for just those
 * types that have an entry.
 */
#include "engine/ui/event_trigger.h"

#include <algorithm>

namespace starpath {

STARPATH_REGISTER(EventTrigger);

void EventTrigger::Entry::Describe(Record<Entry>& r) {
  r.Field("type", &Entry::type).Field("callback", &Entry::callback);
}

void EventTrigger::Describe(Class<EventTrigger>& c) {
  c.Field("entries", &EventTrigger::entries).Operation("AddListener", &EventTrigger::AddListener);
}

void EventTrigger::AddListener(PointerEventType type, Callbacks::Listener listener) {
  if (!listener) throw ValueError("a listener needs a callback");
  // Searches from the back: with entries Click, Drag, Click, a new Click listener joins the third.
  const auto last = std::ranges::find(entries.rbegin(), entries.rend(), type, &Entry::type);
  Entry& entry = last == entries.rend() ? entries.emplace_back(Entry{type, {}}) : *last;
  entry.callback.Add(std::move(listener));
}

bool EventTrigger::Wants(PointerEventType type) const {
  return std::ranges::count(entries, type, &Entry::type) > 0;
}

void EventTrigger::OnPointer(const PointerEvent& event) {
  // A copy, since a callback may change the entries.
  for (const Entry& entry : std::vector(entries)) {
    // Entries run in list order. One that a callback adds is first called for the next event.
    if (entry.type == event.type) entry.callback(event);
  }
}

}  // namespace starpath
