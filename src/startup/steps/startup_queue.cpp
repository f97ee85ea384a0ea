/*
 * Drives the steps by their signals: RunItem subscribes to a step and begins it, and its
 * completion or skippable failure leads through RunNext to the next one. A step that ends inside
 * Begin makes these calls nest.
 */
#include "startup/steps/startup_queue.h"

namespace starpath {

void StartupQueue::AddItem(std::shared_ptr<IStartup> step) {
  totalProgress += step->ProgressCount();
  queueList.push_back(std::move(step));
}

void StartupQueue::Start() {
  runIndex = 0;
  RunItem();
}

void StartupQueue::RunItem() {
  if (queueList.empty()) return;
  if (runIndex >= queueList.size()) {
    // Cleared before the signal, so that a further Start finds no steps and reports nothing.
    queueList.clear();
    return OnQueueComplete(*this);
  }
  // Held here, since the list may be cleared before Begin returns.
  const std::shared_ptr<IStartup> step = queueList[runIndex];
  step->OnComplete.Add(this, [this] { RunNext(); });
  step->OnException.Add(this, std::bind_front(&StartupQueue::ItemException, this));
  step->OnProgress.Add(this, [this] { OnProgress(totalProgress, ++progress); });
  step->Begin();
}

void StartupQueue::RunNext() {
  ++runIndex;
  RunItem();
}

void StartupQueue::ItemException(const IStartup& sender, const std::string& msg) {
  if (sender.CanSkinException()) return RunNext();
  const MsgEventArgs reason{msg};
  queueList.clear();
  OnQueueQuit(*this, reason);
}

}  // namespace starpath
