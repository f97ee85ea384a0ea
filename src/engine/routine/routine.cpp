/*
 * Drives all started routines from one list of runs. A run is a stack of coroutines, each awaiting
 * the one above it; Resume continues the top one until a Wait is set or the stack is empty.
 * ResumeAll does this for the runs that are due, then drops those that are over.
 */
#include "engine/routine/routine.h"

#include <optional>

#include "engine/base/time.h"
#include "engine/log/log.h"

namespace starpath {

// A started routine with the routines that it is awaiting.
struct RoutineRun {
  std::optional<Routine> outermost;
  std::vector<Routine::Handle> stack;
  const Wait* wait = nullptr;  // Lives in the innermost routine's frame.
  int64_t suspendedIn = 0;
  bool executing = false;
  bool over = false;

  void Resume() {
    wait = nullptr;
    executing = true;
    while (!over && !wait && !stack.empty()) {
      // Awaiting another routine pushes it, so the top may change during resume. When a routine
      // ends, its caller goes on in this same loop, without losing a frame.
      const Routine::Handle innermost = stack.back();
      innermost.resume();
      if (innermost.done()) stack.pop_back();
    }
    executing = false;
    // Rethrows a failure of the outermost routine, for Guard to deal with.
    if (stack.empty()) Log::Guard([this] { outermost->await_resume(); });
    if (over || stack.empty()) End();
  }

  void End() {
    over = true;
    // A coroutine's frame must not be destroyed while its code runs. When stopped from inside,
    // Resume calls End again afterwards.
    if (!executing) outermost.reset();
  }

  bool IsDue(Wait::Stage stage) const {
    if (over || wait->AskedAt() != stage) return false;
    // A wait begun in this frame is not asked until a later one.
    return stage == Wait::Stage::EndOfFrame || (suspendedIn != Time::Frame() && !wait->keepWaiting());
  }
};

namespace {

std::vector<std::shared_ptr<RoutineRun>> runs;

}  // namespace

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

void Routine::await_suspend(Handle caller) const {
  handle_.promise().run = caller.promise().run;
  caller.promise().run->stack.push_back(handle_);
}

void Routine::await_resume() const {
  if (handle_.promise().failure) std::rethrow_exception(handle_.promise().failure);
}

void Wait::await_suspend(Routine::Handle caller) const {
  caller.promise().run->wait = this;
  caller.promise().run->suspendedIn = Time::Frame();
}

bool RoutineHandle::IsRunning() const {
  const std::shared_ptr<RoutineRun> run = run_.lock();
  return run && !run->over;
}

void RoutineHandle::Stop() const {
  if (IsRunning()) run_.lock()->End();
}

RoutineHandle RoutineHost::Start(Routine routine) {
  const auto run = runs.emplace_back(std::make_shared<RoutineRun>());
  routine.handle_.promise().run = run.get();
  run->stack.push_back(routine.handle_);
  run->outermost.emplace(std::move(routine));

  std::erase_if(routines_, [](const RoutineHandle& other) { return !other.IsRunning(); });
  routines_.emplace_back(run);
  run->Resume();
  return RoutineHandle(run);
}

void RoutineHost::StopAll() {
  for (const RoutineHandle& routine : std::exchange(routines_, {})) routine.Stop();
}

void RoutineHost::ResumeAll(Wait::Stage stage) {
  // By index, because routines start routines.
  for (size_t i = 0, count = runs.size(); i < count; ++i) {
    // The reference stays valid when `runs` grows, as each run has its own allocation. Runs added
    // meanwhile lie beyond `count` and are left for the next call.
    RoutineRun& run = *runs[i];
    try {
      if (run.IsDue(stage)) run.Resume();
    } catch (const std::exception& error) {
      Log::Exception(error);
      run.End();
    }
  }
  std::erase_if(runs, [](const auto& run) { return run->over; });
}

}  // namespace starpath
