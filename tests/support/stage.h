#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "engine/base/temp_folder.h"
#include "engine/loop/engine.h"
#include "engine/render/renderer.h"
#include "engine/scene/component.h"
#include "host/desktop_activity.h"
#include "support/log_watch.h"

namespace starpath {

// The engine on a virtual clock, with a seed, an empty data folder and the baked content. It draws only
// when asked to. Work on other threads and on the network is done by the next step, so every run is the same.
class Stage {
 public:
  // 1664x768, or what $STARPATH_SCREEN says.
  static Vec2 DefaultScreen();

  explicit Stage(Vec2 screen = DefaultScreen());
  // On a data folder that outlives the stage, as another run of the app left it; empty for a new one.
  Stage(Vec2 screen, fs::path dataFolder);

  LogWatch log;
  // Real time that a step gives a silent server. Tests of stalls and time-outs shorten it.
  std::chrono::milliseconds networkPatience = std::chrono::seconds(20);
  // When set, each step of the engine is handed to it, which must take it: the benchmarks time each step
  // and draw each frame there. Waiting for other threads and the network stays outside.
  std::function<void(const std::function<void()>& step)> aroundStep;

  void Step(int frames = 1);
  void Wait(float seconds) { Step(Time::StepsIn(seconds)); }
  // Steps until the condition holds, and returns how many seconds that took. Throws when it never does.
  float WaitUntil(const std::function<bool()>& condition, float patience = 60);

  void Load(const std::string& scene);
  // Loads a scene with a main camera and these objects, given as JSON with commas between them.
  void Set(std::string_view objects = {});
  // Adds a built-in asset; the name has its extension.
  void AddAsset(const std::string& name, std::string_view content);
  void AddPicture(const std::string& path, const Bitmap& bitmap) {
    AddAsset(path + ".png", bitmap.EncodePng());
  }

  Bitmap Look();
  // Draws what is on the screen, and returns once it is drawn.
  void Draw();
  // Under `./check shots`, saves what is on the screen as NAME.png.
  void Shot(const std::string& name);

  Engine& TheEngine() { return *engine_; }
  const Renderer& TheRenderer() const { return *renderer_; }
  const fs::path& DataFolder() const { return data_; }
  // Quits, and starts again on the same data folder: as a guest, and with stores that read their files anew.
  void Restart();

 private:
  void OpenWindow();

  TempFolder folder_;
  fs::path data_ = folder_ / "data";
  DesktopActivity activity_;
  std::optional<Window> window_;
  std::optional<Renderer> renderer_;
  std::optional<Engine> engine_;
};

// Throws when there is no such object.
ObjectRef Named(std::string_view path);

template <class T>
T& Named(std::string_view path) {
  return *Named(path)->Get<T>();
}

MATCHER_P2(IsNear, expected, tolerance, "is near " + ::testing::PrintToString(expected)) {
  return glm::distance(arg, std::decay_t<decltype(arg)>(expected)) <= tolerance;
}

template <class Vector>
auto IsNear(Vector expected) {
  return IsNear(expected, 1e-3f);
}

void PrintTo(const Texel& texel, std::ostream* out);

}  // namespace starpath

namespace glm {

void PrintTo(const vec2& v, std::ostream* out);
void PrintTo(const vec3& v, std::ostream* out);

}  // namespace glm
