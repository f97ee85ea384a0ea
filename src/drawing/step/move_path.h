#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace starpath {

// The two paths of each word of the step drawing, in the scene's world: the hint hand's, which it travels
// until the child first touches the drawing, and the food's, to the animal's mouth. They come with the
// word's artwork, in the built-in "Draw/paths", each point 0.8 higher than where it is used.
struct MovePath {
  static constexpr float offset = 0.8f;

  // None for a word without one.
  static std::optional<std::vector<Vec3>> GetGesturePath(const std::string& word);
  // Three points, at the origin for a word without them.
  static std::vector<Vec3> GetFoodPath(const std::string& word);
};

}  // namespace starpath
