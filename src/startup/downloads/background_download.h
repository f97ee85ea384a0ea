#pragma once

#include <memory>
#include <vector>

#include "core/app/singleton.h"
#include "startup/downloads/download_file_queue.h"

namespace starpath {

// Fetches and unpacks, while a level is played, its packs that the child is likely to open next: those
// of recognising, drawing and practising. One queue per level, in the order asked, and one running at a
// time. Failures go to the log only. Whoever downloads in the foreground stops it first.
class BackgroundDownload : public Singleton<BackgroundDownload> {
 public:
  bool IsDownloading = false;

  void AddItem(int levelId);
  void StopDownload();
  void StartDownload();
  void SaveConfig();
  // Waiting and running, in order.
  size_t QueueCount() const { return downloadList.size(); }

 private:
  void RunNextQueue();
  void OnQueueComplete(int levelId);
  void OnQueueQuit(int levelId, const std::string& msg);
  void DropFirst();

  std::vector<std::unique_ptr<DownloadFileQueue>> downloadList;
};

}  // namespace starpath
