/*
 * Puts the download of level packs through what can go wrong on the way: cut, stalled and false
 * replies, a full disk, an app that ends halfway. A scripted server sends the pack, and queues of
 * download and unpack items bring it first into a ".temp" file, then to its save path, then
 * unpacked into the module's folder. The LevelResInfo record carries the state from one item to
 * the next and, through the catalogue's config, across a restart. The Background tests run the
 * same steps for whole levels through the service that lines them up.
 */
#include <fcntl.h>

#include <atomic>

#include "core/events/messages.h"
#include "core/events/messenger.h"
#include "engine/assets/zip.h"
#include "engine/base/crypto.h"
#include "engine/base/temp_folder.h"
#include "engine/http/http.h"
#include "startup/catalogue/level_res_service.h"
#include "startup/downloads/background_download.h"
#include "startup/downloads/download_file.h"
#include "startup/downloads/download_file_queue.h"
#include "support/scripted_server.h"
#include "support/stage.h"

namespace starpath {
namespace {

using namespace ::testing;
using Reply = ScriptedServer::Reply;

constexpr int kLevel = 5;

// A pack of a few chunks, named after its MD5 as the server names them.
struct Pack {
  Bytes bytes;
  std::string name;

  static Pack Make(const std::string& seed) {
    const TempFolder folder;
    Bytes noise;
    // The noise depends on the seed's length alone, so "first" and "other" share it. Their packs
    // still differ, by the name of the file inside, and so do their MD5s.
    for (int i = 0; i < 40'000; ++i) noise += static_cast<char>((i * 7919 + seed.size() * 31) % 251);
    WriteZip(folder.Path() / "pack.zip", {{"Scenes/", {}}, {"Scenes/" + seed + ".json", noise, false}});
    Pack pack{ReadFile(folder.Path() / "pack.zip"), ""};
    // The download is checked against the MD5 in its name, so the name has to be taken from the
    // finished zip.
    pack.name = Md5OfFile(folder.Path() / "pack.zip") + ".zip";
    return pack;
  }
};

// Answers a Range request as a good server does.
Reply Serve(const Bytes& bytes, const ScriptedServer::Request& request) {
  const std::string range = request.Header("Range");
  // For "bytes=1000-" the prefix is cut off and stoul stops at the dash, which gives 1000. Without
  // the header the reply begins at 0.
  const size_t from = range.empty() ? 0 : std::stoul(range.substr(std::string("bytes=").size()));
  // A client that already has the whole file asks from its very end, and gets 416 with the size
  // instead of an empty part.
  if (from >= bytes.size() && from > 0) {
    return Reply::Of("", 416, fmt::format("Content-Range: bytes */{}\r\n", bytes.size()));
  }
  return Reply::Of(bytes.substr(from), 206,
                   fmt::format("Content-Range: bytes {}-{}/{}\r\n", from, bytes.size() - 1, bytes.size()));
}

class Downloads : public Test {
 protected:
  Downloads() {
    server.SetScript([this](const auto& request) {
      ++requests;
      return Serve(pack.bytes, request);
    });
  }

  // A record as the server would list it, with a version newer than the local one. Level 5 with
  // type 1 would get the id 51, so levels and types do not share ids. The save path follows from
  // the address, so records of the same pack also share the file on disk.
  std::shared_ptr<LevelResInfo> Record(int level = kLevel, LevelResType type = LevelResType::Recognize) {
    auto info = std::make_shared<LevelResInfo>();
    info->ResId = std::to_string(level * 10 + static_cast<int>(type));
    info->LevelId = level;
    info->ModuleName = "Levels";
    info->ResType = type;
    info->Version = "1.2";
    info->LocalVersion = "0";
    info->LevelFile = server.Address() + "packs/" + pack.name;
    info->SavePath = Catalogue().GetDownloadSavePath(info->LevelFile);
    return info;
  }

  static LevelResService& Catalogue() { return LevelResService::getInstance(); }
  std::string Module() const { return Catalogue().GetRecognizePath(kLevel); }

