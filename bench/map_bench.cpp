#include <fstream>

#include "engine/base/folders.h"
#include "engine/base/process.h"
#include "engine/scene/scenes.h"
#include "engine/ui/scroll_view.h"
#include "measure.h"
#include "net/stores/level_service.h"
#include "startup/catalogue/level_res_service.h"
#include "support/stage.h"

namespace starpath::bench {
namespace {

constexpr int kFrames = 600;

// Of another process, its peak; of this one, what it holds now, since other benchmarks ran before.
double Mebibytes(int process) {
  std::ifstream status(fmt::format("/proc/{}/status", process == 0 ? "self" : std::to_string(process)));
  const std::string key = process == 0 ? "VmRSS:" : "VmHWM:";
  for (std::string word; status >> word && word != key;) continue;
  double kibibytes = 0;
  status >> kibibytes;
  return kibibytes / 1024;
}

// A sweep across the whole map and back, a step and a picture at a time.
std::vector<double> ScrollFrames(int levelCount, double* memory = nullptr) {
  Stage stage;
  std::vector<LevelInfo> levels(static_cast<size_t>(levelCount));
  for (int i = 0; i < levelCount; ++i) {
    levels[static_cast<size_t>(i)].LevelId = i + 1;
    levels[static_cast<size_t>(i)].LevelName = "level";
    levels[static_cast<size_t>(i)].isLetter = true;
  }
  LevelService::getInstance().SetList(levels);
  LevelResInfo pack;
  pack.ResId = "1";
  pack.LevelId = 1;
  LevelResService::getInstance().UpdateList({pack});
  stage.Load("Main");
  stage.Wait(2);
  const auto scrolls = SceneObject::World().GetAllBelow<ScrollView>();
  if (scrolls.empty()) throw std::runtime_error("The map has no scroll view");
  ScrollView& scroll = *scrolls.front();

  std::vector<double> frames;
  for (int frame = 0; frame < kFrames; ++frame) {
    const float phase = static_cast<float>(frame) / (kFrames / 2);
    scroll.SetHorizontalPosition(phase <= 1 ? phase : 2 - phase);
    frames.push_back(MillisecondsOf([&] {
      stage.TheEngine().Step();
      stage.Draw();
    }));
  }
  if (memory) *memory = Mebibytes(0);
  return frames;
}

TEST(Map, ScrollsSmoothlyHoweverLongItIs) {
  setenv("SDL_VIDEODRIVER", "offscreen", /*overwrite=*/false);
  std::optional<ChildProcess> bare;
  bare.emplace(std::vector<std::string>{Folders::Programs() / "starpath-bare-window"});
  while (bare->ReadLine().value() != "First picture") continue;
  const double bareMemory = Mebibytes(bare->Id());
  bare.reset();

  double courseMemory = 0;
  const std::vector<double> course = ScrollFrames(37, &courseMemory);
  const std::vector<double> longer = ScrollFrames(200);
  Report("scrolling a map of 37 levels, the median frame", Median(course), "ms");
  Report("its 99th percentile frame", Percentile(course, 0.99), "ms", 16);
  Report("a map of 200 levels against one of 37", Median(longer) / Median(course), "x", 1.2);
  Report("peak memory on the map above a bare window", courseMemory - bareMemory, "MiB", 80);
}

}  // namespace
}  // namespace starpath::bench
