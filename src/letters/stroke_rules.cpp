/*
 * Turns a finger's position into a segment's fill and decides whether that fill counts. The tracer
 * asks RuleFor which way a segment runs, has FillAt measure the touch against the segment's box,
 * passes the result through Accepts and compares what it kept with CompletionOf. No state is held
 * here, so the caller must bring the last fill.
 */
#include "letters/stroke_rules.h"

#include <limits>
#include <optional>

namespace starpath {
namespace {

constexpr float kLongestStep = 0.4f;
constexpr float kWritten = 0.75f;
constexpr float kWrittenFromTopInG = 0.85f;

constexpr int kTopLeft = 1;  // Of a quarter turn.
constexpr int kLeft = 1;     // Of a half turn.
constexpr int kBottom = 0;   // Of a half turn, and of a vertical fill.
constexpr int kTop = 2;      // Of a half turn.

// What a variant adds to the plain rules, if anything.
std::optional<FillRule> VariantRule(TracerKind kind, FillMethod method, int origin) {
  const bool quarterFromTopLeft = method == FillMethod::Radial90 && origin == kTopLeft;
  const bool halfFromLeft = method == FillMethod::Radial180 && origin == kLeft;
  const bool halfFromBottomOrTop = method == FillMethod::Radial180 && (origin == kBottom || origin == kTop);
  switch (kind) {
    case TracerKind::J:
      if (quarterFromTopLeft) return FillRule::FromRight;
      break;
    case TracerKind::O:
    case TracerKind::X:
      if (halfFromLeft) return FillRule::OpenFromBottom;
      break;
    case TracerKind::S:
      if (halfFromBottomOrTop) return FillRule::FromRight;
      break;
    case TracerKind::U:
      if (quarterFromTopLeft) return FillRule::FromLeft;
      if (halfFromLeft) return FillRule::OpenFromBottom;
      break;
    // G takes the plain directions and differs only in CompletionOf.
    case TracerKind::Plain:
    case TracerKind::G:
      break;
  }
  return std::nullopt;
}

}  // namespace

// A quarter turn from the top left is FromRight for J, FromLeft for U and FromTop for Plain.
FillRule RuleFor(TracerKind kind, FillMethod method, int origin) {
  if (const auto rule = VariantRule(kind, method, origin)) return *rule;
  if (method == FillMethod::Horizontal) return FillRule::FromLeft;
  if (method == FillMethod::Vertical && origin == kBottom) return FillRule::FromBottom;
  return FillRule::FromTop;
}

float CompletionOf(TracerKind kind, FillRule rule) {
  return kind == TracerKind::G && rule == FillRule::FromTop ? kWrittenFromTopInG : kWritten;
}

float FillAt(FillRule rule, const SegmentBox& box, Vec2 touch) {
  // A segment with no extent on the rule's axis takes no step.
  const bool across = rule == FillRule::FromLeft || rule == FillRule::FromRight;
  // Comparisons with NaN are false, so Accepts refuses such a segment, and nothing is divided by
  // zero.
  if ((across ? box.width : box.height) <= 0) return std::numeric_limits<float>::quiet_NaN();
  switch (rule) {
    case FillRule::FromLeft:
      // With right 300, width 100 and a touch at 225, this gives 1 - 75/100 = 0.25, and FromRight
      // gives 0.75.
      return 1 - (box.right - touch.x) / box.width;
    case FillRule::FromRight:
      return (box.right - touch.x) / box.width;
    case FillRule::FromBottom:
    case FillRule::OpenFromBottom:
      return 1 - (box.top - touch.y) / box.height;
    case FillRule::FromTop:
      return (box.top - touch.y) / box.height;
  }
  return 0;
}

// From a last fill of 0.3, the limited rules take 0.3 up to just below 0.7; a finger held still
// passes as a step of 0.
bool Accepts(FillRule rule, float wanted, float last) {
  const float step = wanted - last;
  if (rule == FillRule::OpenFromBottom) return step >= 0;
  return step >= 0 && step < kLongestStep;
}

}  // namespace starpath