  // Runs a queue to its end, and returns "complete" or the message with which it quit.
  std::string Run(DownloadFileQueue& queue) {
    // The handlers are added before Start, so an end that comes during Start is not missed. Either
    // of them ends the wait.
    std::optional<std::string> outcome;
    queue.OnQueueComplete.Add([&](int) { outcome = "complete"; });
    queue.OnQueueQuit.Add([&](int, const std::string& message) { outcome = message; });
    queue.Start();
    stage.WaitUntil([&] { return outcome.has_value(); });
    return *outcome;
  }

  std::string Download(const std::shared_ptr<LevelResInfo>& info) {
    DownloadFileQueue queue;
    queue.LevelId = info->LevelId;
    auto item = std::make_shared<DownloadFileItem>(info, false);
    item->Identify = "Recognize";
    item->ActionProgress = [&](const std::string&, int, const std::string&, float fraction, int done,
                               int total) { progress.emplace_back(fraction, done, total); };
    queue.AddItem(item);
    return Run(queue);
  }

  std::string Unzip(const std::shared_ptr<LevelResInfo>& info) {
    DownloadFileQueue queue;
    queue.AddItem(std::make_shared<UnZipFileItem>(info, false, info->SavePath, Module()));
    return Run(queue);
  }

  // Leaves the disk as an earlier try would have: what had arrived lies beside the save path under
  // ".temp", where the next download looks for it.
  void PutTemporary(const std::shared_ptr<LevelResInfo>& info, const Bytes& bytes) {
    CreateFolders(fs::path(info->SavePath).parent_path());
    WriteFile(info->SavePath + ".temp", bytes);
  }

