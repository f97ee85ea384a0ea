/*
 * Runs the app's engine for tests, one frame at a time. Restart builds the engine and Step drives
 * it; WaitUntil, Load and Set advance by way of Step, so jobs, network and microphone are settled
 * before each frame. The window and renderer are opened on first need and kept over a restart, so
 * a test that needs no picture goes without them.
 */
#include "support/stage.h"

#include <cstdlib>

#include "core/app/app_const.h"
#include "core/rest/rest_service.h"
#include "engine/assets/assets.h"
#include "engine/audio/microphone.h"
#include "engine/base/random.h"
#include "engine/http/http.h"
#include "engine/jobs/jobs.h"
#include "engine/render/gpu_texture.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "net/stores/cache_time_service.h"
#include "net/stores/level_service.h"
#include "net/stores/module_progress_service.h"
#include "net/stores/progress_service.h"
#include "startup/bundles/bundle_registry.h"
#include "startup/bundles/skeleton_anim_cache.h"
#include "startup/catalogue/level_res_service.h"
#include "startup/downloads/background_download.h"
#include "startup/loading/loading_manager.h"
#include "startup/scripts/app_domain.h"
#include "support/scripted_server.h"

namespace starpath {
namespace {

// A microphone hears in real time; the virtual clock waits for it, but not for one that has gone quiet.
constexpr std::chrono::milliseconds kMicrophonePatience{500};

// What would have ended with the process.
void DropServices() {
  LoadingManager::DestoryInstance();
  BackgroundDownload::DestoryInstance();
  RestService::DestoryInstance();
  AppDomainBll::DestoryInstance();
  AssetBundleCreate::DestoryInstance();
  SceneBundleCreate::DestoryInstance();
  SkeletonAnimCache::DestoryInstance();
  Membership::DestoryInstance();
  LevelService::DestoryInstance();
  LevelResService::DestoryInstance();
  CacheTimeService::DestoryInstance();
  ProgressService::DestoryInstance();
  ModuleProgressService::DestoryInstance();
}

}  // namespace

Vec2 Stage::DefaultScreen() {
  Vec2 size(1664, 768);
  // "1280x720" gives 1280 by 720. Text that does not parse leaves the default, and "1280" alone
  // changes only the width.
  if (const char* text = std::getenv("STARPATH_SCREEN")) std::sscanf(text, "%fx%f", &size.x, &size.y);
  return size;
}

Stage::Stage(Vec2 screen) : Stage(screen, {}) {}

Stage::Stage(Vec2 screen, fs::path dataFolder) {
  if (!dataFolder.empty()) data_ = std::move(dataFolder);
  setenv("SDL_AUDIODRIVER", "dummy", /*overwrite=*/false);
  // Tests keep out of the developer's keyring.
  unsetenv("DBUS_SESSION_BUS_ADDRESS");
  unsetenv("XDG_RUNTIME_DIR");
  // Nor do they talk to a server that the developer has running.
  if (AppConst::ApiHost == BuildSettings::kApiHost) AppConst::ApiHost = ScriptedServer::DeadAddress();
  Screen::SetSize(screen);
  Random::Seed(1);
  Calendar::SetVirtual(std::chrono::system_clock::now());
  // The window opens when the first frame is drawn, or when something is drawn into a texture.
  OnGraphicsCardNeeded([this] { OpenWindow(); });
  // Comes last, so that the environment, the screen size, the seed and the calendar are in place
  // before the first engine is built.
  Restart();
}

void Stage::Restart() {
  // The old engine goes first, then the services, and only then is a new engine built, so that it
  // does not start among services left from the last run.
  engine_.reset();
  DropServices();
  engine_.emplace(DataFolder());
  Assets::Mount(OpenFolder(folder_ / "assets"));
}

void Stage::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    Jobs::WaitUntilIdle();
    Http::Settle(networkPatience);
    Microphone::Settle(kMicrophonePatience);
    // The hook is handed the engine's step and has to call it, or the frame does not happen.
    if (aroundStep) {
      aroundStep([this] { engine_->Step(); });
    } else {
      engine_->Step();
    }
  }
}

float Stage::WaitUntil(const std::function<bool()>& condition, float patience) {
  const double start = Time::Seconds();
  // The condition is tested before the first step, so one that already holds costs no frame.
  for (; !condition(); Step()) {
    if (Time::Seconds() - start > patience) {
      Shot("stuck");
      throw std::runtime_error(
          fmt::format("Waited {} s in vain, in the scene '{}'", patience, Scenes::ActiveName()));
    }
  }
  return static_cast<float>(Time::Seconds() - start);
}

void Stage::Load(const std::string& scene) {
  Scenes::Load(scene);
  Step();
}

void Stage::Set(std::string_view objects) {
  constexpr std::string_view kCamera =
      R"({"name": "Main Camera", "position": [0, 0, -10], "components": [{"class": "Camera"}]})";
  // `objects` is the inside of a JSON array, without its brackets. It follows the camera, so the
  // comma goes in only when there is something after it.
  AddAsset("Scenes/Test.json",
           fmt::format(R"({{"objects": [{}{}{}]}})", kCamera, objects.empty() ? "" : ",", objects));
  Load("Test");
}

void Stage::AddAsset(const std::string& name, std::string_view content) {
  const fs::path file = folder_ / "assets" / name;
  CreateFolders(file.parent_path());
  WriteFile(file, content);
}

void Stage::OpenWindow() {
  // Both Draw and the graphics card callback come here, so later calls must leave the open window
  // alone.
  if (window_) return;
  window_.emplace(WindowOptions{.title = "test", .size = Screen::Size(), .offscreen = true});
  renderer_.emplace();
}

void Stage::Draw() {
  OpenWindow();
  renderer_->Draw();
  renderer_->WaitUntilDrawn();
}

Bitmap Stage::Look() {
  Draw();
  return renderer_->ReadScreen();
}

void Stage::Shot(const std::string& name) {
  const char* folder = std::getenv("STARPATH_SHOTS");
  // Without STARPATH_SHOTS nothing is drawn, so a wait that fails opens no window just for its
  // picture.
  if (!folder) return;
  CreateFolders(folder);
  WriteFile(fs::path(folder) / (name + ".png"), Look().EncodePng());
}

ObjectRef Named(std::string_view path) {
  if (ObjectRef object = SceneObject::Find(path)) return object;
  throw std::runtime_error(fmt::format("There is no '{}' in the scene '{}'", path, Scenes::ActiveName()));
}

void PrintTo(const Texel& texel, std::ostream* out) {
  *out << fmt::format("#{:02x}{:02x}{:02x}{:02x}", texel.r, texel.g, texel.b, texel.a);
}

}  // namespace starpath

// GoogleTest finds PrintTo through the namespace of the argument's type, so this has to stand in
// glm for a failed check to show the numbers.
void glm::PrintTo(const vec2& v, std::ostream* out) {
  *out << fmt::format("({}, {})", v.x, v.y);
}

void glm::PrintTo(const vec3& v, std::ostream* out) {
  *out << fmt::format("({}, {}, {})", v.x, v.y, v.z);
}
