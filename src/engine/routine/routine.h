#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

namespace starpath {

struct RoutineRun;

// A step routine: a coroutine that the frame loop resumes. It does nothing until it is started by a
// component or awaited by another routine. It can await a Wait (see waits.h) or another routine.
//
// Take arguments by value: references and a lambda's captures do not outlive the call that made it.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    RoutineRun* run = nullptr;
    std::exception_ptr failure;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  ~Routine();

  bool await_ready() const { return false; }
  void await_suspend(Handle caller) const;
  void await_resume() const;

 private:
  friend class RoutineHost;
  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};

// Something that a routine can await. It is asked once a frame, from the next frame on.
class Wait {
 public:
  enum class Stage { Frame, EndOfFrame };

  virtual ~Wait() = default;
  virtual bool keepWaiting() const = 0;
  virtual Stage AskedAt() const { return Stage::Frame; }

  bool await_ready() const { return !keepWaiting(); }
  void await_suspend(Routine::Handle caller) const;
  void await_resume() const {}
};

// Refers to a started routine. It may be dropped, or kept beyond the routine's end.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : run_(std::move(run)) {}

  bool IsRunning() const;
  // A routine that is stopped from inside itself goes on as far as its next wait, and ends there.
  void Stop() const;

 private:
  std::weak_ptr<RoutineRun> run_;
};

// Owns routines: they end with it.
class RoutineHost {
 public:
  RoutineHost() = default;
  RoutineHost(const RoutineHost&) = delete;
  ~RoutineHost() { StopAll(); }

  // Runs the routine up to its first wait before it returns.
  RoutineHandle Start(Routine routine);
  void StopAll();

  // Resumes the routines of all hosts whose waits are over, in the order in which they were started.
  static void ResumeAll(Wait::Stage stage);

 private:
  std::vector<RoutineHandle> routines_;
};

}  // namespace starpath
