/*
 * Replaces the running scene with another in two stages. Load and LoadAsync file a request, and
 * CarryOutChange, called from the frame loop, makes the swap once the request is ready. There is a
 * single request slot, so a new request drops the one before it. The outcome is shared with the
 * caller's SceneChange and can be read after the request is gone.
 */
#include "engine/scene/scenes.h"

#include "engine/jobs/jobs.h"
#include "engine/log/log.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/template.h"

namespace starpath::Scenes {
namespace {

using Outcome = SceneChange::Outcome;

struct Request {
  std::string name;
  bool waitsForAssets = false;
  TemplatePtr document;  // Once it has been read.
  // Unset until built, which differs from a scene built with no objects.
  std::optional<std::vector<std::unique_ptr<SceneObject>>> objects;
  std::shared_ptr<Outcome> outcome = std::make_shared<Outcome>(Outcome::Pending);

  ~Request() {
    // A request dropped while pending ends the wait of whoever awaits it.
    if (*outcome == Outcome::Pending) *outcome = Outcome::Overtaken;
  }
};

std::string activeName;
std::shared_ptr<Request> request;

TemplatePtr Read(const std::string& name) {
  return Assets::Load<Template>("Scenes/" + name);
}

SceneChange Ask(std::string name) {
  request = std::make_shared<Request>();
  request->name = std::move(name);
  return SceneChange(request->outcome);
}

bool Build(Request& next) {
  try {
    // An empty document leaves `objects` unset, which counts as failure.
    if (!next.document->Empty()) next.objects = next.document->Build();
  } catch (const ValueError& error) {
    Assets::ReportDamage(next.document->Path(), error);
  }
  return next.objects.has_value();
}

void DestroyTopLevel(bool alsoKept) {
  // Destroy only marks, so the objects go together in DestroyDoomed.
  for (const ObjectRef& object : SceneObject::World().Children()) {
    if (alsoKept || !object->IsKept()) object->Destroy();
  }
  Lifecycle::DestroyDoomed();
}

}  // namespace

SceneChange Load(std::string name) {
  SceneChange change = Ask(std::move(name));
  request->document = Read(request->name);
  if (!Build(*request)) request.reset();
  return change;
}

SceneChange LoadAsync(std::string name) {
  SceneChange change = Ask(name);
  request->waitsForAssets = true;
  const auto document = std::make_shared<TemplatePtr>();
  Jobs::Run([document, name = std::move(name)] { *document = Read(name); },
            [document, asked = std::weak_ptr(request)] {
              // If a later request has replaced this one, the weak pointer is empty and the
              // document is discarded.
              if (const auto stillWanted = asked.lock()) stillWanted->document = std::move(*document);
            });
  return change;
}

const std::string& ActiveName() {
  return activeName;
}

Signal<>& OnUnloaded() {
  static Signal<> signal;
  return signal;
}

void CarryOutChange() {
  if (!request || !request->document) return;
  // Built while the old scene is still there, so that the assets they share are not read again.
  if (!request->objects && !Build(*request)) {
    *request->outcome = Outcome::Failed;
    return request.reset();
  }
  // The request stays filed with its built objects, so later calls resume here without building
  // again.
  if (request->waitsForAssets && Assets::IsPreparing()) return;

  // Taken out of the slot first, because hooks run below and may ask for another scene. That
  // request then waits for a later call.
  const std::shared_ptr<Request> next = std::exchange(request, nullptr);
  DestroyTopLevel(false);
  Log::Guard(OnUnloaded());
  // Listeners to OnUnloaded still see the old name, while OnCreate hooks of the new scene see the
  // new one.
  activeName = next->name;
  *next->outcome = Outcome::Loaded;
  SceneObject::World().Adopt(std::move(*next->objects));
}

void DestroyEverything() {
  // An OnDestroy hook may create objects, or ask for a scene.
  while (SceneObject::World().ChildCount() > 0) DestroyTopLevel(true);
  // After the loop, so that a scene requested by a last hook is dropped too.
  request.reset();
  activeName.clear();
}

}  // namespace starpath::Scenes
