/*
 * Plays the states of a controller on an object: each late frame moves the time on, writes the
 * pose, calls the events that have come due and then takes at most one transition. Every change of
 * state goes through Enter, which counts up entries_. Hooks and handlers run in the middle of this
 * work and may change the state themselves, so the loops compare that count and stop when it has
 * moved. Bindings and pose values share one index, the channel, which is the target's place in the
 * controller.
 */
#include "engine/animator/animator.h"

#include <cmath>

#include "engine/log/log.h"

namespace starpath {
namespace {

// The span points into the event, so the event has to outlive it.
std::span<const Value> ArgumentsOf(const AnimatorController::Event& event) {
  return {&event.argument, event.argument.IsNothing() ? 0u : 1u};
}

}  // namespace

STARPATH_REGISTER(Animator);

void Animator::Describe(Class<Animator>& c) {
  using Self = Animator;
  c.Property("controller", &Self::Controller, &Self::SetController).Checked(&Self::CheckController);
  c.Field("speed", &Self::speed);
  c.Property("stateName", &Self::StateName).Property("normalizedTime", &Self::NormalizedTime);
  c.Operation("Play", &Self::Play).Operation("SetTrigger", &Self::SetTrigger);
  c.Operation("SetBool", &Self::SetBool).Operation("GetBool", &Self::GetBool);
}

void Animator::CheckController() const {
  // The binding is built only for the error it throws when the target does not fit this object.
  for (const AnimatorController::Target& target : controller_->Targets()) Binding(Object(), target);
  for (const State& state : controller_->States()) {
    for (const AnimatorController::Event& event : state.events) {
      if (Object()->Answers(event.call, ArgumentsOf(event).size())) continue;
      throw ValueError("unknown handler '" + event.call + "'");
    }
  }
}

void Animator::SetController(AnimatorControllerPtr controller) {
  // Comes first, while the old controller is still held: it releases the old bindings and drops
  // state_, which points into that controller's states.
  Enter(-1);
  controller_ = controller ? std::move(controller) : std::make_shared<AnimatorController>();
  parameters_.assign(controller_->Parameters().size(), false);
  pose_.resize(controller_->Targets().size());
  bindings_.clear();
  // Set after Enter, which clears it, so that the next OnEnable begins with the new default state.
  startsOver_ = true;
  if (IsRunning()) OnEnable();
}

void Animator::OnEnable() {
  if (startsOver_) return Enter(controller_->DefaultState());
  Pose();
}

void Animator::OnDisable() {
  // Switching off only the component keeps the state and its time; once the object itself is
  // inactive, the next enabling starts over.
  if (!Object()->IsActive()) startsOver_ = true;
}

// Asking again for a state still under way changes nothing, so it may be called every frame. A
// finished state that does not loop starts anew.
void Animator::Play(const std::string& state) {
  const int index = IndexOfName(controller_->States(), state);
  const bool underWay =
      !startsOver_ && state == stateName_ && state_ && (state_->loop || NormalizedTime() < 1);
  if (underWay) return;
  Enter(index);
  if (index >= 0) return;
  Log::Error("The animator '{}' has no state '{}'", controller_->Path(), state);
  // Enter has emptied the name; the unknown one is kept so that StateName and NormalizedTime still
  // answer for it.
  stateName_ = state;
}

void Animator::Enter(int state) {
  state_ = state < 0 ? nullptr : &controller_->States()[state];
  stateName_ = state_ ? state_->name : "";
  time_ = 0;
  eventsCalled_ = 0;
  // A state entered before the animator is enabled is thus kept by OnEnable instead of giving way
  // to the default.
  startsOver_ = false;
  const int entry = ++entries_;

  moved_.clear();
  for (int channel = 0; channel < std::ssize(pose_) && entry == entries_; ++channel) {
    if (state_ && state_->timeline.Moves(channel)) {
      moved_.push_back(channel);
    } else if (!bindings_.empty()) {
      bindings_[channel].Release();
    }
  }
  if (IsRunning()) Pose();
}

void Animator::Bind() {
  for (const AnimatorController::Target& target : controller_->Targets()) {
    // Added before the attempt, so a target that fails still takes up its place and later channels
    // keep their index.
    Binding& binding = bindings_.emplace_back();
    try {
      binding = Binding(Object(), target);
    } catch (const ValueError& error) {
      Log::Error("The animator on '{}': {}", Object()->name, error.what());
    }
  }
}

void Animator::Pose() {
  if (!state_) return;
  if (bindings_.empty()) Bind();
  // Each pose is built up from the rest values, not from the previous frame's pose.
  for (const int channel : moved_) pose_[channel] = bindings_[channel].Rest();
  // With a length of 2 and a time of 5, a looping state is shown at 1 and any other is held at 2.
  state_->timeline.Apply(state_->loop ? std::fmod(time_, Length()) : std::min<double>(time_, Length()),
                         pose_);
  // Switching an object on or off runs its hooks, which may do anything.
  const int entry = entries_;
  for (size_t i = 0; entry == entries_ && i < moved_.size(); ++i) {
    bindings_[moved_[i]].Write(pose_[moved_[i]], controller_->Pictures());
  }
}

// A mere pose lasts one step.
float Animator::Length() const {
  return std::max(state_ ? state_->timeline.Length() : 0, Time::kStep);
}

float Animator::NormalizedTime() const {
  // Counts on past 1 in a looping state: 2.5 is the middle of the third pass. The small addition
  // keeps rounding from missing an exit time by a hair.
  return stateName_.empty() || time_ == 0 ? 0 : (time_ + Timeline::kInstant) / Length();
}

void Animator::OnLateFrame() {
  // A negative speed counts as zero, so time never runs backwards.
  time_ += Time::kStep * std::max(speed, 0.0f);
  const int entry = entries_;
  Pose();
  CallDueEvents();
  if (state_ && entry == entries_) TakeTransition();
}

void Animator::CallDueEvents() {
  for (const int entry = entries_; entry == entries_ && state_ && !state_->events.empty();) {
    // The count runs on over the passes: with two events and five calls made, the second event of
    // the third pass is next. The loop returns at the first event not yet due, so events must be
    // sorted by time.
    const size_t pass = eventsCalled_ / state_->events.size();
    const AnimatorController::Event& due = state_->events[eventsCalled_ % state_->events.size()];
    if ((pass > 0 && !state_->loop) || pass * double{Length()} + due.time > time_ + Timeline::kInstant)
      return;
    // Counted before the call, because a handler that enters a state sets the count back to zero.
    ++eventsCalled_;
    const AnimatorController::Event event = due;  // The handler may take the controller away.
    if (!Object()->Send(event.call, ArgumentsOf(event))) {
      Log::Error("'{}' has no handler '{}'", Object()->name, event.call);
    }
  }
}

void Animator::TakeTransition() {
  // The first transition that fits wins, so their order is their priority. A negative index means
  // no condition, and a trigger is used up only by the transition actually taken.
  for (const auto& [to, exitTime, when, unless] : state_->transitions) {
    if (NormalizedTime() < exitTime) continue;
    if ((when >= 0 && !parameters_[when]) || (unless >= 0 && parameters_[unless])) continue;
    if (when >= 0 && controller_->Parameters()[when].isTrigger) parameters_[when] = false;
    return Enter(to);
  }
}

void Animator::SetBool(const std::string& parameter, bool value) {
  const int index = IndexOfName(controller_->Parameters(), parameter);
  if (index < 0) return Log::Error("The animator '{}' has no parameter '{}'", controller_->Path(), parameter);
  parameters_[index] = value;
}

bool Animator::GetBool(const std::string& parameter) const {
  const int index = IndexOfName(controller_->Parameters(), parameter);
  // An unknown parameter reads as false and, unlike in SetBool, is not logged.
  return index >= 0 && parameters_[index];
}

}  // namespace starpath
