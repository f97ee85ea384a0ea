#include "engine/loop/engine.h"

#include <thread>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/audio/audio.h"
#include "engine/base/folders.h"
#include "engine/http/http.h"
#include "engine/input/input.h"
#include "engine/input/pointer_events.h"
#include "engine/jobs/jobs.h"
#include "engine/log/log.h"
#include "engine/loop/app_events.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scenes.h"
#include "engine/settings/stored_settings.h"
#include "engine/ui/canvas.h"

namespace starpath {
namespace {

using Clock = std::chrono::steady_clock;

constexpr Clock::duration kStepLength = Clock::duration(std::chrono::seconds(1)) / Time::kStepsPerSecond;
// After a longer hitch the game goes on from where it was, rather than rushing to catch up.
constexpr int kMostStepsPerFrame = 6;

bool quitting = false;

void TellAppListeners(const std::function<void(AppListener&)>& tell) {
  for (const Ref<Component>& component : SceneObject::World().GetAllBelow<Component>()) {
    auto* listener = dynamic_cast<AppListener*>(component.Get());
    if (listener && component->IsRunning()) Log::Guard([&] { tell(*listener); });
  }
}

}  // namespace

void App::Quit() {
  quitting = true;
}

Engine::Engine(const fs::path& dataFolder) {
  quitting = false;
#ifdef __GLIBC__
  // Pictures come and go in blocks of megabytes. Blocks from a mebibyte up go straight back to the system
  // when let go, rather than leaving holes in the heap that the process keeps holding.
  constexpr int kLargeBlock = 1 << 20;
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
  // And the threads share one heap. The renderer's and the decoders' dozens of threads would each keep a
  // heap of their own, with what they let go still held in it: some 15 MiB in a film.
  mallopt(M_ARENA_MAX, 1);
#endif
  Folders::SetData(dataFolder);
  StoredSettings::Open();
  Assets::Mount(OpenFolder(Folders::Resources()));
}

Engine::~Engine() {
  SetFocus(false);
  TellAppListeners(&AppListener::OnAppQuit);
  Scenes::DestroyEverything();
  Audio::StopOneShots();
  Jobs::WaitUntilIdle();
  StoredSettings::SaveNow();
  Log::DeliverLinesOfOtherThreads();
  Assets::UnmountAll();
  Input::Reset();
}

void Engine::Step() {
  Time::Advance();
  Input::BeginStep();
  Log::DeliverLinesOfOtherThreads();
  Jobs::RunPosted();
  Http::Poll();
  Scenes::CarryOutChange();
  Lifecycle::StartNew();

  Pointer::Dispatch();
  Lifecycle::RunFrame();
  RoutineHost::ResumeAll(Wait::Stage::Frame);
  // Tweens and animations move here, after the game has had its say.
  Lifecycle::RunLateFrame();
  Canvas::FitAll();
  Physics::Step();

  RoutineHost::ResumeAll(Wait::Stage::EndOfFrame);
  Lifecycle::DestroyDoomed();
  Audio::Step();
  StoredSettings::SaveInBackground();
}

void Engine::Run(Window& window) {
  Renderer renderer;
  bool minimized = false;
  bool shown = false;
  const auto notice = [&](Window::Notice what) {
    using enum Window::Notice;
    if (what == CloseRequested) App::Quit();
    if (what == Minimized || what == Restored) minimized = what == Minimized;
    if (what == FocusGained || what == FocusLost || what == Minimized) SetFocus(what == FocusGained);
  };

  Clock::time_point due = Clock::now();
  while (!quitting) {
    std::this_thread::sleep_until(due);
    window.TakeEvents(notice);
    const Clock::time_point now = Clock::now();
    due = std::max(due, now - (kMostStepsPerFrame - 1) * kStepLength);
    for (; due <= now && !quitting; due += kStepLength) Step();
    if (minimized) continue;
    renderer.Draw();
    window.Present();
    if (std::exchange(shown, true)) continue;
    renderer.WaitUntilDrawn();
    Log::Info("First picture");
    Http::Prepare();
  }
}

void Engine::SetFocus(bool hasFocus) {
  if (std::exchange(hasFocus_, hasFocus) == hasFocus) return;
  TellAppListeners([hasFocus](AppListener& listener) {
    listener.OnAppFocus(hasFocus);
    listener.OnAppPause(!hasFocus);
  });
}

bool Engine::IsQuitting() const {
  return quitting;
}

}  // namespace starpath
