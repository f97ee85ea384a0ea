#include "startup/downloads/download_items.h"

#include <map>
#include <vector>

#include "core/app/app_const.h"
#include "core/events/messenger.h"
#include "core/files/file_util.h"
#include "core/ui/game_manager.h"
#include "engine/jobs/jobs.h"
#include "engine/log/log.h"
#include "startup/downloads/download_file.h"

namespace starpath {
namespace {

constexpr auto kDiskFull = "手机存储空间不足，请先释放存储空间！";

UnZipFileItem::Result Kept() {
  return {UnZipFileItem::Outcome::KeptOld, {}, false};
}

std::string WithoutSlash(const std::string& folder) {
  return folder.ends_with('/') ? folder.substr(0, folder.size() - 1) : folder;
}

// The unpacks under way, by module folder, each with the items that wait for it. A second unpack into the
// same folder would clear and rename the "<module>.new" folder under the first. Main thread only.
std::map<std::string, std::vector<std::shared_ptr<UnZipFileItem>>>& Unpacking() {
  static std::map<std::string, std::vector<std::shared_ptr<UnZipFileItem>>> unpacking;
  return unpacking;
}

}  // namespace

// ---- Download

DownloadFileItem::DownloadFileItem(std::shared_ptr<ResInfo> info, bool canSkip)
    : IDownloadFileItem(std::move(info), canSkip) {
  Messenger<std::string, int>::AddListener(MsgConst::ReloadDownload, this, &DownloadFileItem::ReloadDownload);
}

DownloadFileItem::~DownloadFileItem() {
  Messenger<std::string, int>::RemoveListener(MsgConst::ReloadDownload, this,
                                              &DownloadFileItem::ReloadDownload);
  if (leads && isDownloading && !led.expired()) Stop();
}

void DownloadFileItem::Begin() {
  isDownloading = false;
  stopped = false;
  if (resInfo->DownloadStatus == DownloadStatus::DownloadComplete) return Complete();
  StartTransfer();
}

void DownloadFileItem::StartTransfer() {
  if (resInfo->LevelFile.empty()) return Fail("下载地址为空");
  std::string alert;
  if (!DownloadHelper::CheckPermissions(
          {}, [&](const std::string& text) { alert = text; }, false)) {
    return Fail(alert.empty() ? AppConst::NoNetworkAlertMsg : alert);
  }

  isDownloading = true;
  Log::Info("Download url={}", resInfo->LevelFile);
  std::shared_ptr<DownloadHandler> handler;
  try {
    handler = DownlaodFile::Instance().StartDownload(resInfo->LevelFile, resInfo->SavePath);
  } catch (const std::exception& error) {
    if (const auto full = FileUtil::CheckDiskFullException(error)) {
      canSkinException = false;
      return Fail(*full);
    }
    if (std::string_view(error.what()).find("Sharing violation on path") != std::string_view::npos) {
      return Fail("下载失败，临时文件被占用，请重试下载");
    }
    Log::Info("DownloadFileItem start failed: {}", error.what());
    return Fail("下载失败，初始化下载器异常，请重试下载");
  }
  leads = handler != nullptr;
  led = leads ? handler : nullptr;
  // Another request already brings this file: wait for it, and share its outcome.
  if (!handler) handler = DownlaodFile::Instance().HandlerOf(resInfo->LevelFile);
  if (!handler) return Fail("下载失败，初始化下载器异常，请重试下载");
  Listen(*handler);
  if (leads) {
    handler->ModuleName = resInfo->ModuleName;
    handler->ItemId = resInfo->LevelId;
    handler->Identify = Identify;
  }
  resInfo->DownloadStatus = DownloadStatus::Downloading;
}

void DownloadFileItem::Listen(DownloadHandler& handler) {
  const std::weak_ptr<IDownloadFileItem> weak = weak_from_this();
  const auto self = [weak]() { return std::static_pointer_cast<DownloadFileItem>(weak.lock()); };
  handler.RegisteProgressIdentify([self](const std::string& module, int id, const std::string& identify,
                                         float fraction, int done, int total) {
    const auto item = self();
    if (!item || !item->isDownloading || !item->IsMine(module, id, identify)) return;
    if (item->ActionProgress) item->ActionProgress(module, id, identify, fraction, done, total);
  });
  handler.RegisteCompleteIdentify(
      [self](const std::string& module, int id, const std::string& identify, const std::string&) {
        const auto item = self();
        if (item && item->isDownloading && item->IsMine(module, id, identify)) item->OnDownloaded();
      });
  handler.RegisteErrorIdentify(
      [self](const std::string& module, int id, const std::string& identify, const std::string& message) {
        const auto item = self();
        if (item && item->isDownloading && item->IsMine(module, id, identify)) item->OnError(message);
      });
}

bool DownloadFileItem::IsMine(const std::string& module, int id, const std::string& identify) const {
  // A joined transfer carries its first requester's tags, which name the same pack by another identify
  // only if two owners disagree on what to call it.
  return module == resInfo->ModuleName && id == resInfo->LevelId && (!leads || identify == Identify);
}

void DownloadFileItem::Stop() {
  stopped = true;
  const bool hadLead = leads && isDownloading;
  StopTransfer();
  // Whoever had joined this transfer now starts one of its own.
  if (hadLead) {
    Messenger<std::string, int>::Broadcast(MsgConst::ReloadDownload, resInfo->ModuleName, resInfo->LevelId,
                                           MessengerMode::DONT_REQUIRE_LISTENER);
  }
}

void DownloadFileItem::StopTransfer() {
  const bool wasDownloading = std::exchange(isDownloading, false);
  // Once the manager has let go of it, the address may be another's.
  if (leads && wasDownloading && !led.expired()) DownlaodFile::Instance().StopDownload(resInfo->LevelFile);
  leads = false;
}

void DownloadFileItem::Fail(const std::string& message) {
  StopTransfer();
  IDownloadFileItem::Fail(message);
}

void DownloadFileItem::OnError(const std::string& message) {
  Fail(message == AppConst::NoNetworkAlertMsg ? message : "下载失败，" + message);
}

void DownloadFileItem::OnDownloaded() {
  isDownloading = false;
  leads = false;  // The transfer has ended and left the manager's table.
  const auto matches = std::make_shared<bool>(false);
  Jobs::Run([matches, zip = resInfo->SavePath] { *matches = FileUtil::CheckZipMd5(zip); },
            [item = std::static_pointer_cast<DownloadFileItem>(shared_from_this()), matches] {
              item->OnChecked(*matches);
            });
}

void DownloadFileItem::OnChecked(bool matches) {
  if (matches) {
    resInfo->DownloadStatus = DownloadStatus::DownloadComplete;
    resInfo->LocalVersion = resInfo->Version;
  }
  // Saved before the queue goes on, which may unpack the zip and delete it.
  SaveConfig();
  if (matches) return Complete();
  // The zip stays, and the next download replaces it.
  Fail(fmt::format("文件完整性效验失败，{}_{}", resInfo->GetItemName(), resInfo->LevelId));
}

void DownloadFileItem::ReloadDownload(std::string module, int id) {
  if (!isDownloading || module != resInfo->ModuleName || id != resInfo->LevelId) return;
  GameManager::Instance().Start(Restart(weak_from_this()));
}

Routine DownloadFileItem::Restart(std::weak_ptr<IDownloadFileItem> weak) {
  if (const auto item = std::static_pointer_cast<DownloadFileItem>(weak.lock())) item->StopTransfer();
  co_await NextFrame();
  const auto item = std::static_pointer_cast<DownloadFileItem>(weak.lock());
  if (!item || item->stopped || item->isDownloading) co_return;
  if (item->resInfo->DownloadStatus == DownloadStatus::DownloadComplete) co_return;
  item->StartTransfer();
}

// ---- Unzip

UnZipFileItem::UnZipFileItem(std::shared_ptr<ResInfo> info, bool canSkip, std::string zipPath,
                             std::string modulePath)
    : IDownloadFileItem(std::move(info), canSkip),
      zipFilePath(std::move(zipPath)),
      itemPath(std::move(modulePath)) {}

void UnZipFileItem::Begin() {
  const std::string folder = WithoutSlash(itemPath);
  // Another queue, perhaps one that was stopped since, unpacks this pack: wait for it, and share its outcome.
  if (const auto running = Unpacking().find(folder); running != Unpacking().end()) {
    Log::Info("Waiting for the unpack into {}", folder);
    running->second.push_back(std::static_pointer_cast<UnZipFileItem>(shared_from_this()));
    return;
  }
  const bool isUpdate = resInfo->UpdateLevel;
  const bool wasUnpacked = resInfo->IsUnZiped;
  if (!isUpdate && wasUnpacked) return Complete();
  const bool zipDownloaded = resInfo->DownloadStatus == DownloadStatus::DownloadComplete;
  if (isUpdate && wasUnpacked && !zipDownloaded) return Complete();  // The old version stays in use.
  if (!fs::exists(zipFilePath)) {
    if (isUpdate && wasUnpacked) return Complete();
    resInfo->DownloadStatus = DownloadStatus::WaitDownload;
    Fail("未找到关卡数据包，点击后重新下载");
    return SaveConfig();
  }
  Log::Info("Unzip {} into {}", zipFilePath, folder);
  Unpacking()[folder];
  const auto result = std::make_shared<Result>();
  Jobs::Run([this, item = shared_from_this(), result, isUpdate,
             wasUnpacked] { *result = Unpack(isUpdate, wasUnpacked); },
            [item = std::static_pointer_cast<UnZipFileItem>(shared_from_this()), folder, result] {
              std::vector<std::shared_ptr<UnZipFileItem>> waiting;
              if (auto node = Unpacking().extract(folder)) waiting = std::move(node.mapped());
              item->Finish(*result);
              for (const auto& joined : waiting) joined->Finish(*result);
            });
}

// On a worker. The new files go into a folder of their own, which then takes the module folder's place.
UnZipFileItem::Result UnZipFileItem::Unpack(bool isUpdate, bool wasUnpacked) const {
  if (isUpdate && wasUnpacked && !FileUtil::CheckZipMd5(zipFilePath)) return Kept();
  const fs::path folder = WithoutSlash(itemPath);
  const fs::path fresh = folder.string() + ".new";
  const fs::path old = folder.string() + ".old";
  try {
    std::error_code ignored;
    // An earlier swap that was cut off between its two steps left the module in the old folder.
    if (!fs::exists(folder) && fs::exists(old)) fs::rename(old, folder, ignored);
    fs::remove_all(fresh, ignored);
    CreateFolders(fresh);
    FileUtil::Upzip(zipFilePath, fresh.string());
    fs::remove_all(old, ignored);
    if (fs::exists(folder)) {
      std::error_code error;
      fs::rename(folder, old, error);
      if (error) {
        Log::Info("更新版本：删除旧版本游戏文件失败,ex={}", error.message());
        fs::remove_all(fresh, ignored);
        if (wasUnpacked) return Kept();
        throw FileError("Replace", folder, error);
      }
    }
    std::error_code error;
    fs::rename(fresh, folder, error);
    if (error) {
      fs::rename(old, folder, ignored);
      throw FileError("Rename", fresh, error);
    }
    // The files were synced as they were unpacked; the catalogue may count the module as unpacked once
    // its new name is synced too.
    SyncFolder(fs::absolute(folder).parent_path());
    fs::remove_all(old, ignored);
    return {Outcome::Unpacked, {}, false};
  } catch (const std::exception& error) {
    return {Outcome::Failed, error.what(), FileUtil::CheckDiskFullException(error).has_value()};
  }
}

void UnZipFileItem::Finish(const Result& result) {
  switch (result.outcome) {
    case Outcome::KeptOld:
      return Complete();
    case Outcome::Unpacked:
      resInfo->IsUnZiped = true;
      resInfo->LocalVersion = resInfo->Version;
      resInfo->UpdateLevel = false;
      // The catalogue knows of the module before the zip goes: the app may end at any moment, and then
      // it would find neither a zip nor a module that it counts as unpacked, and ask for a download.
      SaveConfig();
      if (std::error_code error; fs::exists(zipFilePath) && !fs::remove(zipFilePath, error)) {
        Log::Info("删除压缩文件失败，错误：{}", error.message());
      }
      return Complete();
    case Outcome::Failed:
      resInfo->DownloadStatus = DownloadStatus::WaitDownload;
      SaveConfig();
      if (result.diskFull) {
        canSkinException = false;
        return Fail(std::string("关卡数据包解压失败,错误原因:") + kDiskFull);
      }
      return Fail("关卡数据包解压失败，点击重新下载,错误信息:" + result.error);
  }
}

// ---- File check

void CheckFileExistItem::Begin() {
  if (fs::exists(checkFile)) return Complete();
  resInfo->DownloadStatus = DownloadStatus::WaitDownload;
  resInfo->IsUnZiped = false;
  Fail("未找到" + itemName);
  SaveConfig();
}

}  // namespace starpath
