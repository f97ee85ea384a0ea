/*
 * Carries work to the pool and its outcome back into a routine, which polls a flag until the work
 * is done.
 */
#include "engine/routine/waits.h"

#include <future>

#include "engine/jobs/jobs.h"

namespace starpath {

Routine OnWorker(std::function<void()> work) {
  const auto task = std::make_shared<std::packaged_task<void()>>(std::move(work));
  std::future<void> outcome = task->get_future();
  // Shared, as the callback can outlive a stopped routine's frame.
  const auto done = std::make_shared<bool>(false);
  Jobs::Run([task] { (*task)(); }, [done] { *done = true; });
  co_await Until([done] { return *done; });
  outcome.get();
}

}  // namespace starpath
