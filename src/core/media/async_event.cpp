/*
 * Runs callbacks after a delay, as routines on a component that instance() adds to the main camera
 * when needed. Create records each routine in waiting_ and, with auto-dispose, restarts the one
 * countdown in current. That countdown ends in Dispose once no recorded routine is running.
 */
#include "core/media/async_event.h"

#include "engine/log/log.h"
#include "engine/render/camera.h"

namespace starpath {
namespace {

constexpr float kLingerSeconds = 20;

Routine CallAfter(float delay, AsyncEvent::Action customer, AsyncEvent::Result result) {
  co_await Seconds(delay);
  if (customer) customer();
  if (result) result(true);
  Log::Info("Invoke customer method over thank you to use");
}

// Both forms of Create take three arguments, so the type of the third decides.
void CreateByName(AsyncEvent& event, AsyncEvent::Action customer, float delay, const Value& third,
                  bool autoDispose) {
  // A bool here is the auto-dispose flag of the short form, and `autoDispose` is then ignored.
  if (const bool* flag = third.If<bool>()) return event.Create(std::move(customer), delay, *flag);
  event.Create(std::move(customer), delay, FromValue<AsyncEvent::Result>(third), autoDispose);
}

}  // namespace

STARPATH_REGISTER(AsyncEvent);

void AsyncEvent::Describe(Class<AsyncEvent>& c) {
  c.Property(
       "instance", +[] { return Ref(&instance()); })
      .Operation("Create", &CreateByName, {Value(), true})
      .Operation("Creates", &AsyncEvent::Creates, {true})
      .Operation("Dispose", &AsyncEvent::Dispose);
}

AsyncEvent& AsyncEvent::instance() {
  if (!self) self = Camera::Main()->Object()->Add<AsyncEvent>();
  return *self;
}

void AsyncEvent::Create(Action customer, float delay, bool auto_dispose) {
  Create(std::move(customer), delay, Result(), auto_dispose);
}

void AsyncEvent::Creates(Action customer, float delay, bool auto_dispose) {
  Create(std::move(customer), delay, auto_dispose);
}

void AsyncEvent::Create(Action customer, float delay, Result result, bool auto_dispose) {
  // Drops finished handles, so that the list does not grow with every call.
  std::erase_if(waiting_, std::not_fn(&RoutineHandle::IsRunning));
  waiting_.push_back(Start(CallAfter(delay, std::move(customer), std::move(result))));
  Log::Info("Create AsyncEvent after {} second to Invoke customer method", delay);
  if (!auto_dispose) return;
  current.Stop();
  // A delay of 5 gives 20 seconds, and a delay of 30 gives 50.
  current = Start(DisposeAfter(delay > kLingerSeconds ? delay + kLingerSeconds : kLingerSeconds));
}

void AsyncEvent::Dispose() {
  // OnCreate points `self` at the newest component, so an older one must not clear it.
  if (self.Get() == this) self = {};
  Destroy();
}

Routine AsyncEvent::DisposeAfter(float seconds) {
  co_await Seconds(seconds);
  // A short call restarts the countdown even while a longer one waits, so the time alone does not
  // prove that all calls are done.
  co_await Until([this] { return std::ranges::none_of(waiting_, &RoutineHandle::IsRunning); });
  Dispose();
}

}  // namespace starpath
