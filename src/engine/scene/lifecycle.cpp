/*
 * Drives components from creation to removal by comparing the state each should have with flags
 * for the hooks it has already had. Sync makes that comparison and queues a newly running
 * component for OnStart, which StartNew delivers before any frame hook. Destruction is deferred:
 * Doom only lists, and DestroyDoomed later ends and frees. Hooks may add to these shared lists
 * while they are being worked through.
 */
#include "engine/scene/lifecycle.h"

#include "engine/log/log.h"
#include "engine/scene/component.h"

namespace starpath {
namespace {

std::vector<Ref<Component>> living;
std::vector<Ref<Component>> unstarted;
std::vector<Ref<Component>> doomedComponents;
std::vector<ObjectRef> doomedObjects;

}  // namespace

void Lifecycle::Call(Component& component, void (Component::*hook)()) {
  try {
    (component.*hook)();
  } catch (const std::exception& error) {
    const ClassInfo* info = Registry::Of(component);
    Log::Write(Log::Type::Exception, fmt::format("{} on '{}': {}", info ? info->name : "A component",
                                                 component.object_->name, error.what()));
  }
}

void Lifecycle::Attach(Component& component, SceneObject& object) {
  component.object_ = &object;
  Sync(component);
}

void Lifecycle::Sync(Component& component) {
  const auto awake = [&] { return component.object_->IsActive() && !component.ended_; };
  // The flag is set before the hook runs, so a Sync from inside OnCreate does not create a second
  // time.
  if (awake() && !std::exchange(component.created_, true)) {
    living.emplace_back(&component);
    Call(component, &Component::OnCreate);
  }
  if (!component.created_) return;

  // Asked afresh, because OnCreate may have switched the object or the component off.
  const bool running = awake() && component.enabled_;
  if (std::exchange(component.running_, running) != running) {
    // Switched on, off and on again before its start, a component is listed twice; started_ lets
    // only the first entry through.
    if (running && !component.started_) unstarted.emplace_back(&component);
    Call(component, running ? &Component::OnEnable : &Component::OnDisable);
  }
  if (!awake()) component.routines_.StopAll();
}

void Lifecycle::Doom(Component& component) {
  doomedComponents.emplace_back(&component);
}

void Lifecycle::Doom(SceneObject& object) {
  doomedObjects.emplace_back(&object);
}

void Lifecycle::StartNew() {
  while (!unstarted.empty()) {
    for (const Ref<Component>& component : std::exchange(unstarted, {})) {
      if (component && component->running_ && !std::exchange(component->started_, true)) {
        Call(*component, &Component::OnStart);
      }
    }
  }
}

void Lifecycle::CallAll(void (Component::*hook)()) {
  StartNew();
  // By index, because hooks create components.
  for (size_t i = 0, count = living.size(); i < count; ++i) {
    // The count is fixed beforehand, so components created by these hooks wait for the next pass.
    Component& component = *living[i];
    if (component.running_ && component.started_) Call(component, hook);
  }
}

void Lifecycle::RunFrame() {
  CallAll(&Component::OnFrame);
}

void Lifecycle::RunLateFrame() {
  CallAll(&Component::OnLateFrame);
}

void Lifecycle::End(Component& component) {
  if (std::exchange(component.ended_, true)) return;
  // With ended_ set, Sync can only switch off: a running component gets OnDisable before its
  // OnDestroy.
  Sync(component);
  if (component.created_) Call(component, &Component::OnDestroy);
  component.routines_.StopAll();
  component.calls_.StopAll();
}

void Lifecycle::DestroyDoomed() {
  if (doomedComponents.empty() && doomedObjects.empty()) return;

  // All say goodbye before any goes. Doing so may doom more, or add to what is doomed.
  for (bool again = true; std::exchange(again, false);) {
    // A copy, because OnDestroy may doom more. Those are ended by another pass, until one finds
    // nobody left to end.
    std::vector<Ref<Component>> leaving = doomedComponents;
    for (const ObjectRef& object : doomedObjects) {
      if (object) object->VisitComponents([&](Component& component) { leaving.emplace_back(&component); });
    }
    for (const Ref<Component>& component : leaving) {
      if (!component || component->ended_) continue;
      End(*component);
      again = true;
    }
  }

  for (const Ref<Component>& component : std::exchange(doomedComponents, {})) {
    if (!component) continue;
    auto& siblings = component->object_->components_;
    siblings.erase(std::ranges::find(siblings, component.Get(), &std::unique_ptr<Component>::get));
  }
  for (const ObjectRef& object : std::exchange(doomedObjects, {})) {
    if (object) object->Detach();
  }
  // CallAll dereferences entries unchecked, so emptied ones must go.
  std::erase(living, Ref<Component>());
}

}  // namespace starpath
