#pragma once

#include <optional>
#include <span>
#include <string>
#include <variant>

#include "engine/base/math.h"

// Mouse, fingers and keys, as they stand in this step. Points are in screen pixels.
namespace starpath::Input {

inline constexpr int64_t kMouse = -1;
// The mouse's right button, which is no touch: it is asked after by its own queries.
inline constexpr int64_t kRightMouse = -2;

// A finger on the screen, or the mouse while its left button is down.
struct Touch {
  enum class Phase { Began, Held, Ended };

  int64_t id;
  Phase phase;
  Vec2 position;
  Vec2 delta;  // Since the last step.
};

// In the order in which they began. One that ended in this step is still listed.
std::span<const Touch> Touches();

// The primary pointer is the touch that began while there was no other.
bool Pressed();
bool Held();
bool Released();
// Where it is or last was; the mouse also moves it while no button is down.
Vec2 Position();
// Whether it last was a finger rather than the mouse.
bool UsesTouchScreen();

// The mouse's right button, as the primary pointer is asked after; the mouse's position is Position().
bool RightPressed();
bool RightReleased();

// Notches turned in this step; y is positive away from the user.
Vec2 Wheel();

enum class Key { Backspace, Delete, Left, Right, Home, End, Enter, Tab, Escape };
// Keys that went down or repeated in this step, and finished text, in the order typed.
using Keystroke = std::variant<Key, std::string>;
std::span<const Keystroke> Keystrokes();
// What the input method is still composing.
const std::string& Composition();
// Text comes only while an area is set. The input method shows its candidates beside it.
void SetTextEntryArea(std::optional<Rect> area);
const std::optional<Rect>& TextEntryArea();

// ---- What a window, or a test, feeds in.

struct PointerChange {
  enum class Action { Down, Move, Up };

  int64_t id;
  Action action;
  Vec2 position;
};
struct WheelTurn {
  Vec2 notches;
};
struct CompositionChange {
  std::string text;
};
using Event = std::variant<PointerChange, WheelTurn, Keystroke, CompositionChange>;

void Post(Event event);
// Takes in the posted events, but only as far as the first press or release, so that even the quickest
// tap is seen to go down in one step and up in another.
void BeginStep();
void Reset();

}  // namespace starpath::Input
