#include "startup/splash/launch.h"

#include "engine/render/screen.h"
#include "engine/skeleton/armature.h"

namespace starpath {
namespace {

constexpr float kJingleDelay = 0.19f;
constexpr const char* kOpening = "1";
constexpr const char* kIdle = "2";

}  // namespace

STARPATH_REGISTER(Launch);

void Launch::Describe(Class<Launch>& c) {
  c.Field("audioSource", &Launch::audioSource);
}

void Launch::OnStart() {
  Start(PlayJingle());
  Screen::KeepAwake();
  const Ref<Armature> splash = SceneObject::Find("qidong")->Get<Armature>();
  splash->onComplete.Add(this, [splash](const std::string&, const ArmatureEvent& event) {
    if (event.animation == kOpening) splash->Play(kIdle);
  });
}

Routine Launch::PlayJingle() {
  co_await Seconds(kJingleDelay);
  audioSource->Play();
}

}  // namespace starpath
