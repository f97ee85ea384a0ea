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

constexpr auto kAlone = "STARPATH_BENCH_MAP_ALONE";

// The peak of a process, 0 for this one.
double PeakMebibytes(int process) {
  std::ifstream status(fmt::format("/proc/{}/status", process == 0 ? "self" : std::to_string(process)));
  for (std::string word; status >> word && word != "VmHWM:";) continue;
  double kibibytes = 0;
  status >> kibibytes;
  return kibibytes / 1024;
}

// A sweep across the whole map and back, a step and a picture at a time.
std::vector<double> ScrollFrames(int levelCount) {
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
  return frames;
}

// In a process of its own, since the other benchmarks leave their memory behind.
TEST(Map, OnItsOwn) {
  if (!std::getenv(kAlone)) GTEST_SKIP() << "Run by ScrollsSmoothlyHoweverLongItIs";
  ScrollFrames(37);
  fmt::print("Peak {}\n", PeakMebibytes(0));
  std::fflush(stdout);
}

double PeakOnTheMap() {
  setenv(kAlone, "1", true);
  ChildProcess alone({Folders::Programs() / "starpath-bench", "--gtest_filter=Map.OnItsOwn"});
  unsetenv(kAlone);
  for (std::optional<std::string> line; (line = alone.ReadLine());) {
    if (line->starts_with("Peak ")) return std::stod(line->substr(5));
  }
  throw std::runtime_error("The map gave no measure of its memory");
}

TEST(Map, ScrollsSmoothlyHoweverLongItIs) {
  setenv("SDL_VIDEODRIVER", "offscreen", /*overwrite=*/false);
  std::optional<ChildProcess> bare;
  bare.emplace(std::vector<std::string>{Folders::Programs() / "starpath-bare-window"});
  while (bare->ReadLine().value() != "First picture") continue;
  const double bareMemory = PeakMebibytes(bare->Id());
  bare.reset();

  const double courseMemory = PeakOnTheMap();
  const std::vector<double> course = ScrollFrames(37);
  const std::vector<double> longer = ScrollFrames(200);
  Report("scrolling a map of 37 levels, the median frame", Median(course), "ms");
  Report("its 99th percentile frame", Percentile(course, 0.99), "ms", 16);
  Report("a map of 200 levels against one of 37", Median(longer) / Median(course), "x", 1.2);
  Report("peak memory on the map above a bare window", courseMemory - bareMemory, "MiB", 80);
}

}  // namespace
}  // namespace starpath::bench
