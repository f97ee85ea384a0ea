#include <gtest/gtest.h>

#include "engine/base/folders.h"
#include "engine/base/process.h"
#include "map_sweep.h"
#include "measure.h"

namespace starpath::bench {
namespace {

// In a process of its own, since the other benchmarks leave their memory behind.
double PeakOnTheMap() {
  ChildProcess alone({Folders::Programs() / "starpath-map-memory"});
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
  const Sweep whole = SweepTheMap(37);
  const std::vector<double>& course = whole.frames;
  // Over the stretch where the shorter map has boxes, so that only the length of the list differs.
  const std::vector<double> boxed = SweepTheMap(37, whole.boxed).frames;
  const std::vector<double> longer = SweepTheMap(200, whole.boxed).frames;
  Report("scrolling a map of 37 levels, the median frame", Median(course), "ms");
  Report("its 99th percentile frame", Percentile(course, 0.99), "ms", 16);
  Report("a map of 200 levels against one of 37", Median(longer) / Median(boxed), "x", 1.2);
  Report("peak memory on the map above a bare window", courseMemory - bareMemory, "MiB", 150);
}

}  // namespace
}  // namespace starpath::bench
