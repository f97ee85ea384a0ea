/*
 * Builds one queue per level from the packs in kPacks and runs the queues one after another.
 * AddItem appends and, if nothing runs, starts; the callbacks for completion and quitting both
 * drop the first queue and go on to the next. While IsDownloading is set, the queue at the front
 * is the one running. With no network or an empty list the chain ends and IsDownloading is
 * cleared, until AddItem or StartDownload sets it going again.
 */
#include "startup/downloads/background_download.h"

#include "engine/log/log.h"
#include "startup/catalogue/level_res_service.h"
#include "startup/downloads/download_file.h"
#include "startup/downloads/running_queues.h"

namespace starpath {
namespace {

// Passes no callbacks and forbids the alert, so a missing network stays silent.
bool HasNetwork() {
  return DownloadHelper::CheckPermissions({}, {}, true);
}

struct BackgroundPack {
  LevelResType type;
  const char* identify;
  std::string (LevelResService::*folder)(int) const;
  const char* notice;  // Logged when it is to be downloaded.
};

constexpr BackgroundPack kPacks[] = {
    {LevelResType::Recognize, "Recognize", &LevelResService::GetRecognizePath, nullptr},
    {LevelResType::Draw, "Ting", &LevelResService::GetDrawPath, "drawResInfo NO download"},
    {LevelResType::Game, "Game", &LevelResService::GetGamePath, "gameResInfo NO download"},
};

}  // namespace

void BackgroundDownload::AddItem(int levelId) {
  if (!HasNetwork()) return;
  if (std::ranges::any_of(downloadList, [&](const auto& queue) { return queue->LevelId == levelId; })) return;

  auto queue = std::make_unique<DownloadFileQueue>();
  queue->LevelId = levelId;
  LevelResService& catalogue = LevelResService::getInstance();
  const auto save = [this] { SaveConfig(); };
  for (const BackgroundPack& pack : kPacks) {
    const std::shared_ptr<LevelResInfo> info = catalogue.GetResInfo(levelId, pack.type);
    // A popup's queue that still runs brings it, and two would unpack it at once.
    if (!info || RunningQueues::Instance().Bringing(*info)) continue;
    const std::string zip = catalogue.GetDownloadSavePath(info->LevelFile);
    // The two steps are judged apart: a pack that is downloaded but not unpacked gets only the
    // unzip step, while one that is neither gets both, download first, since the unzip reads the
    // zip it leaves.
    if (info->DownloadStatus != DownloadStatus::DownloadComplete) {
      info->SavePath = zip;
      auto download = std::make_shared<DownloadFileItem>(info, false);
      download->Identify = pack.identify;
      download->ActionSaveConfig = save;
      queue->AddItem(std::move(download));
      if (pack.notice) Log::Info("{}", pack.notice);
    }
    if (!info->IsUnZiped || info->UpdateLevel) {
      auto unzip = std::make_shared<UnZipFileItem>(info, false, zip, (catalogue.*pack.folder)(levelId));
      unzip->ActionSaveConfig = save;
      queue->AddItem(std::move(unzip));
    }
  }
  if (queue->IsEmpty()) {
    Log::Info("没有下载项");
    return;
  }

  queue->OnQueueComplete.Add([this](int id) { OnQueueComplete(id); });
  queue->OnQueueQuit.Add([this](int id, const std::string& msg) { OnQueueQuit(id, msg); });
  queue->OnUpdateStatus.Add([](int, QueueItemType type, QueueItemStatus status) {
    if (status != QueueItemStatus::Begin) return;
    switch (type) {
      case QueueItemType::Download:
        return Log::Info("后台下载-->下载中...");
      case QueueItemType::UnZip:
        return Log::Info("后台下载-->资源解压中...");
      case QueueItemType::FileExist:
        return Log::Info("后台下载-->检测资源文件...");
      case QueueItemType::LoadRes:
        return;
    }
  });
  downloadList.push_back(std::move(queue));
  // The queue is in the list before this, since RunNextQueue starts whatever is at the front; a
  // second level added meanwhile only waits.
  if (!IsDownloading) {
    IsDownloading = true;
    RunNextQueue();
  }
}

void BackgroundDownload::RunNextQueue() {
  if (downloadList.empty()) {
    Log::Info("下载队列空");
    IsDownloading = false;
    return;
  }
  // The waiting queues stay in the list, so a later start resumes with the same one.
  if (!HasNetwork()) {
    IsDownloading = false;
    return;
  }
  downloadList.front()->Start();
}

// The queue is still raising the callback that brought us here; it does nothing after that.
void BackgroundDownload::DropFirst() {
  // Empty when StopDownload has already taken the list.
  if (!downloadList.empty()) downloadList.erase(downloadList.begin());
}

void BackgroundDownload::OnQueueComplete(int levelId) {
  Log::Info("OnQueueComplete levelId={}", levelId);
  DropFirst();
  RunNextQueue();
}

void BackgroundDownload::OnQueueQuit(int levelId, const std::string& msg) {
  Log::Info("OnQueueQuit msg={},levelId={}", msg, levelId);
  DropFirst();
  RunNextQueue();
}

void BackgroundDownload::StopDownload() {
  // The list is taken out first, so a callback raised by Stop finds no next queue to start.
  std::vector<std::unique_ptr<DownloadFileQueue>> all = std::exchange(downloadList, {});
  for (const auto& queue : all) queue->Stop();
  IsDownloading = false;
}

void BackgroundDownload::StartDownload() {
  // A second start would run the front queue twice.
  if (IsDownloading) return;
  IsDownloading = true;
  RunNextQueue();
}

void BackgroundDownload::SaveConfig() {
  LevelResService::getInstance().SaveConfig();
}

}  // namespace starpath
