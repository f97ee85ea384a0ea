/*
 * Downloads files over HTTP into a ".temp" file beside the target, resumes from what that file
 * already holds, and renames it when the transfer is whole. StartDownload pairs a handler with a
 * transfer; the transfer feeds ReceiveData, which writes the bytes and sets flags, and OnFrame
 * then polls the transfers and raises progress, completion and error events. A watchdog routine
 * per handler reports stalled transfers through Messenger. At most one request per URL is in
 * listRequest.
 */
#include "startup/downloads/download_file.h"

#include <fmt/chrono.h>

#include <algorithm>
#include <climits>

#include "core/app/app_const.h"
#include "core/events/messages.h"
#include "core/events/messenger.h"
#include "core/files/file_util.h"
#include "core/ui/game_manager.h"
#include "engine/log/log.h"

namespace starpath {
namespace {

constexpr auto kNetworkError = "网络异常，请重试!";
// A transfer that brings fewer bytes than this in one watch has stalled.
constexpr float kSlowestProgress = 100;
constexpr float kWatchPeriod = 3;
constexpr int kPartialContent = 206;
constexpr int kRangeNotSatisfiable = 416;

int ClampedLength(int64_t length) {
  return static_cast<int>(std::clamp<int64_t>(length, 0, INT_MAX));
}

int LengthOf(const std::string& path) {
  std::error_code error;
  const auto length = fs::file_size(path, error);
  return error ? 0 : ClampedLength(static_cast<int64_t>(length));
}

std::string ReasonOf(const std::exception& error) {
  return FileUtil::CheckDiskFullException(error).value_or(error.what());
}

// Walks a copy, so that a callback may add or remove listeners.
template <class List, class... Args>
void Raise(const List& list, const Args&... args) {
  for (const auto& back : List(list)) back(args...);
}

}  // namespace

STARPATH_REGISTER(DownlaodFile);

void DownlaodFile::Describe(Class<DownlaodFile>&) {}

DownloadHandler::DownloadHandler(const std::string& path) : savePath(path) {
  // "save\L3.zip" becomes "save/L3.zip": _fileName is "L3.zip" and the data goes to
  // "save/L3.zip.temp". The slashes must be unified before the name is cut off.
  std::ranges::replace(savePath, '\\', '/');
  _fileName = savePath.substr(savePath.rfind('/') + 1);
  const std::string temporary = savePath + ".temp";
  CreateFolders(fs::path(temporary).parent_path());
  // Opened to append, so what an earlier attempt left is kept and both lengths start at its size.
  fs.emplace(temporary, OutputFile::Mode::Append);
  beginLength = _downedLength = LengthOf(temporary);
}

void DownloadHandler::OnDispose() {
  // The watchdog goes first, and the temporary file stays on disk, so a later download to the same
  // path can resume.
  checkSpeed.Stop();
  if (!fs) return;
  try {
    fs->Close();
  } catch (const FileError& error) {
    Log::Info("Close {} failed: {}", FileNameTemp(), error.what());
  }
  fs.reset();
}

void DownloadHandler::SendNetworkError(const std::string& message) {
  // A listener may drop the last other reference to the handler, so this one holds it to the end.
  const auto keep = shared_from_this();
  Raise(_eventError, ModuleName, ItemId, message);
  Raise(_eventErrorIdentify, ModuleName, ItemId, Identify, message);
}

void DownloadHandler::ReportError(const std::string& message) {
  SendNetworkError(message);
}

void DownloadHandler::ReceiveHead(const HttpResponse& head) {
  headSeen = true;
  if (head.status == kRangeNotSatisfiable) {
    // The temporary file already holds all that there is; the content check decides whether it is right.
    alreadyWhole = true;
    return;
  }
  if (head.status / 100 != 2) return;
  // Suppose 4000 bytes are on disk. A 206 from byte 4000, or one that names no start, continues
  // the file. A 200 empties it and begins anew. A 206 from another byte empties it too and fails,
  // because its data does not belong at the start; the next attempt then asks from byte 0.
  const bool resumed = head.status == kPartialContent && head.rangeStart.value_or(beginLength) == beginLength;
  if (!resumed && beginLength > 0) {
    // The server sends the whole file, or another part of it: begin again at byte 0.
    Log::Info("Download {} starts again from the beginning, status={}", _fileName, head.status);
    try {
      fs.emplace(savePath + ".temp", OutputFile::Mode::Truncate);
    } catch (const FileError& error) {
      failure = ReasonOf(error);
      return;
    }
    beginLength = _downedLength = 0;
    if (head.status == kPartialContent) {
      failure = kNetworkError;
      return;
    }
  }
  if (head.announcedLength) {
    _contentLength = ClampedLength(*head.announcedLength);
    lengthDue = true;
  }
}

bool DownloadHandler::ReceiveData(const HttpResponse& soFar, std::string_view data) {
  if (!headSeen) ReceiveHead(soFar);
  // An error page, or the body of a refused range, never reaches the file.
  if (failure || soFar.status / 100 != 2 || !fs) return false;
  if (data.empty()) {
    Log::Info("没有获取到数据缓存！");
    return false;
  }
  try {
    fs->Write(data);
  } catch (const FileError& error) {
    failure = ReasonOf(error);
    return false;
  }
  _downedLength += static_cast<int>(data.size());
  progressDue = true;
  return true;
}

void DownloadHandler::ReportProgress() {
  // Clearing the flags as they are read gives one report a frame, however many pieces came in.
  if (std::exchange(lengthDue, false)) Raise(_eventTotalLength, ModuleName, ItemId, _contentLength);
  if (!std::exchange(progressDue, false)) return;
  // Resumed at 4000 with 6000 to come, 7000 bytes on disk give 7000 / 10000 = 0.7.
  const int total = _contentLength + beginLength;
  const float fraction = total > 0 ? static_cast<float>(_downedLength) / static_cast<float>(total) : 0.0f;
  Raise(_eventProgress, ModuleName, ItemId, fraction);
  Raise(_eventProgressLength, ModuleName, ItemId, fraction, _downedLength, total);
  Raise(_eventProgressIdentify, ModuleName, ItemId, Identify, fraction, _downedLength, total);
}

void DownloadHandler::CompleteContent() {
  const auto keep = shared_from_this();
  Log::Info("Stop checkSpeed");
  checkSpeed.Stop();
  try {
    // Closed before the rename, so that an error in closing is reported and the file does not take
    // the target's name.
    if (fs) fs->Close();
    fs.reset();
  } catch (const FileError& error) {
    fs.reset();
    return ReportError(ReasonOf(error));
  }

  const std::string target = DirectoryPath() + "/" + _fileName;
  const std::string temporary = target + ".temp";
  if (fs::exists(temporary)) {
    std::error_code error;
    fs::rename(temporary, target, error);  // Replaces an earlier target in one step.
    if (error) return ReportError(ReasonOf(FileError("Rename", temporary, error)));
  } else {
    Log::Info("生成文件失败=>下载的文件不存在！");
  }
  Raise(_eventComplete, ModuleName, ItemId, target);
  Raise(_eventCompleteIdentify, ModuleName, ItemId, Identify, target);
}

Routine DownloadHandler::CheckSpeed() {
  for (;;) {
    co_await Seconds(kWatchPeriod);
    // From 5000 to 5080 bytes in one period is a gain of 80, which ends the loop; a gain of 100
    // goes on. The watch reports once and stops nothing itself.
    if (static_cast<float>(_downedLength) - preDownedLength < kSlowestProgress) break;
    preDownedLength = static_cast<float>(_downedLength);
  }
  Log::Info("CheckSpeed 网速太慢 itemId={},time={:%H:%M:%S}", ItemId,
            fmt::localtime(std::chrono::system_clock::to_time_t(Calendar::Now())));
  // Whoever listens may stop this download, and with it the handler.
  const auto keep = shared_from_this();
  Messenger<std::string, int>::Broadcast(MsgConst::ReloadDownload, ModuleName, ItemId);
}

DownlaodFile& DownlaodFile::Instance() {
  if (!instance) instance = GameManager::Instance().Object()->GetOrAdd<DownlaodFile>();
  return *instance;
}

std::shared_ptr<DownloadHandler> DownlaodFile::StartDownload(const std::string& url,
                                                             const std::string& savePath, bool checkSpeed) {
  stoping = false;
  static_cast<void>(checkSpeed);  // The watchdog runs either way.
  if (HandlerOf(url)) {
    Log::Info("下载列表已经存在路径=>{}", url);
    return nullptr;
  }
  auto handler = std::make_shared<DownloadHandler>(savePath);
  handler->checkSpeed = Start(handler->CheckSpeed());

  // With 4000 bytes on disk this asks for "bytes=4000-", for a new file "bytes=0-".
  HttpRequest request{.url = url, .headers = {fmt::format("Range: bytes={}-", handler->DownedLength())}};
  // The plain pointer needs the handler to outlive the transfer: the list entry holds both, and
  // Dispose lets go of the transfer while the handler is still held.
  request.onData = [receiver = handler.get()](const HttpResponse& soFar, std::string_view piece) {
    return receiver->ReceiveData(soFar, piece);
  };
  listRequest.push_back({url, handler, std::make_unique<HttpTransfer>(std::move(request))});
  return handler;
}

std::shared_ptr<DownloadHandler> DownlaodFile::HandlerOf(const std::string& url) const {
  const auto found = std::ranges::find(listRequest, url, &Request::url);
  return found == listRequest.end() ? nullptr : found->handler;
}

void DownlaodFile::Dispose(Request& request) {
  request.handler->OnDispose();
  request.transfer.reset();
}

void DownlaodFile::StopDownload(const std::string& url) {
  const auto found = std::ranges::find(listRequest, url, &Request::url);
  if (found == listRequest.end()) return;
  Request stopped = std::move(*found);
  listRequest.erase(found);
  Dispose(stopped);
}

void DownlaodFile::StopDownload() {
  stoping = true;
  // Emptied before disposal; stoping keeps OnFrame out meanwhile.
  std::vector<Request> all = std::exchange(listRequest, {});
  for (Request& request : all) Dispose(request);
  stoping = false;
}

void DownlaodFile::OnFrame() {
  if (stoping || listRequest.empty()) return;
  // These vectors share ownership of their handlers, so a callback that stops a download cannot
  // destroy one still to be called.
  std::vector<std::shared_ptr<DownloadHandler>> moving;
  std::vector<std::shared_ptr<DownloadHandler>> finished;
  std::shared_ptr<DownloadHandler> failed;
  std::string why;
  for (Request& request : listRequest) {
    moving.push_back(request.handler);
    if (!request.transfer || request.transfer->keepWaiting()) continue;
    const HttpResponse& response = request.transfer->Response();
    DownloadHandler& handler = *request.handler;
    if (!handler.headSeen) handler.ReceiveHead(response);  // A reply without a body.
    // A 416 is no success by its status but counts as whole; a success whose data could not be
    // written does not.
    const bool whole = handler.alreadyWhole || (!handler.Failure() && response.Succeeded());
    if (whole) {
      finished.push_back(request.handler);
      request.transfer.reset();
      continue;
    }
    Log::Info("request.isNetworkError url={}", request.url);
    // At most one failure is raised a frame. The failed request keeps its transfer and so stays in
    // the list until it is stopped.
    failed = request.handler;
    why = handler.Failure().value_or(kNetworkError);
    break;
  }
  std::erase_if(listRequest, [](const Request& request) { return !request.transfer; });

  // The callbacks come last, since they may start and stop downloads.
  for (const auto& handler : moving) handler->ReportProgress();
  // Progress went out above, so a listener sees the last figure before the completion.
  for (const auto& handler : finished) handler->CompleteContent();
  if (failed) failed->SendNetworkError(why);
}

void DownlaodFile::OnDestroy() {
  StopDownload();
}

void DownlaodFile::OnAppQuit() {
  const std::scoped_lock lock(listLock);
  for (Request& request : listRequest) Dispose(request);
  listRequest.clear();
}

bool DownloadHelper::CheckPermissions(const std::function<void()>& /*gate*/,
                                      const std::function<void(const std::string&)>& alert, bool noAlert) {
  if (Http::ReachabilityOf(AppConst::ApiHost) != Http::Reachability::None) return true;
  // An empty alert is allowed; the answer is the same either way.
  if (!noAlert && alert) alert(AppConst::NoNetworkAlertMsg);
  return false;
}

}  // namespace starpath
