#pragma once

#include <vector>

#include "support/player.h"

namespace starpath::digit_tracer {

// The centre line of a stroke of a digit, counted from 1, as its games lay it out: world units, with the
// game area at the origin.
std::vector<Vec2> Stroke(int digit, int stroke);

// The point at a fraction of a stroke's length, in the world and on the screen.
Vec2 WorldAt(int digit, int stroke, float t);
Vec2 ScreenAt(int digit, int stroke, float t);

struct Trace {
  int stroke = 1;
  float from = 0;  // Fractions of the stroke's length.
  float to = 1;
  float seconds = 1.5f;
  bool press = true;  // Else the finger is down already, where the trace begins.
  bool lift = true;
  bool wobble = true;  // 12 design units to either side of the line, as a child's finger wanders.
};

// Follows a stroke of the digit with one finger, a step of the frame loop at a time.
void Follow(Player& player, Stage& stage, int digit, Trace trace = {});

}  // namespace starpath::digit_tracer
