#pragma once

#include "engine/base/math.h"

namespace starpath {

// The fill rules of a traced segment, as plain functions of where the finger is.

// Radial: the angle in degrees from the image's fill origin (0 bottom, 1 right, 2 top, 3 left), measured
// in its fill direction, from the centre towards the touch; kept within 0..360, then `offset` taken off.
float RadialAngle(Vec2 direction, int fillOrigin, bool clockwise, float offset);

// A radial stroke advances quarter by quarter: an angle beyond the window shows nothing, one past its
// middle opens the next quarter, one back near the start narrows it to the first quarter again.
struct QuarterWindow {
  bool accepted = false;
  float targetQuarter = 90;
};
QuarterWindow AdvanceQuarter(float angle, float targetQuarter);

// Linear: the share of the way from the start end to the finger, the finger clamped into the box that
// the two ends span. The axis is the object's turn less `offsetAngle`; unturned, a vertical segment runs
// from its top end down and a horizontal one from its right end leftwards, unless flipped.
struct LinearSegment {
  Vec2 centre;
  float length = 0;
  float turn = 0;  // Degrees about the view axis.
  float offsetAngle = 90;
  bool vertical = true;
  bool flip = false;
};
float LinearShare(const LinearSegment& segment, Vec2 touch);

// A reach square: centred on `centre`, its left and lower edges inside, its right and upper edges outside.
bool InReach(Vec2 centre, Vec2 size, Vec2 point);

}  // namespace starpath
