/*
 * Times a pack on its way into the app, in two tests. The first fetches, checks and unpacks fifty
 * mebibytes through the download queue and sets that against curl, md5sum and unzip working on the
 * same server's bytes. The second unpacks a small baked module before its clock starts and times
 * only the load pipeline, until the module's scene is the active one. Both step a Stage by hand
 * and pass their figures to Report, where a row with a budget can fail the benchmark.
 */
#include <chrono>
#include <cstdlib>
#include <thread>

#include "content/bakery.h"
#include "engine/assets/zip.h"
#include "engine/base/crypto.h"
#include "engine/base/random.h"
#include "engine/base/temp_folder.h"
#include "engine/jobs/jobs.h"
#include "engine/scene/scenes.h"
#include "measure.h"
#include "menu/router/english_helper.h"
#include "startup/catalogue/level_res_service.h"
#include "startup/downloads/download_file_queue.h"
#include "startup/loading/loading_manager.h"
#include "startup/loading/loading_type.h"
#include "startup/loading/pipeline/load_hot_patch.h"
#include "support/scripted_server.h"
#include "support/stage.h"

namespace starpath::bench {
namespace {

using Reply = ScriptedServer::Reply;

constexpr int kMegabytes = 50;
constexpr int kLevel = 5;

// Pictures and sounds are already compressed, so most of a pack barely shrinks.
fs::path MakePack(const fs::path& folder) {
  std::vector<ZipEntry> entries;
  for (int i = 0; i < kMegabytes; ++i) {
    Bytes content(1 << 20, '\0');
    // Random bytes do not shrink, so the archive is about as large as its contents and some fifty
    // megabytes travel.
    for (char& byte : content) byte = static_cast<char>(Random::Int(0, 255));
    entries.push_back({fmt::format("Assets/Resources/file{}.bin", i), std::move(content)});
  }
  const fs::path made = folder / "made.zip";
  WriteZip(made, entries);
  // The digest is that of the finished archive, so the file is written under a passing name first
  // and renamed once its MD5 is known.
  const fs::path named = folder / (Md5OfFile(made) + ".zip");
  fs::rename(made, named);
  return named;
}

// Sends everything from the offset where the range starts, whatever end it names. For
// "bytes=1048576-" the first six characters are dropped, stoul stops at the dash, and the answer
// is a 206 from byte 1048576 on; without the header it is a 200 with the whole.
Reply Serve(const Bytes& bytes, const ScriptedServer::Request& request) {
  const std::string range = request.Header("Range");
  const size_t from = range.empty() ? 0 : std::stoul(range.substr(6));
  return Reply::Of(
      bytes.substr(from), from ? 206 : 200,
      from ? fmt::format("Content-Range: bytes {}-{}/{}\r\n", from, bytes.size() - 1, bytes.size()) : "");
}

// A tool that fails throws, so that the app is not compared with a yardstick cut short.
void Shell(const std::string& command) {
  if (std::system(command.c_str()) != 0) throw std::runtime_error("Failed: " + command);
}

TEST(Download, FetchingCheckingAndUnpackingKeepUpWithTheToolsAndHoldNoFrame) {
  const TempFolder folder;
  const fs::path zip = MakePack(folder.Path());
  const Bytes bytes = ReadFile(zip);
  const Reply whole = Reply::Of(bytes);
  // curl is given no range to ask for and goes through Serve; a range from the first byte gets the
  // reply made beforehand.
  ScriptedServer server([&](const auto& request) {
    return request.Header("Range").ends_with("=0-") ? whole : Serve(bytes, request);
  });
  const std::string url = server.Address() + "packs/" + zip.filename().string();

  const fs::path tools = folder.Path() / "tools";
  CreateFolders(tools);
  const double yardstick = MillisecondsOf([&] {
    Shell(
        fmt::format("curl -s -o '{0}/p.zip' '{1}' && md5sum '{0}/p.zip' >/dev/null && unzip -q -o "
                    "'{0}/p.zip' -d '{0}/out'",
                    tools.string(), url));
  });

  Stage stage;
  LevelResService& catalogue = LevelResService::getInstance();
  auto info = std::make_shared<LevelResInfo>();
  info->LevelId = kLevel;
  info->ModuleName = "Levels";
  info->ResType = LevelResType::Game;
  info->Version = "1.0";
  info->LevelFile = url;
  info->SavePath = catalogue.GetDownloadSavePath(url);
  DownloadFileQueue queue;
  // The order counts: the second item unpacks the file that the first one saves at SavePath.
  queue.AddItem(std::make_shared<DownloadFileItem>(info, false));
  queue.AddItem(std::make_shared<UnZipFileItem>(info, false, info->SavePath, catalogue.GetGamePath(kLevel)));
  bool ended = false;
  queue.OnQueueComplete.Add([&](int) { ended = true; });
  // Only completion sets `ended`, so a queue that gives up throws its reason here.
  queue.OnQueueQuit.Add([&](int, const std::string& why) { throw std::runtime_error(why); });

  // Steps at the pace of the display, as the app takes them.
  std::vector<double> frames;
  const double ours = MillisecondsOf([&] {
    queue.Start();
    auto next = std::chrono::steady_clock::now();
    while (!ended) {
      // Counted from the last due time and not from now, so a step that overruns shortens the
      // sleeps after it; sleeping until a time already past returns at once.
      next += std::chrono::microseconds(1'000'000 / Time::kStepsPerSecond);
      frames.push_back(MillisecondsOf([&] { stage.TheEngine().Step(); }));
      std::this_thread::sleep_until(next);
    }
  });
  ASSERT_TRUE(fs::exists(catalogue.GetGamePath(kLevel) + "Assets/Resources/file0.bin"));
  Report("50 MB with curl, md5sum and unzip", yardstick, "ms");
  Report("50 MB fetched, checked and unpacked by the app", ours, "ms");
  Report("the app against the tools", ours / yardstick, "x", 1.5);
  // The maximum and not a percentile: a single step above 16 ms fails the benchmark.
  Report("the longest frame meanwhile", *std::ranges::max_element(frames), "ms", 16);
}

// A module's own scene, script, pictures and skeletons.
TEST(Download, AModuleLoadsQuickly) {
  Bakery bakery;
  bakery.Add("scripts/hello.lua", "local Hello = class('Hello', LevelScript)");
  bakery.Bake(R"(
local pack, scene, picture = require 'lib.pack', require 'lib.scene', require 'lib.picture'
local object, c = scene.object, scene.components
pack.define({ level = { id = 5 }, module = 'Game', scripts = { 'hello' } }, function()
  local objects = { scene.camera() }
  for i = 1, 20 do
    objects[#objects + 1] = object('animal' .. i) {
      c.SpriteRenderer { sprite = picture.noto('Sprites/animal' .. i, 'cat', 300) },
      c.ScriptHostBehaviour { scriptName = 'Hello' },
    }
  end
  scene.define('GameScene_1', objects)
end))");
  const fs::path pack = bakery.PackFile(kLevel, "game");
  Stage stage;
  const LevelResService& catalogue = LevelResService::getInstance();
  ZipReader(pack).ExtractTo(catalogue.GetGamePath(kLevel));

  EnglishHelper::LevelId = kLevel;
  auto load = std::make_unique<LoadHotPatch>();
  load->ModuleName = "Levels";
  load->LevelId = kLevel;
  load->AssemblyPath = catalogue.GetDllFilePath(kLevel);
  load->AssetPath = catalogue.GetAssetBundlePath(kLevel) + "levelresources";
  load->ScenePath = catalogue.GetAssetBundlePath(kLevel) + "GameScene_1";
  load->SceneName = "GameScene_1";
  load->LoadSceneType = LoadingType::Loading1;
  // The loading manager takes `load` over here, so its fields are filled in before this.
  LoadingManager::getInstance().AddScene(std::move(load), true);

  // The time that the steps take, with their work on other threads; the presentation's pauses cost
  // only idle steps.
  double busy = 0;
  const auto start = std::chrono::steady_clock::now();
  LoadingManager::getInstance().GoLoading();
  while (Scenes::ActiveName() != "GameScene_1") {
    busy += MillisecondsOf([&] {
      Jobs::WaitUntilIdle();
      stage.TheEngine().Step();
    });
    // The limit is on real time, not on `busy`, and ends the wait if the scene never comes.
    if (std::chrono::steady_clock::now() - start > std::chrono::seconds(20))
      throw std::runtime_error("No scene");
  }
  Report("a module's load pipeline", busy, "ms", 150);
}

}  // namespace
}  // namespace starpath::bench
