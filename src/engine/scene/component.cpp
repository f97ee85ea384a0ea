/*
 * Builds delayed calls from small routines in `calls_`, a host separate from `routines_`, and
 * leaves changes of a component's life to Lifecycle.
 */
#include "engine/scene/component.h"

#include "engine/scene/lifecycle.h"

namespace starpath {
namespace {

Routine CallLater(float seconds, std::function<void()> call) {
  co_await Seconds(seconds);
  call();
}

Routine CallRepeatedly(float period, float firstAfter, std::function<void()> call) {
  // With firstAfter 2 and period 5, it calls after about 2, 7 and 12 seconds, until stopped.
  for (co_await Seconds(firstAfter);; co_await Seconds(period)) call();
}

}  // namespace

STARPATH_REGISTER(Component);

void Component::Describe(Class<Component>& c) {
  c.Property("enabled", &Component::IsEnabled, &Component::SetEnabled).Property("object", &Component::Object);
  c.Operation("Destroy", &Component::Destroy);
}

std::unique_ptr<Component> CreateComponent(const ClassInfo& info) {
  if (!info.create || !info.IsA(Class<Component>::Info())) return nullptr;
  // The IsA check above is what makes this static_cast valid.
  return std::unique_ptr<Component>(static_cast<Component*>(info.create().release()));
}

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  // Without an object there is no life to bring in line, so the flag alone is stored.
  if (object_) Lifecycle::Sync(*this);
}

void Component::Destroy() {
  Lifecycle::Doom(*this);
}

RoutineHandle Component::After(float seconds, std::function<void()> call) {
  return calls_.Start(CallLater(seconds, std::move(call)));
}

RoutineHandle Component::Every(float period, float firstAfter, std::function<void()> call) {
  return calls_.Start(CallRepeatedly(period, firstAfter, std::move(call)));
}

}  // namespace starpath
