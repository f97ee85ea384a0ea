#include "numbers/course/write_loading.h"

#include "engine/assets/assets.h"
#include "engine/log/log.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"

namespace starpath::course {

STARPATH_REGISTER(Write_Loading);

void Write_Loading::Describe(Class<Write_Loading>& /*c*/) {}

void Write_Loading::OnStart() {
  // A child traces with a still finger for long stretches; the screen must not go dark meanwhile.
  Screen::KeepAwake();
  Start(delayTimer());
}

Routine Write_Loading::delayTimer() {
  co_await Seconds(kDelay);
  Start(loadScene());
}

Routine Write_Loading::loadScene() {
  Log::Info("Write_Loading: {}", curGameName);
  // A course whose next scene is not there goes back to the map, rather than leave the child before an
  // empty screen.
  if (!Assets::TryLoad<Template>("Scenes/" + curGameName)) {
    Log::Error("The number course has no scene \"{}\"", curGameName);
    curGameName = "Main";
  }
  co_await Scenes::LoadAsync(curGameName);
}

}  // namespace starpath::course
