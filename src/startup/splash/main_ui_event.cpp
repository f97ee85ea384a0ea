/*
 * Stores the name "GameMainScene" before it loads the scene "Write_Loading", so that the name is
 * already there when that scene starts.
 */
#include "startup/splash/main_ui_event.h"

#include "core/app/write_loading.h"
#include "engine/scene/scenes.h"

namespace starpath {

STARPATH_REGISTER(MainUiEvent);

void MainUiEvent::Describe(Class<MainUiEvent>& c) {
  c.Operation("GotoMain", &MainUiEvent::GotoMain);
}

void MainUiEvent::GotoMain() {
  Write_Loading::curGameName = "GameMainScene";
  Scenes::Load("Write_Loading");
}

}  // namespace starpath
