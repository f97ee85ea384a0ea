/*
 * Works through one level's items in list order. RunItem subscribes to the item at runIndex and
 * begins it; its report comes back through ItemComplete or ItemException, which either advance the
 * index and call RunItem again or end the queue. An item may report inside Begin, so these calls
 * can nest.
 */
#include "startup/downloads/download_file_queue.h"

#include <algorithm>

namespace starpath {

void DownloadFileQueue::Start() {
  runIndex = 0;
  IsRuning = true;
  isStop = false;
  RunItem();
}

void DownloadFileQueue::RunItem() {
  if (isStop || queueList.empty()) return;
  if (runIndex >= queueList.size()) {
    IsRuning = false;
    queueList.clear();
    return OnQueueComplete(LevelId);
  }
  // Held here: the item may end the queue, and so clear the list, before Begin returns.
  const std::shared_ptr<IDownloadFileItem> item = queueList[runIndex];
  item->OnComplete.Add(this,
                       [this](IDownloadFileItem& sender, const MsgEventArgs&) { ItemComplete(sender); });
  item->OnException.Add(this, std::bind_front(&DownloadFileQueue::ItemException, this));
  // Begin may end the queue, and a listener may then release it, so members are used again only
  // after this check.
  const Ref<DownloadFileQueue> alive = this;
  item->Begin();
  if (alive) OnUpdateStatus(LevelId, item->ItemType(), QueueItemStatus::Begin);
}

// Drops late reports, from an item already passed or after the queue has ended.
bool DownloadFileQueue::IsCurrent(const IDownloadFileItem& sender) const {
  return IsRuning && runIndex < queueList.size() && queueList[runIndex].get() == &sender;
}

void DownloadFileQueue::ItemComplete(const IDownloadFileItem& sender) {
  if (!IsCurrent(sender)) return;
  OnUpdateStatus(LevelId, sender.ItemType(), QueueItemStatus::Complete);
  ++runIndex;
  RunItem();
}

void DownloadFileQueue::ItemException(const IDownloadFileItem& sender, const MsgEventArgs& e) {
  if (!IsCurrent(sender)) return;
  if (sender.CanSkinException()) {
    ++runIndex;
    return RunItem();
  }
  IsRuning = false;
  queueList.clear();
  OnQueueQuit(LevelId, e.Msg);
}

void DownloadFileQueue::Stop() {
  isStop = true;
  IsRuning = false;
  // Iterates over a copy, as an item's Stop can set off listeners that change the list.
  for (const auto& item : std::vector(queueList)) item->Stop();
  queueList.clear();
  OnQueueStop(LevelId, "");
}

bool DownloadFileQueue::Brings(const ResInfo& pack) const {
  if (!IsRuning) return false;
  // With three items and runIndex 1, items 1 and 2 are searched.
  return std::any_of(queueList.begin() + static_cast<std::ptrdiff_t>(std::min(runIndex, queueList.size())),
                     queueList.end(), [&](const auto& item) { return item->resInfo.get() == &pack; });
}

std::shared_ptr<IDownloadFileItem> DownloadFileQueue::GetCurQueueItem() const {
  return runIndex < queueList.size() ? queueList[runIndex] : nullptr;
}

}  // namespace starpath
