#pragma once

#include "engine/base/math.h"
#include "engine/ui/fill.h"

namespace starpath {

// The seven stroke tracers differ only in these rules. Plain is the tracer that the others vary.
enum class TracerKind { Plain, G, J, O, S, U, X };

// How the finger's place on the screen becomes a segment's fill.
enum class FillRule {
  FromLeft,        // Rightwards.
  FromRight,       // Leftwards.
  FromBottom,      // Upwards.
  FromTop,         // Downwards.
  OpenFromBottom,  // Upwards, and any step forward is taken, however long.
};

// A segment's place on the screen, in pixels with the origin at the bottom left.
struct SegmentBox {
  float right = 0;
  float top = 0;
  float width = 0;
  float height = 0;

  static SegmentBox Of(const Rect& onScreen) {
    return {onScreen.max.x, onScreen.max.y, onScreen.Size().x, onScreen.Size().y};
  }
};

FillRule RuleFor(TracerKind kind, FillMethod method, int origin);
// The fill above which a segment counts as written, and is shown whole.
float CompletionOf(TracerKind kind, FillRule rule);
// The fill that a finger at `touch` asks for; unbounded, so that a step can be judged before it is kept.
float FillAt(FillRule rule, const SegmentBox& box, Vec2 touch);
// Only small steps forward are taken, so that a finger cannot jump along the stroke or write it backwards.
bool Accepts(FillRule rule, float wanted, float last);

}  // namespace starpath
