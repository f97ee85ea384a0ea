/*
 * Turns queued events into a state of the input that holds still for one step. Post only queues;
 * BeginStep first ages what the last step left, then applies events up to the first press or
 * release, and the queries read the result. Everything sits in one unlocked `state`, so posting,
 * stepping and asking must not overlap between threads.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <deque>
#include <vector>

namespace starpath::Input {
namespace {

struct State {
  std::deque<Event> posted;
  std::vector<Touch> touches;
  std::optional<int64_t> primary;
  std::optional<Touch::Phase> right;
  Vec2 position;
  bool usesTouchScreen = false;
  Vec2 wheel;
  std::vector<Keystroke> keystrokes;
  std::string composition;
  std::optional<Rect> textEntryArea;
} state;

// An empty id matches no touch. The pointer leads into `touches`, so it does not survive a later
// push_back or erase.
Touch* FindTouch(std::optional<int64_t> id) {
  const auto found = std::ranges::find(state.touches, id, &Touch::id);
  return found == state.touches.end() ? nullptr : &*found;
}

bool PrimaryIs(Touch::Phase phase) {
  const Touch* touch = FindTouch(state.primary);
  return touch && touch->phase == phase;
}

// Each returns whether the step takes in more events after this one.

bool Apply(const PointerChange& change) {
  if (change.id == kRightMouse) {
    if (change.action != PointerChange::Action::Move)
      state.right = change.action == PointerChange::Action::Down ? Touch::Phase::Began : Touch::Phase::Ended;
    state.position = change.position;
    state.usesTouchScreen = false;
    return change.action == PointerChange::Action::Move;
  }
  // A repeated Down for a listed id starts no second touch, and a Move or Up for an unlisted one
  // changes no touch.
  if (change.action == PointerChange::Action::Down && !FindTouch(change.id)) {
    // If the primary lifts while another finger stays down, that finger is not promoted; a new
    // primary needs a touch that begins alone.
    if (state.touches.empty()) state.primary = change.id;
    state.touches.push_back({change.id, Touch::Phase::Began, change.position, {}});
  }
  if (Touch* touch = FindTouch(change.id)) {
    // Adds up over the step: moves from 10 to 13 and on to 18 leave a delta of 8.
    touch->delta += change.position - touch->position;
    touch->position = change.position;
    if (change.action == PointerChange::Action::Up) touch->phase = Touch::Phase::Ended;
  }
  if (change.id == state.primary || (change.id == kMouse && state.touches.empty())) {
    state.position = change.position;
    state.usesTouchScreen = change.id != kMouse;
  }
  return change.action == PointerChange::Action::Move;
}

bool Apply(const WheelTurn& turn) {
  state.wheel += turn.notches;
  return true;
}

bool Apply(const Keystroke& keystroke) {
  // Finished text takes the place of what was being composed; a key leaves the composition alone.
  if (std::holds_alternative<std::string>(keystroke)) state.composition.clear();
  state.keystrokes.push_back(keystroke);
  return true;
}

bool Apply(const CompositionChange& change) {
  state.composition = change.text;
  return true;
}

}  // namespace

std::span<const Touch> Touches() {
  return state.touches;
}

bool Pressed() {
  return PrimaryIs(Touch::Phase::Began);
}

bool Held() {
  return Pressed() || PrimaryIs(Touch::Phase::Held);
}

bool Released() {
  return PrimaryIs(Touch::Phase::Ended);
}

bool RightPressed() {
  return state.right == Touch::Phase::Began;
}

bool RightReleased() {
  return state.right == Touch::Phase::Ended;
}

Vec2 Position() {
  return state.position;
}

bool UsesTouchScreen() {
  return state.usesTouchScreen;
}

Vec2 Wheel() {
  return state.wheel;
}

std::span<const Keystroke> Keystrokes() {
  return state.keystrokes;
}

const std::string& Composition() {
  return state.composition;
}

void SetTextEntryArea(std::optional<Rect> area) {
  state.textEntryArea = area;
  if (!area) state.composition.clear();
}

const std::optional<Rect>& TextEntryArea() {
  return state.textEntryArea;
}

void Post(Event event) {
  state.posted.push_back(std::move(event));
}

void BeginStep() {
  // Must come before ended touches are erased, since Released() looks the primary up among them.
  if (Released()) state.primary.reset();
  if (state.right == Touch::Phase::Ended) state.right.reset();
  if (state.right == Touch::Phase::Began) state.right = Touch::Phase::Held;
  std::erase_if(state.touches, [](const Touch& touch) { return touch.phase == Touch::Phase::Ended; });
  for (Touch& touch : state.touches) touch = {touch.id, Touch::Phase::Held, touch.position, {}};
  state.wheel = {};
  state.keystrokes.clear();

  // The event that stops the loop is still popped. Down, Move, Up, Move therefore take three
  // steps: Down; then Move and Up; then the last Move.
  for (bool more = true; more && !state.posted.empty(); state.posted.pop_front()) {
    more = std::visit([](const auto& event) { return Apply(event); }, state.posted.front());
  }
}

void Reset() {
  state = {};
}

}  // namespace starpath::Input
