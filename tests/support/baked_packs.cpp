/*
 * Lets tests use the packs that the bake made, through the game's own download code. The pack
 * index gives the file for a level and type, the scripted server hands it out, and the download
 * queue fetches and unpacks it into the module's folder. ServeBakedPacks() has to come before
 * DownloadBakedPacks(), with the same server.
 */
#include "support/baked_packs.h"

#include <gtest/gtest.h>

#include "engine/base/files.h"
#include "engine/base/folders.h"
#include "engine/base/json.h"
#include "startup/downloads/download_file_queue.h"

namespace starpath {

// Takes the first entry that fits both level and type, and throws if there is none, so a missing
// bake shows up by name.
std::string BakedPackFile(int level, const std::string& indexType) {
  for (const Json& entry : Json::parse(ReadFile(Folders::Share() / "packs" / "index.json"))) {
    if (entry["level"] == level && entry["type"] == indexType) return entry["file"].get<std::string>();
  }
  throw std::runtime_error(fmt::format("The bake made no '{}' pack for level {}", indexType, level));
}

void ServeBakedPacks(ScriptedServer& server) {
  server.SetScript([](const ScriptedServer::Request& request) {
    const std::string name = request.target.substr(request.target.rfind('/') + 1);
    const Bytes zip = ReadFile(Folders::Share() / "packs" / name);
    const std::string range = request.Header("Range");
    // From "bytes=100-" this cuts "100-", and stoul() stops at the dash and gives 100. Without the
    // header the pack is sent from its start.
    const size_t from = range.empty() ? 0 : std::stoul(range.substr(6));
    return ScriptedServer::Reply::Of(
        zip.substr(std::min(from, zip.size())), 206,
        fmt::format("Content-Range: bytes {}-{}/{}\r\n", from, zip.size() - 1, zip.size()));
  });
}

void DownloadBakedPacks(Stage& stage, const ScriptedServer& server, int level,
                        const std::vector<BakedModule>& modules) {
  LevelResService& catalogue = LevelResService::getInstance();
  std::vector<LevelResInfo> listed;
  for (const BakedModule& module : modules) {
    LevelResInfo& info = listed.emplace_back();
    // Level and type number side by side: level 2 with type 1 gives "21".
    info.ResId = fmt::format("{}{}", level, static_cast<int>(module.type));
    info.LevelId = level;
    info.ResType = module.type;
    info.Version = "1.0";
    info.LevelFile = server.Address() + "packs/" + BakedPackFile(level, module.indexType);
  }
  // The list must be in the catalogue before the loop below, which works on the catalogue's own
  // entries so that the state of the download ends up there.
  catalogue.UpdateList(listed);
  DownloadFileQueue queue;
  for (const BakedModule& module : modules) {
    const auto info = catalogue.GetResInfo(level, module.type);
    info->SavePath = catalogue.GetDownloadSavePath(info->LevelFile);
    auto download = std::make_shared<DownloadFileItem>(info, false);
    download->ActionSaveConfig = [&] { catalogue.SaveConfig(); };
    queue.AddItem(download);
    // The unpacking follows its download in the queue, because it reads the file saved at
    // SavePath. The folder comes from a member function of the catalogue, called through its
    // pointer.
    auto unzip =
        std::make_shared<UnZipFileItem>(info, false, info->SavePath, (catalogue.*module.folder)(level));
    unzip->ActionSaveConfig = [&] { catalogue.SaveConfig(); };
    queue.AddItem(unzip);
  }
  bool complete = false;
  queue.OnQueueComplete.Add([&](int) { complete = true; });
  queue.Start();
  stage.WaitUntil([&] { return complete; });
  for (const BakedModule& module : modules) ASSERT_TRUE(catalogue.GetResInfo(level, module.type)->IsUnZiped);
}

void AddEmptyMap(Stage& stage) {
  stage.AddAsset("Scenes/Main.json", R"({"objects": [{"name": "Main Camera", "position": [0, 0, -10],
                                       "components": [{"class": "Camera"}]}]})");
}

}  // namespace starpath
