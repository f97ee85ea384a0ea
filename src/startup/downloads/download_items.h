#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/events/messages.h"
#include "engine/base/signal.h"
#include "engine/routine/routine.h"
#include "net/records/res_info.h"

namespace starpath {

class DownloadHandler;

enum class QueueItemType { Download, UnZip, LoadRes, FileExist };
enum class QueueItemStatus { Begin, Complete };

// One piece of the work that a level's pack needs before it can be played. It reports once, through
// OnComplete or OnException, possibly inside Begin; a stopped item reports nothing.
class IDownloadFileItem : public Referable, public std::enable_shared_from_this<IDownloadFileItem> {
 public:
  using BatchItemHandler = Signal<IDownloadFileItem&, const MsgEventArgs&>;
  using SaveAction = std::function<void()>;

  IDownloadFileItem(std::shared_ptr<ResInfo> info, bool canSkip)
      : resInfo(std::move(info)), canSkinException(canSkip) {}

  BatchItemHandler OnComplete;
  BatchItemHandler OnException;
  // Saves the catalogue, after each change of the record.
  SaveAction ActionSaveConfig;
  std::shared_ptr<ResInfo> resInfo;

  // Whether the queue may go on after this item has failed.
  bool CanSkinException() const { return canSkinException; }
  virtual QueueItemType ItemType() const = 0;
  virtual void Begin() = 0;
  virtual void Stop() {}
  void SaveConfig() const {
    if (ActionSaveConfig) ActionSaveConfig();
  }

 protected:
  void Complete() { OnComplete(*this, {}); }
  virtual void Fail(const std::string& message) { OnException(*this, {message}); }

  bool canSkinException;
};

// Downloads a pack's zip into its SavePath, resuming what an earlier try left, starts again when the
// transfer stalls, and then checks the zip against its name, which is its MD5.
class DownloadFileItem : public IDownloadFileItem {
 public:
  // Module name, level id, identify, fraction, bytes done, bytes in all.
  using ProgressAction = std::function<void(const std::string&, int, const std::string&, float, int, int)>;

  DownloadFileItem(std::shared_ptr<ResInfo> info, bool canSkip);
  // Stops the transfer that it leads, as Stop does: nobody else would ever take it out of the manager's
  // list, and whoever asked for the same file would join it.
  ~DownloadFileItem() override;

  ProgressAction ActionProgress;
  // Tells the packs of one level apart: "Learn", "Recognize", "Creator", "Sing", "Ting" (drawing), "Game".
  std::string Identify;
  bool IsBackground = false;

  QueueItemType ItemType() const override { return QueueItemType::Download; }
  void Begin() override;
  void Stop() override;

 private:
  void StartTransfer();
  // Lets go of the transfer; the temporary file stays for a later resume.
  void StopTransfer();
  void Fail(const std::string& message) override;
  void Listen(DownloadHandler& handler);
  bool IsMine(const std::string& module, int id, const std::string& identify) const;
  void OnError(const std::string& message);
  void OnDownloaded();
  void OnChecked(bool matches);
  void ReloadDownload(std::string module, int id);
  static Routine Restart(std::weak_ptr<IDownloadFileItem> item);

  bool isDownloading = false;
  bool leads = false;  // Whether this item started the transfer, rather than joining another's.
  std::weak_ptr<DownloadHandler> led;  // Gone once the manager has let go of it.
  bool stopped = false;                // By its owner.
};

// Unpacks a verified zip into the module's folder on a worker, and then deletes the zip. A new version
// replaces the module's folder only once it is whole. It cannot be stopped, and an item that finds an unpack
// into the same folder under way waits for that one and reports its outcome.
class UnZipFileItem : public IDownloadFileItem {
 public:
  UnZipFileItem(std::shared_ptr<ResInfo> info, bool canSkip, std::string zipPath, std::string modulePath);

  enum class Outcome { Unpacked, KeptOld, Failed };
  struct Result {
    Outcome outcome = Outcome::Failed;
    std::string error;
    bool diskFull = false;
  };

  QueueItemType ItemType() const override { return QueueItemType::UnZip; }
  void Begin() override;

 private:
  Result Unpack(bool isUpdate, bool wasUnpacked) const;
  void Finish(const Result& result);

  std::string zipFilePath;
  std::string itemPath;
};

// Only checks that a file is there.
class CheckFileExistItem : public IDownloadFileItem {
 public:
  CheckFileExistItem(std::shared_ptr<ResInfo> info, bool canSkip, std::string file, std::string name)
      : IDownloadFileItem(std::move(info), canSkip), checkFile(std::move(file)), itemName(std::move(name)) {}

  QueueItemType ItemType() const override { return QueueItemType::FileExist; }
  void Begin() override;

 private:
  std::string checkFile;
  std::string itemName;
};

}  // namespace starpath
