#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/files.h"
#include "engine/http/http.h"
#include "engine/loop/app_events.h"
#include "engine/scene/component.h"

namespace starpath {

// Receives one transfer into "<target>.temp", which a later transfer resumes, and renames that file to the
// target once it is whole. Each callback carries back the three tags that the requester sets. Callbacks run
// on the main thread, outside the network library, and may stop or start downloads.
//
// (C++ reserves names that begin with an underscore and a capital, hence no underscore in front.)
class DownloadHandler : public std::enable_shared_from_this<DownloadHandler> {
 public:
  using TotalLengthBack = std::function<void(const std::string& module, int id, int length)>;
  using ProgressBack = std::function<void(const std::string& module, int id, float fraction)>;
  using ProgressLengthBack =
      std::function<void(const std::string& module, int id, float fraction, int done, int total)>;
  using CompleteBack = std::function<void(const std::string& module, int id, const std::string& path)>;
  using ErrorBack = std::function<void(const std::string& module, int id, const std::string& message)>;
  using ProgressIdentifyBack = std::function<void(
      const std::string& module, int id, const std::string& identify, float fraction, int done, int total)>;
  using CompleteIdentifyBack = std::function<void(const std::string& module, int id,
                                                  const std::string& identify, const std::string& path)>;
  using ErrorIdentifyBack = std::function<void(const std::string& module, int id, const std::string& identify,
                                               const std::string& message)>;

  // Opens or creates the temporary file. Throws FileError.
  explicit DownloadHandler(const std::string& path);
  ~DownloadHandler() { OnDispose(); }

  std::string ModuleName;
  int ItemId = 0;
  std::string Identify;

  // The bytes still to come when the reply began; 0 until it says.
  int ContentLength() const { return _contentLength; }
  int DownedLength() const { return _downedLength; }
  const std::string& FileName() const { return _fileName; }
  std::string FileNameTemp() const { return _fileName + ".temp"; }
  std::string DirectoryPath() const { return savePath.substr(0, savePath.rfind('/')); }
  // What the Range header asks for.
  int BeginLength() const { return beginLength; }

  void RegisteReceiveTotalLengthBack(TotalLengthBack back) { AddTo(_eventTotalLength, std::move(back)); }
  void RegisteProgressBack(ProgressBack back) { AddTo(_eventProgress, std::move(back)); }
  void RegisteProgressLength(ProgressLengthBack back) { AddTo(_eventProgressLength, std::move(back)); }
  void RegisteCompleteBack(CompleteBack back) { AddTo(_eventComplete, std::move(back)); }
  void RegisteErrorBack(ErrorBack back) { AddTo(_eventError, std::move(back)); }
  void RegisteProgressIdentify(ProgressIdentifyBack back) { AddTo(_eventProgressIdentify, std::move(back)); }
  void RegisteCompleteIdentify(CompleteIdentifyBack back) { AddTo(_eventCompleteIdentify, std::move(back)); }
  void RegisteErrorIdentify(ErrorIdentifyBack back) { AddTo(_eventErrorIdentify, std::move(back)); }

  // Stops the watchdog and closes the temporary file.
  void OnDispose();
  void SendNetworkError(const std::string& message);

 private:
  friend class DownlaodFile;

  template <class Back>
  static void AddTo(std::vector<Back>& list, Back back) {
    if (back) list.push_back(std::move(back));
  }

  // From the transfer, inside the network library: false breaks it off. They only take note, and the
  // manager's pass reports.
  bool ReceiveData(const HttpResponse& soFar, std::string_view data);
  void ReceiveHead(const HttpResponse& head);
  // From the manager's pass, once the transfer has ended.
  void ReportProgress();
  void CompleteContent();
  // Why the transfer cannot be used, if the handler knows better than the network library.
  const std::optional<std::string>& Failure() const { return failure; }
  Routine CheckSpeed();
  void ReportError(const std::string& message);

  std::optional<OutputFile> fs;
  int _contentLength = 0;
  int beginLength = 0;
  int _downedLength = 0;
  std::string _fileName;
  std::string savePath;
  float preDownedLength = 0;
  RoutineHandle checkSpeed;

  bool headSeen = false;
  bool alreadyWhole = false;  // The server has nothing past what the temporary file holds.
  bool lengthDue = false;
  bool progressDue = false;
  std::optional<std::string> failure;

  std::vector<TotalLengthBack> _eventTotalLength;
  std::vector<ProgressBack> _eventProgress;
  std::vector<ProgressLengthBack> _eventProgressLength;
  std::vector<CompleteBack> _eventComplete;
  std::vector<ErrorBack> _eventError;
  std::vector<ProgressIdentifyBack> _eventProgressIdentify;
  std::vector<CompleteIdentifyBack> _eventCompleteIdentify;
  std::vector<ErrorIdentifyBack> _eventErrorIdentify;
};

// The transfers under way, one for each address. It lives on "GameManager", so downloads go on across
// scenes, and a stall is announced with Main_ReloadDownload for the requester to start again.
class DownlaodFile : public Component, public AppListener {
 public:
  static void Describe(Class<DownlaodFile>& c);

  static DownlaodFile& Instance();

  // Null when the address is already being downloaded: HandlerOf then gives its handler, whose callbacks a
  // second requester can join. Throws FileError when the temporary file cannot be opened.
  std::shared_ptr<DownloadHandler> StartDownload(const std::string& url, const std::string& savePath,
                                                 bool checkSpeed = true);
  std::shared_ptr<DownloadHandler> HandlerOf(const std::string& url) const;
  // The temporary files stay, so that the next start resumes them.
  void StopDownload(const std::string& url);
  void StopDownload();

  bool stoping = false;

 private:
  struct Request {
    std::string url;
    std::shared_ptr<DownloadHandler> handler;
    std::unique_ptr<HttpTransfer> transfer;  // Ends before its handler.
  };

  void OnFrame() override;
  void OnDestroy() override;
  void OnAppQuit() override;
  void Dispose(Request& request);

  static inline Ref<DownlaodFile> instance;
  std::vector<Request> listRequest;  // In the order started.
  std::mutex listLock;
};

// Whether the device can reach the server at all.
struct DownloadHelper {
  // `gate` is never called. Without network, `alert` gets the text for the user, unless `noAlert` is set.
  static bool CheckPermissions(const std::function<void()>& gate,
                               const std::function<void(const std::string&)>& alert, bool noAlert);
};

}  // namespace starpath
