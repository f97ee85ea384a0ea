#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "startup/downloads/download_file_queue.h"

namespace starpath {

// The queues that nobody else holds, such as the level popup's: its download goes on when the popup closes
// or a rest changes the scene, and is checked, unpacked and saved all the same. They live on "GameManager",
// beside the transfers, and each leaves the list once it has completed, quit or been stopped.
class RunningQueues : public Component {
 public:
  static void Describe(Class<RunningQueues>& c);

  static RunningQueues& Instance();

  // Starts the queue, and keeps it until it ends.
  void Run(const std::shared_ptr<DownloadFileQueue>& queue);
  // The running queue that has yet to bring this pack, if there is one.
  std::shared_ptr<DownloadFileQueue> Bringing(const ResInfo& pack) const;
  void StopAll();
  size_t Count() const { return queues.size(); }

 private:
  void Drop(const DownloadFileQueue* queue);

  static inline Ref<RunningQueues> instance;
  std::vector<std::shared_ptr<DownloadFileQueue>> queues;
};

}  // namespace starpath
