// Sweeps the map in a process of its own, which nothing else has used, and says how much memory that took.
#include <fmt/core.h>

#include <cstdlib>
#include <exception>

#include "map_sweep.h"
#include "measure.h"

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "offscreen", /*overwrite=*/false);
  try {
    starpath::bench::SweepTheMap(argc > 1 ? std::atoi(argv[1]) : 37);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
  fmt::print("Peak {}\n", starpath::bench::PeakMebibytes());
  return 0;
}
