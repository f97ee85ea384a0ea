#pragma once

#include "engine/input/input.h"
#include "support/stage.h"

namespace starpath::bench {

// A finger that scribbles as fast as a child's goes: to and fro across a rectangle of the screen, a little
// higher at each pass, lifting every `framesPerStroke` frames so that what it painted is taken in.
struct Scribble {
  float speed = 3000;  // Screen pixels a second.
  float rise = 15;     // Screen pixels up at each pass.
  int framesPerStroke = 40;

  // What the finger does in the frame, over the area.
  Input::PointerChange At(int frame, const Rect& area) const;
};

// How long a step of the game and the drawing of its frame take, in milliseconds.
double TimedFrame(Stage& stage);

}  // namespace starpath::bench
