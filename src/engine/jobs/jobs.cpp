/*
 * Runs jobs on a few worker threads and queues follow-ups for the thread that calls RunPosted. The
 * pool and the posted list have separate mutexes, and neither is held while a job runs, so a job
 * may call Run or Post itself.
 */
#include "engine/jobs/jobs.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/log/log.h"

namespace starpath::Jobs {
namespace {

constexpr unsigned kFewestWorkers = 2;
constexpr unsigned kMostWorkers = 4;

std::mutex postedMutex;
std::vector<Job> posted;

class Pool {
 public:
  void Add(Job job) {
    const std::lock_guard lock(mutex_);
    queue_.push_back(std::move(job));
    ++unfinished_;
    static const size_t limit = std::clamp(std::thread::hardware_concurrency(), kFewestWorkers, kMostWorkers);
    // Threads start on demand: a first job starts one, and a second starts another only if the
    // first is still unfinished.
    if (workers_.size() < std::min(unfinished_, limit)) {
      workers_.emplace_back([this](const std::stop_token& stop) { Work(stop); });
    }
    changed_.notify_all();
  }

  void WaitUntilIdle() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return unfinished_ == 0; });
  }

 private:
  void Work(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (changed_.wait(lock, stop, [this] { return !queue_.empty(); })) {
      Job job = std::move(queue_.front());
      queue_.pop_front();
      lock.unlock();
      // The job's captures are destroyed here, before it counts as finished.
      std::exchange(job, {})();
      lock.lock();
      --unfinished_;
      changed_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable_any changed_;
  std::deque<Job> queue_;
  size_t unfinished_ = 0;
  // Declared last, so the threads are joined before the members they use are destroyed.
  std::vector<std::jthread> workers_;
};

Pool& ThePool() {
  static Pool pool;
  return pool;
}

}  // namespace

void Run(Job work, Job done) {
  ThePool().Add([work = std::move(work), done = std::move(done)]() mutable {
    Log::Guard(work);
    if (done) Post(std::move(done));
  });
}

void Post(Job job) {
  const std::lock_guard lock(postedMutex);
  posted.push_back(std::move(job));
}

void RunPosted() {
  std::unique_lock lock(postedMutex);
  // Jobs posted while these run wait for the next call.
  const std::vector<Job> jobs = std::exchange(posted, {});
  lock.unlock();
  for (const Job& job : jobs) Log::Guard(job);
}

void WaitUntilIdle() {
  ThePool().WaitUntilIdle();
}

}  // namespace starpath::Jobs
