/*
 * Checks two duties of the catalogue of level packs: where it looks for the files of a module, and
 * when it fetches its list again. The second test plays the server with a script that counts
 * requests, sets the local and the server's stamp by hand, and reads from the count and the list
 * whether RequestResList went out.
 */
#include <gmock/gmock.h>

#include <atomic>

#include "core/app/app_const.h"
#include "core/files/path_helper.h"
#include "engine/base/files.h"
#include "net/stores/cache_time_service.h"
#include "startup/catalogue/level_res_service.h"
#include "support/scripted_server.h"
#include "support/stage.h"

namespace starpath {
namespace {

using Reply = ScriptedServer::Reply;

// Each module of a level has its folder below the level's: among the saved packs, or for the built-in level
// among the app's own files, where the bake puts the song's script.
TEST(Catalogue, FindsEachFileOfAModuleInItsFolderBelowTheLevels) {
  Stage stage;
  const LevelResService& packs = LevelResService::getInstance();
  const int builtIn = LevelResService::kBuiltInLevel;
  EXPECT_EQ(packs.GetItemPath(7), PathHelper::GetSaveDirectory() + "Levels/Level7/");
  EXPECT_EQ(packs.GetItemPath(builtIn), PathHelper::GetStreamingDirectory() + "Levels/Level1/");
  // The paths below are compared as text alone. This one must also exist, which ties the folder
  // names to what the bake writes.
  EXPECT_TRUE(fs::is_regular_file(packs.GetSingDllFilePath(builtIn)));
  for (const int level : {builtIn, 7}) {
    SCOPED_TRACE(level);
    const std::string folder = packs.GetItemPath(level);
    const std::pair<std::string, const char*> paths[] = {
        {packs.GetVideoFilePath(level, "song.mp4"), "Video/song.mp4"},
        {packs.GetWritePath(level), "Write/"},
        {packs.GetCommonPath(level), "Common/"},
        {packs.GetWriteDllFilePath(level), "Write/dll/Level.dll"},
        {packs.GetSingDllFilePath(level), "Sing/dll/Level.dll"},
        {packs.GetExamDllFilePath(level), "Exam/dll/Level.dll"},
    };
    for (const auto& [path, below] : paths) EXPECT_EQ(path, folder + below);
  }
}

// The catalogue's own refresh also fetches a list that was stored before the server's stamp was known.
TEST(Catalogue, RefreshesItsListWhenOutdatedOrUnstamped) {
  std::atomic<int> fetched = 0;
  ScriptedServer server([&](const ScriptedServer::Request& request) {
    if (!request.target.starts_with("/res/all.html")) return Reply::Of("", 404);
    // Each reply carries a new resource id, so a fetch makes the list one longer instead of
    // replacing an entry.
    return Reply::Of(fmt::format(
        R"({{"code": 0, "data": [{{"resid": "new-{}", "scene_id": 2, "type": "learn"}}]}})", ++fetched));
  });
  AppConst::ApiHost = server.Address();
  Stage stage;
  LevelResInfo stored;
  stored.ResId = "stored";
  stored.LevelId = 1;
  stored.ResType = LevelResType::Learn;
  LevelResService::getInstance().UpdateList({stored});
  const struct {
    int64_t stored, server;
    bool fetches;
  } cases[] = {{0, 0, true}, {20, 20, false}, {20, 21, true}, {21, 20, false}};
  // Stamps of 0 on both sides are equal but unknown, so the list is fetched. Otherwise only an
  // older local stamp leads to a fetch: 20 against 21 does, 21 against 20 does not.
  for (const auto& one : cases) {
    SCOPED_TRACE(fmt::format("{} against {}", one.stored, one.server));
    CacheTimeInfo& stamps = CacheTimeService::getInstance().CacheTime();
    stamps.LocalResTime = one.stored;
    stamps.ResTime = one.server;
    const int before = fetched;
    const size_t listed = LevelResService::getInstance().GetList().size();

    LevelResService::getInstance().RequestResList();
    // A fixed wait, since a case without a fetch has nothing to wait for.
    stage.Wait(0.5f);
    EXPECT_EQ(fetched - before, one.fetches ? 1 : 0);
    EXPECT_EQ(LevelResService::getInstance().GetList().size(), listed + (one.fetches ? 1 : 0));
    // A fetch takes over the server's stamp, which keeps the next request from fetching again.
    EXPECT_EQ(stamps.LocalResTime, one.fetches ? one.server : one.stored);
  }
}

}  // namespace
}  // namespace starpath
