#pragma once

// For this folder's own sources.

#include <box2d/box2d.h>

#include "engine/base/math.h"

namespace starpath {

inline b2Vec2 ToBox2D(Vec2 v) {
  return {v.x, v.y};
}

inline Vec2 FromBox2D(b2Vec2 v) {
  return {v.x, v.y};
}

}  // namespace starpath
