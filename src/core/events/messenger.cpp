/*
 * Keeps the table of listeners by event name and enforces that the listeners of one name share a
 * signature. Messenger's templates reduce each listener to a signature, a target, identifying
 * bytes and a type-erased function, and call in here. A broadcast first asks OnBroadcasting
 * whether to go on, then takes its listeners from GetInvocationList. Names beginning with "Main_"
 * survive both bulk removals.
 */
#include "core/events/messenger.h"

#include <cxxabi.h>

#include <algorithm>

#include "engine/log/log.h"

namespace starpath {
namespace {

std::string NameOf(std::type_index type) {
  // The demangler allocates with malloc, so the name must be released with free.
  const std::unique_ptr<char, decltype(&free)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), free);
  return name ? name.get() : type.name();
}

bool IsAppWide(const std::string& eventType) {
  return eventType.starts_with("Main_");
}

}  // namespace

void MessengerInternal::AddListener(const std::string& eventType, Listener listener) {
  // The check comes first, so a listener that is refused never enters the table.
  OnListenerAdding(eventType, listener);
  eventTable[eventType].push_back(std::move(listener));
}

void MessengerInternal::RemoveListener(const std::string& eventType, const Listener& listener) {
  if (!OnListenerRemoving(eventType, listener)) return;
  std::vector<Listener>& listeners = eventTable[eventType];
  // Searches from the back: of a listener added twice, the later one goes and the earlier keeps
  // its place.
  const auto last = std::find_if(listeners.rbegin(), listeners.rend(), [&](const Listener& other) {
    return other.target == listener.target && other.operation == listener.operation;
  });
  // The base of a reverse iterator lies one past the element it refers to, hence the step back.
  if (last != listeners.rend()) listeners.erase(std::prev(last.base()));
  OnListenerRemoved(eventType);
}

void MessengerInternal::RemoveAllListener() {
  std::erase_if(eventTable, [](const auto& entry) { return !IsAppWide(entry.first); });
}

void MessengerInternal::RemoveAllWriteListener() {
  std::erase_if(eventTable, [](const auto& entry) {
    return !IsAppWide(entry.first) && !entry.first.starts_with("WriteFinishWrite");
  });
}

void MessengerInternal::OnListenerAdding(const std::string& eventType, const Listener& listenerBeingAdded) {
  const std::vector<Listener>& listeners = eventTable[eventType];
  if (listeners.empty() || listeners.front().signature == listenerBeingAdded.signature) return;
  throw ListenerException(fmt::format(
      "Attempting to add listener with inconsistent signature for event type {}. Current listeners "
      "have type {} and listener being added has type {}",
      eventType, NameOf(listeners.front().signature), NameOf(listenerBeingAdded.signature)));
}

// Where adding throws, removing with an unknown name or another signature quietly does nothing.
bool MessengerInternal::OnListenerRemoving(const std::string& eventType,
                                           const Listener& listenerBeingRemoved) {
  const auto entry = eventTable.find(eventType);
  return entry != eventTable.end() && !entry->second.empty() &&
         entry->second.front().signature == listenerBeingRemoved.signature;
}

void MessengerInternal::OnListenerRemoved(const std::string& eventType) {
  // Names without listeners are dropped, because OnBroadcasting takes the presence of a name to
  // mean that someone listens.
  if (eventTable[eventType].empty()) eventTable.erase(eventType);
}

bool MessengerInternal::OnBroadcasting(const std::string& eventType, MessengerMode mode) {
  if (mode == MessengerMode::DONT_REQUIRE_LISTENER || eventTable.contains(eventType)) return true;
  // A required listener that is missing is only logged, and the broadcast is dropped without an
  // exception.
  Log::Info("Broadcasting message {} but no listener found.", eventType);
  return false;
}

std::vector<MessengerInternal::Listener> MessengerInternal::GetInvocationList(const std::string& eventType,
                                                                              std::type_index signature) {
  const auto entry = eventTable.find(eventType);
  if (entry == eventTable.end() || entry->second.empty()) return {};
  if (entry->second.front().signature != signature) throw CreateBroadcastSignatureException(eventType);
  // Returned as a copy, so that listeners can add or remove entries during the broadcast without
  // disturbing its loop.
  return entry->second;
}

MessengerInternal::BroadcastException MessengerInternal::CreateBroadcastSignatureException(
    const std::string& eventType) {
  return BroadcastException(fmt::format(
      "Broadcasting message {} but listeners have a different signature than the broadcaster.", eventType));
}

}  // namespace starpath
