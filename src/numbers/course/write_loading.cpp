#include "numbers/course/write_loading.h"

#include "engine/log/log.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"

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
  co_await Scenes::LoadAsync(curGameName);
}

}  // namespace starpath::course
