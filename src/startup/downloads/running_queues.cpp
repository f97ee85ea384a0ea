/*
 * Keeps started queues alive until they end, and finds the one that still brings a given pack. Run
 * stores a queue and subscribes to its three endings, each of which leads to Drop.
 */
#include "startup/downloads/running_queues.h"

#include "core/ui/game_manager.h"

namespace starpath {

STARPATH_REGISTER(RunningQueues);

void RunningQueues::Describe(Class<RunningQueues>&) {}

RunningQueues& RunningQueues::Instance() {
  if (!instance) instance = GameManager::Instance().Object()->GetOrAdd<RunningQueues>();
  return *instance;
}

void RunningQueues::Run(const std::shared_ptr<DownloadFileQueue>& queue) {
  // Stored before Start, which may end the queue at once: Drop must already find it.
  queues.push_back(queue);
  // A queue that ends inside one of its own callbacks does nothing after raising it, so it may go there.
  const DownloadFileQueue* kept = queue.get();
  queue->OnQueueComplete.Add(this, [this, kept](int) { Drop(kept); });
  queue->OnQueueQuit.Add(this, [this, kept](int, const std::string&) { Drop(kept); });
  queue->OnQueueStop.Add(this, [this, kept](int, const std::string&) { Drop(kept); });
  queue->Start();
}

void RunningQueues::Drop(const DownloadFileQueue* queue) {
  std::erase_if(queues, [queue](const auto& kept) { return kept.get() == queue; });
}

std::shared_ptr<DownloadFileQueue> RunningQueues::Bringing(const ResInfo& pack) const {
  const auto found = std::ranges::find_if(queues, [&](const auto& queue) { return queue->Brings(pack); });
  return found == queues.end() ? nullptr : *found;
}

void RunningQueues::StopAll() {
  // Each Stop raises OnQueueStop, whose Drop erases from queues, so the loop walks a copy.
  for (const auto& queue : std::vector(queues)) queue->Stop();
  queues.clear();
}

}  // namespace starpath
