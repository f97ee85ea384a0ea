/*
 * Four small, independent components that scenes attach to their objects. One passes on a key
 * press, one fills in objects the scene lacks, one holds a shared instance, and one switches a
 * canvas to world space. They share no state with each other.
 */
#include "drawing/colouring/scene_helpers.h"

#include "engine/input/input.h"
#include "engine/ui/canvas.h"

namespace starpath {

STARPATH_REGISTER(EscapeEvent);
STARPATH_REGISTER(SingletonManager);
STARPATH_REGISTER(AudioSources);
STARPATH_REGISTER(WorldSpaceRender);

void EscapeEvent::Describe(Class<EscapeEvent>& c) {
  c.Field("escapeEvent", &EscapeEvent::escapeEvent);
}

void EscapeEvent::OnFrame() {
  for (const Input::Keystroke& key : Input::Keystrokes()) {
    // Two presses within one frame call the handlers twice.
    if (key == Input::Keystroke(Input::Key::Escape)) escapeEvent();
  }
}

void SingletonManager::Describe(Class<SingletonManager>& c) {
  c.Field("values", &SingletonManager::values);
}

void SingletonManager::OnCreate() {
  for (const TemplatePtr& value : values) {
    if (!value || value->Empty()) continue;
    const std::string name = value->RootName();
    if (SceneObject::Find(name)) continue;
    // Named after its template, since that is the name the search above goes by.
    if (const ObjectRef made = Instantiate(value)) made->name = name;
  }
}

void AudioSources::OnCreate() {
  if (audioSourcesInstance && audioSourcesInstance.Get() != this) return Object()->Destroy();
  audioSourcesInstance = this;
}

void AudioSources::OnDestroy() {
  // A rejected duplicate is destroyed too, and must not clear the reference to the first.
  if (audioSourcesInstance.Get() == this) audioSourcesInstance = {};
}

void WorldSpaceRender::OnStart() {
  const Ref<Canvas> canvas = Object()->Get<Canvas>();
  if (!canvas) return;
  const ObjectRef object = Object();
  // Read before the mode changes and written back after, so the switch cannot alter the layout.
  const Vec2 position = object->AnchoredPosition(), margin = object->MarginSize(), pivot = object->Pivot();
  const Vec2 anchorMin = object->AnchorMin(), anchorMax = object->AnchorMax();
  const Vec3 scale = object->LocalScale();
  canvas->mode = CanvasMode::World;
  object->SetAnchors(anchorMin, anchorMax);
  object->SetPivot(pivot);
  object->SetMarginSize(margin);
  object->SetAnchoredPosition(position);
  object->SetLocalScale(scale);
}

}  // namespace starpath
