#pragma once

#include <functional>
#include <string>
#include <vector>

#include "support/player.h"

namespace starpath::bench {

// A kind of scene: the way a child comes to it, which is not measured, and what the child does there,
// which is.
struct SceneKind {
  std::string name;
  std::function<void(Stage&, Player&)> reach;
  std::function<void(Stage&, Player&)> play;
};

// Every kind of scene that the app has, each played as a child plays it.
const std::vector<SceneKind>& SceneKinds();

// The day's play time set, so that a rest can fall due; on the stage's clock.
void PrepareForARest();

}  // namespace starpath::bench
