#pragma once

#include <vector>

namespace starpath::bench {

// A stage with a map of that many levels, swept across and back, a step and a picture at a time. Returns
// how long each frame took, in milliseconds.
std::vector<double> SweepTheMap(int levelCount);

}  // namespace starpath::bench
