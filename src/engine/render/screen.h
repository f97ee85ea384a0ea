#pragma once

#include "engine/base/math.h"

// The surface that is drawn on. Screen pixels count from its lower left corner.
namespace starpath::Screen {

// Content is laid out in design pixels. The screen is always this many high, and as wide as it happens to be.
inline constexpr float kDesignHeight = 768;
// Design pixels per unit of the world.
inline constexpr float kPixelsPerUnit = 100;

Vec2 Size();
void SetSize(Vec2 pixels);
inline float PixelsPerDesignPixel() {
  return Size().y / kDesignHeight;
}

// Whether the screen saver is held off.
bool IsKeptAwake();
void KeepAwake();

}  // namespace starpath::Screen
