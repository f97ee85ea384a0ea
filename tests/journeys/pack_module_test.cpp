/*
 * Takes a downloadable module through its whole life on one device. A small pack for one level is
 * baked and its bytes are served by a scripted server; a download queue then fetches and unpacks
 * it into the place the catalogue names. The app is restarted before the module is played, so only
 * the saved state can lead to it. The module's script reports back over the text messenger, and
 * leaving it ends on a bare map scene.
 */
#include "content/bakery.h"
#include "core/events/messenger.h"
#include "engine/base/files.h"
#include "engine/scene/scenes.h"
#include "menu/router/english_helper.h"
#include "startup/catalogue/level_res_service.h"
#include "startup/downloads/download_file_queue.h"
#include "support/player.h"
#include "support/scripted_server.h"

namespace starpath {
namespace {

using Reply = ScriptedServer::Reply;

// The pack baked below writes its level as a literal 5, so the two must change together.
constexpr int kLevel = 5;

// A recognising module of level 5 whose script greets the child by the word that its scene gives it.
void BakeModule(Bakery& bakery) {
  // The word is not in the script: it comes from the scene's valueParams, so hearing "hello ant"
  // shows that the scene's values reached the script as well as that it ran.
  bakery.Add("scripts/hello.lua", R"(
local Hello = class("Hello", LevelScript)
function Hello:OnStart() TextMessenger.Broadcast("note", "hello " .. self.values.word) end)");
  bakery.Bake(R"(
local pack, scene = require 'lib.pack', require 'lib.scene'
local object, c = scene.object, scene.components
pack.define({ level = { id = 5 }, module = 'Recognize', scripts = { 'hello' } }, function()
  scene.define('RecognizeScene_1', {
    scene.camera(),
    object 'greeter' { c.ScriptHostBehaviour { scriptName = 'Hello', valueParams = { { name = 'word', value = 'ant' } } } },
  })
end))");
}

class PackModule : public ::testing::Test, public Referable {
 protected:
  // The pack is baked and read before the stage exists, which is why stage and player are optional
  // members filled in here.
  PackModule() {
    BakeModule(bakery);
    zip = ReadFile(bakery.PackFile(kLevel, "ren"));
    stage.emplace();
    player.emplace(*stage);
    // Serves the archive from the offset asked for. For "bytes=100-", substr(6) leaves "100-" and
    // stoul stops at the dash, giving 100; with no Range header the whole archive goes out, still
    // as a 206. The min keeps substr from throwing when the offset lies beyond the end.
    server.SetScript([this](const ScriptedServer::Request& request) {
      const std::string range = request.Header("Range");
      const size_t from = range.empty() ? 0 : std::stoul(range.substr(6));
      return Reply::Of(zip.substr(std::min(from, zip.size())), 206,
                       fmt::format("Content-Range: bytes {}-{}/{}\r\n", from, zip.size() - 1, zip.size()));
    });
    Messenger<std::string>::AddListener("note", this, "note",
                                        [this](const std::string& word) { notes.push_back(word); });
    // The map, which the module goes back to.
    stage->AddAsset("Scenes/Main.json", R"({"objects": [{"name": "Main Camera", "position": [0, 0, -10],
                                         "components": [{"class": "Camera"}]}]})");
  }

  Bakery bakery;
  Bytes zip;
  // Declared after zip, so it is destroyed before the bytes that its script reads.
  ScriptedServer server;
  std::optional<Stage> stage;
  std::optional<Player> player;
  std::vector<std::string> notes;
};

TEST_F(PackModule, IsDownloadedCheckedUnpackedPlayedBehindItsIntroAndLeft) {
  LevelResService& catalogue = LevelResService::getInstance();
  LevelResInfo listed;
  listed.ResId = "52";
  listed.LevelId = kLevel;
  listed.ResType = LevelResType::Recognize;
  listed.Version = "1.0";
  listed.LevelFile = server.Address() + "packs/" + bakery.PackFile(kLevel, "ren").filename().string();
  catalogue.UpdateList({listed});
  const auto info = catalogue.GetResInfo(kLevel, LevelResType::Recognize);
  // Both queue items share this info: the download writes to SavePath, and the unzip item reads
  // its archive from there.
  info->SavePath = catalogue.GetDownloadSavePath(info->LevelFile);

  // As the level popup does it.
  DownloadFileQueue queue;
  auto download = std::make_shared<DownloadFileItem>(info, false);
  download->Identify = "Recognize";
  download->ActionSaveConfig = [&] { catalogue.SaveConfig(); };
  queue.AddItem(download);
  auto unzip =
      std::make_shared<UnZipFileItem>(info, false, info->SavePath, catalogue.GetRecognizePath(kLevel));
  unzip->ActionSaveConfig = [&] { catalogue.SaveConfig(); };
  // Has to follow the download, whose file it unpacks.
  queue.AddItem(unzip);
  bool complete = false;
  queue.OnQueueComplete.Add([&](int) { complete = true; });
  queue.Start();
  stage->WaitUntil([&] { return complete; });
  EXPECT_TRUE(fs::exists(catalogue.GetRecognizeDllFilePath(kLevel)));
  // The archive is gone once its contents are unpacked.
  EXPECT_FALSE(fs::exists(info->SavePath));

  stage->Restart();  // What was saved is what counts.
  EXPECT_TRUE(LevelResService::getInstance().GetResInfo(kLevel, LevelResType::Recognize)->IsUnZiped);
  // Set before the load, which takes no level as an argument.
  EnglishHelper::LevelId = kLevel;
  EnglishHelper::LoadRecognizeScene();
  stage->WaitUntil([&] { return Scenes::ActiveName() == "Loading"; }, 5);
  stage->Shot("pack-module-intro");
  player->WaitForScene("RecognizeScene_1");
  stage->WaitUntil([&] { return !notes.empty(); }, 5);
  // The whole list is compared, so a greeting given twice by now would fail too.
  EXPECT_EQ(notes, std::vector<std::string>{"hello ant"});

  player->Tap("btnGameBack");
  player->Tap("btnConfirm");
  player->WaitForScene("Main");
}

}  // namespace
}  // namespace starpath
