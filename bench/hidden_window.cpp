// Runs the app's frame loop on its splash, and minimises, hides, shows and restores the window as a desktop
// does, counting the pictures presented in each stretch. It prints them and ends.
#include <SDL.h>
#include <dlfcn.h>
#include <fmt/core.h>

#include <cstdlib>
#include <exception>

#include "core/app/app_const.h"
#include "engine/base/temp_folder.h"
#include "engine/loop/app_events.h"
#include "engine/loop/engine.h"
#include "engine/routine/waits.h"
#include "engine/scene/scenes.h"
#include "engine/window/window.h"
#include "host/desktop_activity.h"
#include "support/scripted_server.h"

namespace {

int presented = 0;

}  // namespace

// Stands in for SDL's, so that each picture that the loop presents is counted.
extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
  using Swap = void (*)(SDL_Window*);
  static const auto real = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
  ++presented;
  real(window);
}

namespace starpath {
namespace {

constexpr float kStretch = 1.5f;  // Seconds, of the real clock that the loop keeps.

void Tell(Uint8 what) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = what;
  event.window.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
  SDL_PushEvent(&event);
}

// Each stretch begins in the first frame after the loop has taken what the desktop told the window, and
// ends with the pictures presented in it.
Routine Play() {
  int from = 0;
  const auto begin = [&] { from = presented; };
  const auto end = [&](const char* name) { fmt::print("{} {}\n", name, presented - from); };
  co_await NextFrame();
  begin();
  co_await Seconds(kStretch);
  end("Shown");
  Tell(SDL_WINDOWEVENT_FOCUS_LOST);
  Tell(SDL_WINDOWEVENT_MINIMIZED);
  co_await NextFrame();
  begin();
  co_await Seconds(kStretch);
  end("Minimised");
  Tell(SDL_WINDOWEVENT_RESTORED);
  Tell(SDL_WINDOWEVENT_FOCUS_GAINED);
  co_await NextFrame();
  begin();
  co_await Seconds(kStretch);
  end("Restored");
  // Unmapped, as on another workspace.
  Tell(SDL_WINDOWEVENT_HIDDEN);
  co_await NextFrame();
  begin();
  co_await Seconds(kStretch);
  end("Hidden");
  Tell(SDL_WINDOWEVENT_SHOWN);
  co_await NextFrame();
  begin();
  co_await Seconds(kStretch);
  end("Shown again");
  App::Quit();
}

int Run() {
  // As the tests' stage has it: no sound card, keyring or server of the developer's.
  setenv("SDL_AUDIODRIVER", "dummy", /*overwrite=*/false);
  unsetenv("DBUS_SESSION_BUS_ADDRESS");
  unsetenv("XDG_RUNTIME_DIR");
  AppConst::ApiHost = ScriptedServer::DeadAddress();
  const TempFolder data;
  DesktopActivity activity;
  Engine engine(data.Path());
  Scenes::Load("Launch");
  Window window({.title = "hidden", .size = {1664, 768}, .offscreen = true});
  RoutineHost host;
  host.Start(Play());
  engine.Run(window);
  return 0;
}

}  // namespace
}  // namespace starpath

int main() try { return starpath::Run(); } catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
