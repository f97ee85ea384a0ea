#pragma once

#include <limits>
#include <vector>

namespace starpath::bench {

struct Sweep {
  std::vector<double> frames;  // How long each took, in milliseconds.
  float travel = 0;            // How far the map can scroll, in design units.
  float boxed = 0;             // How far it must scroll to show all its boxes.
};

// A stage with a map of that many levels, swept from its left end across `span` design units, or all of
// it, and back at a swipe's speed, a step and a picture at a time.
Sweep SweepTheMap(int levelCount, float span = std::numeric_limits<float>::infinity());

}  // namespace starpath::bench