  Stage stage;
  Pack pack = Pack::Make("first");
  ScriptedServer server;
  std::atomic<int> requests = 0;
  std::vector<std::tuple<float, int, int>> progress;
};

TEST_F(Downloads, ResumeWhatAnEarlierTryLeftAndCheckTheWholeFile) {
  for (const size_t earlier : {size_t{0}, size_t{1000}}) {
    SCOPED_TRACE(earlier);
    stage.Restart();
    progress.clear();
    const auto info = Record();
    // Without the finished file of the round before, this round has to download again.
    fs::remove(info->SavePath);
    if (earlier) PutTemporary(info, pack.bytes.substr(0, earlier));

    EXPECT_EQ(Download(info), "complete");
    EXPECT_EQ(server.Requests().back().Header("Range"), fmt::format("bytes={}-", earlier));
    ASSERT_FALSE(progress.empty());
    // The total is the size of the whole file also when 1000 bytes were there already, so a
    // resumed bar does not start from nothing.
    for (const auto& [fraction, done, total] : progress)
      EXPECT_EQ(total, static_cast<int>(pack.bytes.size()));
    EXPECT_FLOAT_EQ(std::get<0>(progress.back()), 1.0f);
    EXPECT_EQ(ReadFile(info->SavePath), pack.bytes);
    EXPECT_FALSE(fs::exists(info->SavePath + ".temp"));
    EXPECT_EQ(info->DownloadStatus, DownloadStatus::DownloadComplete);
    EXPECT_EQ(info->LocalVersion, "1.2");
  }
}

// What a server may do wrong, and what that leaves for the next try.
TEST_F(Downloads, EveryKindOfBadReplyEndsWithItsTextAndTheNextTryGoesOn) {
  const std::string networkError = "下载失败，网络异常，请重试!";
  struct Case {
    const char* name;
    size_t earlier;  // Bytes that an earlier try left in the temporary file.
    std::function<Reply(const Pack&, const ScriptedServer::Request&)> reply;
    std::string outcome;
  } cases[] = {
      {"an error page", 1000,
       [](const Pack&, const auto&) { return Reply::Of("<html>Not found</html>", 404); }, networkError},
      {"a cut connection", 0, [](const Pack& p, const auto& r) { return Serve(p.bytes, r).CutShort(9000); },
       networkError},
      {"the whole file, whatever was asked", 1000,
       [](const Pack& p, const auto&) { return Reply::Of(p.bytes); }, "complete"},
      {"nothing left to send", 0, [](const Pack& p, const auto& r) { return Serve(p.bytes, r); }, "complete"},
      {"another file", 0, [](const Pack&, const auto& r) { return Serve(Pack::Make("other").bytes, r); },
       "文件完整性效验失败，认一认资源_5"},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.name);
    stage.Restart();
    const auto info = Record();
    info->ResType = LevelResType::Recognize;
    fs::remove(info->SavePath);
    // Here the temporary file already holds the whole pack. The request then starts at its end,
    // Serve answers 416, and the download must take that as finished.
    const bool whole = std::string_view(one.name) == "nothing left to send";
    // The filler is not part of the pack. When the server sends the whole file, the filler has to
    // be thrown away, or the MD5 would not match.
    const Bytes earlier = whole ? pack.bytes : std::string(one.earlier, 'x');
    if (!earlier.empty()) PutTemporary(info, earlier);
    server.SetScript([&](const auto& request) { return one.reply(pack, request); });

    const std::string outcome = Download(info);
    EXPECT_THAT(outcome, HasSubstr(one.outcome));
    if (outcome == networkError) {
      // An error page never reaches the file; what did arrive stays for a resume.
      const Bytes kept = ReadFile(info->SavePath + ".temp");
      // After the error page the temporary file must be untouched. After the cut it holds some
      // beginning of the pack, how much depending on what arrived.
      EXPECT_TRUE(one.earlier ? kept == earlier : pack.bytes.starts_with(kept));
      EXPECT_EQ(info->DownloadStatus, DownloadStatus::Downloading);
    }

    server.SetScript([this](const auto& request) { return Serve(pack.bytes, request); });
    // A resume behind the filler would give a file with a wrong beginning, so the next try starts
    // from nothing.
    fs::remove(info->SavePath + ".temp");
    EXPECT_EQ(Download(info), "complete");
    EXPECT_EQ(ReadFile(info->SavePath), pack.bytes);
  }
}

TEST_F(Downloads, AStallStartsTheTransferAgainFromWhereItStopped) {
  // A step waits no longer than this for the network, so the stalled transfer does not hold up the
  // steps that bring the watchdog round.
  stage.networkPatience = std::chrono::milliseconds(50);
  int stalls = 0;
  Messenger<std::string, int>::AddListener(MsgConst::ReloadDownload, &stage.log, "count",
                                           [&](const std::string& module, int id) {
                                             EXPECT_EQ(module, "Levels");
                                             EXPECT_EQ(id, kLevel);
                                             ++stalls;
                                           });
  server.SetScript([this](const auto& request) {
    // The first request holds back its last 5000 bytes, and the second is answered in full.
    return ++requests == 1 ? Serve(pack.bytes, request).StallingBeforeLast(5000) : Serve(pack.bytes, request);
  });
  const auto info = Record();
  const double start = Time::Seconds();

  EXPECT_EQ(Download(info), "complete");
  EXPECT_EQ(stalls, 1);
  // The first watch sees bytes arrive, and the second sees none.
  EXPECT_NEAR(Time::Seconds() - start, 6, 0.5);
  const auto asked = server.Requests();
  ASSERT_EQ(asked.size(), 2u);
  // The new request begins where the bytes stopped, so nothing that arrived is asked for again.
  EXPECT_EQ(asked[1].Header("Range"), fmt::format("bytes={}-", pack.bytes.size() - 5000));
  EXPECT_EQ(ReadFile(info->SavePath), pack.bytes);
}

TEST_F(Downloads, AFullDiskSaysSoAndCannotBeSkipped) {
  const auto info = Record();
  CreateFolders(fs::path(info->SavePath).parent_path());
  // On Linux every write to /dev/full fails for want of space, so the link makes a full disk
  // without filling one.
  fs::create_symlink("/dev/full", info->SavePath + ".temp");
  EXPECT_EQ(Download(info), "下载失败，手机存储空间不足，请先释放存储空间！");
  EXPECT_FALSE(fs::exists(info->SavePath));
}

TEST_F(Downloads, AFinishedFileThatCannotTakeItsPlaceEndsTheTransferWithAnError) {
  const auto info = Record();
  CreateFolders(info->SavePath + "/in-the-way");  // A folder that is not empty cannot be replaced by a file.
  const std::string outcome = Download(info);
  EXPECT_THAT(outcome, StartsWith("下载失败，"));
  EXPECT_THAT(outcome, HasSubstr("Cannot Rename"));
  EXPECT_EQ(ReadFile(info->SavePath + ".temp"), pack.bytes);  // Kept whole for the next try.
  EXPECT_NE(info->DownloadStatus, DownloadStatus::DownloadComplete);
}

TEST_F(Downloads, ASecondRequesterOfTheSameFileSharesTheTransfer) {
  const auto info = Record();
  std::vector<std::string> outcomes;
  DownloadFileQueue first, second;
  // Both queues hold an item for the same record, and both start before the stage takes a step, so
  // the second finds the first one's transfer under way.
  for (DownloadFileQueue* queue : {&first, &second}) {
    auto item = std::make_shared<DownloadFileItem>(info, false);
    item->Identify = "Recognize";
    queue->AddItem(item);
    queue->OnQueueComplete.Add([&](int) { outcomes.push_back("complete"); });
    queue->OnQueueQuit.Add([&](int, const std::string& message) { outcomes.push_back(message); });
  }
  first.Start();
  second.Start();
  stage.WaitUntil([&] { return outcomes.size() == 2; });
  EXPECT_THAT(outcomes, Each(Eq("complete")));
  // Two completions from one request show that the second queue joined the transfer.
  EXPECT_EQ(server.Requests().size(), 1u);
}

// Whoever drops a queue in the middle of its transfer ends the transfer with it: nothing is left in the
// manager for the same file to be joined to, and a requester that had joined it goes on with one of its own
// at once.
TEST_F(Downloads, AnItemThatGoesLetsGoOfTheTransferThatItLeads) {
  // A step waits only briefly for the stalled transfer, and then as long as ever for the one that follows.
  const auto patience = std::exchange(stage.networkPatience, std::chrono::milliseconds(50));
  server.SetScript([this](const auto& request) {
    return ++requests == 1 ? Serve(pack.bytes, request).StallingBeforeLast(5000) : Serve(pack.bytes, request);
  });
  const auto info = Record();
  // Held by a pointer so that it can be destroyed in the middle of its transfer.
  auto dropped = std::make_unique<DownloadFileQueue>();
  DownloadFileQueue joined;
  for (DownloadFileQueue* queue : {dropped.get(), &joined}) {
    auto item = std::make_shared<DownloadFileItem>(info, false);
    item->Identify = "Recognize";
    queue->AddItem(item);
  }
  std::optional<std::string> outcome;
  joined.OnQueueComplete.Add([&](int) { outcome = "complete"; });
  joined.OnQueueQuit.Add([&](int, const std::string& message) { outcome = message; });
  // The order matters: the queue that starts first leads the transfer, and the other joins it.
  dropped->Start();
  joined.Start();
  const std::string temporary = info->SavePath + ".temp";
  // Waits until all but the withheld bytes are on the disk, so that the offset of the second
  // request is known exactly.
  stage.WaitUntil(
      [&] { return fs::exists(temporary) && fs::file_size(temporary) == pack.bytes.size() - 5000; });

  dropped.reset();
  // Checked before the next step, since the joined queue may then have begun a transfer of its own
  // for the same address.
  ASSERT_FALSE(DownlaodFile::Instance().HandlerOf(info->LevelFile));
  stage.networkPatience = patience;
  // Well before the watchdog would see the stall.
  stage.WaitUntil([&] { return outcome.has_value(); }, 1);
  EXPECT_EQ(*outcome, "complete");
  const auto asked = server.Requests();
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[1].Header("Range"), fmt::format("bytes={}-", pack.bytes.size() - 5000));
  EXPECT_FALSE(DownlaodFile::Instance().HandlerOf(info->LevelFile));
}

TEST_F(Downloads, AQueueReportsInOrderAndNothingAfterItHasEnded) {
  std::vector<std::string> reports;
  const auto Track = [&](DownloadFileQueue& queue) {
    queue.OnUpdateStatus.Add([&](int, QueueItemType type, QueueItemStatus status) {
      reports.push_back(
          fmt::format("{} {}", static_cast<int>(type), status == QueueItemStatus::Begin ? "begins" : "ends"));
    });
    // The message is joined on without a space, so the plain "stopped" expected below also shows
    // that the message was empty.
    queue.OnQueueStop.Add([&](int, const std::string& message) { reports.push_back("stopped" + message); });
  };

  // Already there: the end comes before the beginning.
  DownloadFileQueue done;
  Track(done);
  auto installed = Record();
  installed->DownloadStatus = DownloadStatus::DownloadComplete;
  done.AddItem(std::make_shared<DownloadFileItem>(installed, false));
  EXPECT_EQ(Run(done), "complete");
  EXPECT_THAT(reports, ElementsAre("0 ends", "0 begins"));

  auto nowhere = Record();
  // Without an address there is nothing to ask a server for, so the queue has to quit with a
  // message of its own.
  nowhere->LevelFile.clear();
  DownloadFileQueue empty;
  empty.AddItem(std::make_shared<DownloadFileItem>(nowhere, false));
  EXPECT_EQ(Run(empty), "下载地址为空");

  // A stop keeps what has arrived, and the next download resumes it.
  reports.clear();
  stage.networkPatience = std::chrono::milliseconds(50);
  server.SetScript(
      [this](const auto& request) { return Serve(pack.bytes, request).StallingBeforeLast(5000); });
  const auto info = Record();
  DownloadFileQueue stopped;
  Track(stopped);
  stopped.AddItem(std::make_shared<DownloadFileItem>(info, false));
  stopped.Start();
  stage.WaitUntil(
      [&] { return fs::exists(info->SavePath + ".temp") && fs::file_size(info->SavePath + ".temp") > 0; });
  // Time for the rest to arrive up to the stall, since the size checked below is the full amount
  // before it.
  stage.Wait(1);
  stopped.Stop();
  // Long enough for a watchdog that was still running to report the stall, which would add to the
  // reports.
  stage.Wait(4);
  EXPECT_THAT(reports, ElementsAre("0 begins", "stopped"));
  EXPECT_EQ(fs::file_size(info->SavePath + ".temp"), pack.bytes.size() - 5000);

  server.SetScript([this](const auto& request) { return Serve(pack.bytes, request); });
  EXPECT_EQ(Download(info), "complete");
  EXPECT_EQ(server.Requests().back().Header("Range"), fmt::format("bytes={}-", pack.bytes.size() - 5000));
}

// The app may end in any phase; what it saved then is all that the next start knows.
TEST_F(Downloads, AnEndInEachPhaseLeavesWhatTheNextStartFinishes) {
  stage.networkPatience = std::chrono::milliseconds(50);
  // Returns the catalogue's own record and not the copy made here, because SaveConfig writes what
  // the catalogue holds.
  const auto Listed = [&] {
    LevelResInfo listed = *Record();
    Catalogue().UpdateList({listed});
    return Catalogue().GetResInfo(kLevel, LevelResType::Recognize);
  };
  // The two items of a real installation in their order, each saving the catalogue when it asks
  // for that. The unpacking relies on the zip that the download has put at the save path.
  const auto Queue = [&](const std::shared_ptr<LevelResInfo>& info, DownloadFileQueue& queue) {
    info->SavePath = Catalogue().GetDownloadSavePath(info->LevelFile);
    auto download = std::make_shared<DownloadFileItem>(info, false);
    download->ActionSaveConfig = [] { Catalogue().SaveConfig(); };
    queue.AddItem(download);
    auto unzip = std::make_shared<UnZipFileItem>(info, false, info->SavePath, Module());
    unzip->ActionSaveConfig = [] { Catalogue().SaveConfig(); };
    queue.AddItem(unzip);
  };
  // Looks the record up again, since after a restart only what was read back from the disk counts.
  const auto Finish = [&] {
    DownloadFileQueue queue;
    Queue(Catalogue().GetResInfo(kLevel, LevelResType::Recognize), queue);
    EXPECT_EQ(Run(queue), "complete");
    EXPECT_TRUE(fs::exists(Module() + "Scenes/first.json"));
  };

  // In the middle of the transfer.
  server.SetScript(
      [this](const auto& request) { return Serve(pack.bytes, request).StallingBeforeLast(5000); });
  {
    DownloadFileQueue queue;
    Queue(Listed(), queue);
    queue.Start();
    stage.WaitUntil(
        [&] { return fs::exists(Catalogue().GetDownloadSavePath(Record()->LevelFile) + ".temp"); });
    stage.Wait(1);
    stage.Restart();
  }
  server.SetScript([this](const auto& request) { return Serve(pack.bytes, request); });
  Finish();
  EXPECT_EQ(server.Requests().back().Header("Range"), fmt::format("bytes={}-", pack.bytes.size() - 5000));

  // With the zip checked and half unpacked.
  fs::remove_all(Module());
  const auto info = Catalogue().GetResInfo(kLevel, LevelResType::Recognize);
  // The record now says that the zip is there and checked but not unpacked, which is what an end
  // during unpacking leaves behind.
  info->IsUnZiped = false;
  info->DownloadStatus = DownloadStatus::DownloadComplete;
  Catalogue().SaveConfig();
  WriteFile(info->SavePath, pack.bytes);
  const std::string module = Module();
  // Unpacking goes into a folder beside the module with ".new" in its name. The module's path ends
  // with a slash, which has to go before that can be appended.
  const fs::path half = module.substr(0, module.size() - 1) + ".new/Scenes/half.json";
  CreateFolders(half.parent_path());
  WriteFile(half, "");
  stage.Restart();
  const size_t asked = server.Requests().size();
  Finish();
  // The saved zip is enough to finish, so the server is not asked again.
  EXPECT_EQ(server.Requests().size(), asked);
  // What the broken unpacking left must not get into the module.
  EXPECT_FALSE(fs::exists(Module() + "Scenes/half.json"));
}

// The app may end at any moment after the queue has moved on, so what it moved on from is on the disk:
// the checked zip as the unpacking begins, and the module as the queue completes, when the zip is gone.
TEST_F(Downloads, WhatTheQueueReportsIsAlreadySaved) {
  LevelResInfo listed = *Record();
  Catalogue().UpdateList({listed});
  const auto info = Catalogue().GetResInfo(kLevel, LevelResType::Recognize);
  info->SavePath = Catalogue().GetDownloadSavePath(info->LevelFile);
  // Reads the list from its file and not from the catalogue in memory, which would show a state
  // that nobody had saved yet. A level that is not in the file gives an empty record.
  const auto Saved = [] {
    const auto list =
        StoreFile::ReadList<LevelResInfo>(Catalogue().GetConfigPath() + Catalogue().GetConfigName());
    const auto found = std::ranges::find(list.value(), kLevel, &LevelResInfo::LevelId);
    return found == list->end() ? LevelResInfo() : *found;
  };
  DownloadFileQueue queue;
  for (const auto& item : std::initializer_list<std::shared_ptr<IDownloadFileItem>>{
           std::make_shared<DownloadFileItem>(info, false),
           std::make_shared<UnZipFileItem>(info, false, info->SavePath, Module())}) {
    item->ActionSaveConfig = [] { Catalogue().SaveConfig(); };
    queue.AddItem(item);
  }
  std::optional<LevelResInfo> asUnpackingBegan, asCompleted;
  queue.OnUpdateStatus.Add([&](int, QueueItemType type, QueueItemStatus status) {
    // Read inside the handler, at the very moment of the report. A look after the run would also
    // find what was saved later.
    if (type == QueueItemType::UnZip && status == QueueItemStatus::Begin) asUnpackingBegan = Saved();
  });
  queue.OnQueueComplete.Add([&](int) {
    EXPECT_FALSE(fs::exists(info->SavePath));
    asCompleted = Saved();
  });
  EXPECT_EQ(Run(queue), "complete");
  ASSERT_TRUE(asUnpackingBegan && asCompleted);
  EXPECT_EQ(asUnpackingBegan->DownloadStatus, DownloadStatus::DownloadComplete);
  EXPECT_FALSE(asUnpackingBegan->IsUnZiped);
  EXPECT_EQ(asCompleted->DownloadStatus, DownloadStatus::DownloadComplete);
  EXPECT_TRUE(asCompleted->IsUnZiped);
  EXPECT_EQ(asCompleted->LocalVersion, "1.2");
}

TEST_F(Downloads, UnpackingKeepsAPlayableModuleWhateverHappens) {
  const auto info = Record();
  const auto Downloaded = [&] {
    // Called for the folder that it makes. The temporary file itself goes again in the next line.
    PutTemporary(info, "");
    fs::remove_all(info->SavePath + ".temp");
    WriteFile(info->SavePath, pack.bytes);
    info->DownloadStatus = DownloadStatus::DownloadComplete;
  };
  const fs::path folder = Module();
  const fs::path oldFile = folder / "Scenes/old.json";
  const fs::path newFile = folder / "Scenes/first.json";

  Downloaded();
  EXPECT_EQ(Unzip(info), "complete");
  EXPECT_TRUE(fs::exists(newFile));
  EXPECT_FALSE(fs::exists(info->SavePath));
  EXPECT_TRUE(info->IsUnZiped);
  EXPECT_EQ(info->LocalVersion, "1.2");
  EXPECT_EQ(Unzip(info), "complete");  // Nothing to do.

  // A new version whose zip is not there yet keeps the old one.
  WriteFile(oldFile, "old");
  // The record now asks for an update whose zip has not come. That must count as nothing to do,
  // and not as a reason to clear the module away.
  info->UpdateLevel = true;
  info->DownloadStatus = DownloadStatus::WaitDownload;
  EXPECT_EQ(Unzip(info), "complete");
  EXPECT_TRUE(fs::exists(oldFile));

  // Once it is there and whole, it takes the old one's place, also after a swap that was cut off.
  Downloaded();
  // Puts the module where a swap leaves it between its two renames: the old one is set aside as
  // ".old" and the new one is not there yet.
  fs::rename(folder.string().substr(0, folder.string().size() - 1),
             folder.string().substr(0, folder.string().size() - 1) + ".old");
  EXPECT_EQ(Unzip(info), "complete");
  EXPECT_FALSE(fs::exists(oldFile));
  EXPECT_TRUE(fs::exists(newFile));
  EXPECT_FALSE(info->UpdateLevel);

  // Without its zip, a pack that was never unpacked goes back to waiting for its download.
  fs::remove_all(folder);
  info->IsUnZiped = false;
  // Without the change of status the record would go on claiming a zip that is not there, and the
  // pack would not be fetched again.
  EXPECT_EQ(Unzip(info), "未找到关卡数据包，点击后重新下载");
  EXPECT_EQ(info->DownloadStatus, DownloadStatus::WaitDownload);

  // A damaged zip is reported, and the next download replaces it.
  WriteFile(info->SavePath, "not a zip");
  info->DownloadStatus = DownloadStatus::DownloadComplete;
  EXPECT_THAT(Unzip(info), StartsWith("关卡数据包解压失败，点击重新下载,错误信息:"));
  EXPECT_EQ(info->DownloadStatus, DownloadStatus::WaitDownload);
}

// Two queues that ask for the same pack at once: the second waits for the first one's unpack and reports
// its outcome, whether the module came whole or the zip was damaged.
TEST_F(Downloads, ASecondUnpackOfThePackWaitsForTheFirstAndSharesItsOutcome) {
  // Only the beginning of the message, as the error that follows depends on the zip reader.
  const std::string damaged = "关卡数据包解压失败，点击重新下载";
  for (const bool whole : {true, false}) {
    const auto info = Record();
    fs::remove_all(Module());
    info->IsUnZiped = false;
    info->DownloadStatus = DownloadStatus::DownloadComplete;
    CreateFolders(fs::path(info->SavePath).parent_path());
    WriteFile(info->SavePath, whole ? pack.bytes : "not a zip");
    // The log goes on through both rounds, so the unpackings of this round are the difference.
    const int unpacks = stage.log.Count("Unzip ");
    std::vector<std::string> outcomes;
    DownloadFileQueue first, second;
    for (DownloadFileQueue* queue : {&first, &second}) {
      queue->AddItem(std::make_shared<UnZipFileItem>(info, false, info->SavePath, Module()));
      queue->OnQueueComplete.Add([&](int) { outcomes.emplace_back("complete"); });
      queue->OnQueueQuit.Add([&](int, const std::string& message) { outcomes.push_back(message); });
      queue->Start();
    }
    stage.WaitUntil([&] { return outcomes.size() == 2; });
    EXPECT_EQ(stage.log.Count("Unzip ") - unpacks, 1);
    // The second queue must give the same text as the first, also when that is an error, though it
    // unpacked nothing itself.
    EXPECT_EQ(outcomes[0], outcomes[1]);
    EXPECT_EQ(outcomes[0].starts_with(damaged), !whole) << outcomes[0];
    EXPECT_EQ(info->IsUnZiped, whole);
    EXPECT_EQ(fs::exists(fs::path(Module()) / "Scenes/first.json"), whole);
  }
}

class Background : public Downloads {
 protected:
  // The catalogue lists the three packs that are fetched in the background, and the lesson, which is not.
  void List(std::initializer_list<int> levels) {
    std::vector<LevelResInfo> listed;
    for (const int level : levels) {
      for (const auto type :
           {LevelResType::Recognize, LevelResType::Draw, LevelResType::Game, LevelResType::Learn}) {
        // Every record points to the same pack at the same address, so one script serves them all.
        listed.push_back(*Record(level, type));
      }
    }
    Catalogue().UpdateList(listed);
  }

