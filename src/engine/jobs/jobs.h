#pragma once

#include <functional>

// The worker pool, and the way back to the main thread. An exception that escapes a job is logged.
namespace starpath::Jobs {

using Job = std::function<void()>;

// Runs `work` on a worker, where it must not touch the scene, and then `done` on the main thread,
// whether or not the work failed.
void Run(Job work, Job done = {});

// Runs `job` on the main thread at the start of a step. Any thread may call this.
void Post(Job job);

void RunPosted();
// Blocks until no work is queued or running.
void WaitUntilIdle();

}  // namespace starpath::Jobs
