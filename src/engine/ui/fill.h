#pragma once

#include <vector>

#include "engine/registry/convert.h"

namespace starpath {

// How an image is uncovered. Each method numbers the origins from which it can start:
enum class FillMethod {
  Horizontal,  // 0 left, 1 right.
  Vertical,    // 0 bottom, 1 top.
  Radial90,    // About a corner: 0 bottom left, 1 top left, 2 top right, 3 bottom right.
  Radial180,   // About the middle of an edge: 0 bottom, 1 left, 2 top, 3 right.
  Radial360,   // About the centre, from: 0 bottom, 1 right, 2 top, 3 left.
};

inline EnumNames NamesOf(FillMethod) {
  return {"Horizontal", "Vertical", "Radial90", "Radial180", "Radial360"};
}

inline bool IsRadial(FillMethod method) {
  return method >= FillMethod::Radial90;
}

// What a horizontal or vertical fill shows of the unit square.
Rect StraightFill(FillMethod method, int origin, float amount);

// What a radial fill shows of the unit square, as a fan about its first point.
std::vector<Vec2> RadialFill(FillMethod method, int origin, bool clockwise, float amount);

}  // namespace starpath
