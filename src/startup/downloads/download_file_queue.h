#pragma once

#include <memory>
#include <vector>

#include "startup/downloads/download_items.h"

namespace starpath {

// The work that one level still needs, done one item at a time. It ends once: complete, quit with the
// failed item's message, or stopped. After that it reports nothing, whatever its items still say.
class DownloadFileQueue : public Referable {
 public:
  Signal<int> OnQueueComplete;
  Signal<int, const std::string&> OnQueueQuit;
  Signal<int, const std::string&> OnQueueStop;  // The message is always empty.
  Signal<int, float, float> OnProgress;         // Never raised.
  Signal<int, QueueItemType, QueueItemStatus> OnUpdateStatus;

  bool IsRuning = false;
  int LevelId = 0;

  void AddItem(std::shared_ptr<IDownloadFileItem> item) { queueList.push_back(std::move(item)); }
  void Start();
  // Stops every item; a running unpack still finishes and saves.
  void Stop();
  std::shared_ptr<IDownloadFileItem> GetCurQueueItem() const;
  bool IsEmpty() const { return queueList.empty(); }
  // Whether it runs and has yet to finish an item of the pack.
  bool Brings(const ResInfo& pack) const;

 private:
  void RunItem();
  void ItemComplete(const IDownloadFileItem& sender);
  void ItemException(const IDownloadFileItem& sender, const MsgEventArgs& e);
  bool IsCurrent(const IDownloadFileItem& sender) const;

  size_t runIndex = 0;
  std::vector<std::shared_ptr<IDownloadFileItem>> queueList;
  bool isStop = false;
};

}  // namespace starpath