  static auto& Service() { return BackgroundDownload::getInstance(); }
};

TEST_F(Background, FetchesTheLevelsInTurnAndLeavesTheLessonAlone) {
  List({5, 6, 7});
  // Level 6 is added twice but must take one place in the queue. The count of three includes the
  // level that is already being fetched.
  for (const int level : {5, 6, 7, 6}) Service().AddItem(level);
  EXPECT_EQ(Service().QueueCount(), 3u);
  stage.WaitUntil([] { return !Service().IsDownloading; });

  for (const int level : {5, 6, 7}) {
    for (const auto type : {LevelResType::Recognize, LevelResType::Draw, LevelResType::Game}) {
      EXPECT_TRUE(Catalogue().GetResInfo(level, type)->IsUnZiped) << level;
    }
    // The lesson was listed with the others, so its unchanged status shows that the service passed
    // it over.
    EXPECT_EQ(Catalogue().GetResInfo(level, LevelResType::Learn)->DownloadStatus,
              DownloadStatus::WaitDownload);
  }
  EXPECT_TRUE(fs::exists(Catalogue().GetGamePath(6) + "Scenes/first.json"));
  EXPECT_EQ(stage.log.Count("OnQueueComplete levelId="), 3);

  // What is there already is not fetched again, and a pack that waits only to be unpacked is unpacked.
  stage.Restart();
  Service().AddItem(5);
  EXPECT_EQ(stage.log.Count("没有下载项"), 1);
  const auto game = Catalogue().GetResInfo(6, LevelResType::Game);
  // The record still counts as downloaded, and the next line puts its zip back, so unpacking is
  // all that is left to do.
  game->IsUnZiped = false;
  WriteFile(game->SavePath, pack.bytes);
  const int asked = static_cast<int>(server.Requests().size());
  Service().AddItem(6);
  stage.WaitUntil([] { return !Service().IsDownloading; });
  EXPECT_TRUE(game->IsUnZiped);
  // The same number of requests as before shows that the zip on the disk was used.
  EXPECT_EQ(static_cast<int>(server.Requests().size()), asked);
}

TEST_F(Background, AFailedLevelMakesWayForTheNext) {
  List({5, 6});
  server.SetScript([this](const auto& request) {
    if (request.target.find("levelfive") != std::string::npos) return Reply::Of("", 500);
    return Serve(pack.bytes, request);
  });
  for (const auto type : {LevelResType::Recognize, LevelResType::Draw, LevelResType::Game}) {
    // The three records of level 5 get an address that the script answers with 500. This has to
    // happen before the level is added, as its download may begin at once.
    Catalogue().GetResInfo(5, type)->LevelFile = server.Address() + "levelfive/" + pack.name;
  }
  Service().AddItem(5);
  Service().AddItem(6);
  stage.WaitUntil([] { return !Service().IsDownloading; });
  // One line for three bad packs: the level's queue quits at the first failure and does not try
  // the other two.
  EXPECT_EQ(stage.log.Count("OnQueueQuit msg=下载失败，网络异常，请重试!,levelId=5"), 1);
  EXPECT_TRUE(Catalogue().GetResInfo(6, LevelResType::Game)->IsUnZiped);
  // The failed level must leave the queue as well, or it would stand in the way of later ones.
  EXPECT_EQ(Service().QueueCount(), 0u);
}

}  // namespace
}  // namespace starpath
