/*
 * Waits for the splash armature's opening animation to end and then loads the next scene. Launch
 * also starts its jingle as a routine, so the delay does not hold up OnStart.
 */
#include "startup/splash/launch.h"

#include "engine/log/log.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/skeleton/armature.h"

namespace starpath {
namespace {

constexpr float kJingleDelay = 0.19f;
constexpr const char* kOpening = "1";

void LoadAfterOpening(Component& owner, const char* scene) {
  const Ref<Armature> splash = SceneObject::Find("qidong")->Get<Armature>();
  // This runs for each animation that completes, so others than the opening are filtered out. The
  // lambda keeps only the pointer to the scene's name, which therefore must outlive it; both
  // callers pass a literal.
  splash->onComplete.Add(&owner, [scene](const std::string&, const ArmatureEvent& event) {
    if (event.animation == kOpening) Scenes::LoadAsync(scene);
  });
}

}  // namespace

STARPATH_REGISTER(Launch);

void Launch::Describe(Class<Launch>& c) {
  c.Field("audioSource", &Launch::audioSource);
}

void Launch::OnRuntimeMethodLoad() {
  Log::Info("OnRuntimeMethodLoad");
}

void Launch::OnStart() {
  // Nothing leads back to the splash, so this is once for each start.
  OnRuntimeMethodLoad();
  Start(PlayJingle());
  Screen::KeepAwake();
  LoadAfterOpening(*this, "Startup");
}

Routine Launch::PlayJingle() {
  co_await Seconds(kJingleDelay);
  audioSource->Play();
}

STARPATH_REGISTER(NumStart);

void NumStart::OnStart() {
  LoadAfterOpening(*this, "Main");
}

}  // namespace starpath
