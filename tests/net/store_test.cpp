/*
 * Checks the stores that keep their lists in JSON files: what they write, what they read back, and
 * how they treat damaged files and new server lists. kFiles describes one file per store, with its
 * exact text, an action that makes the store write it and a question that tells whether the store
 * holds it; three tests run over that table. stage.Restart() stands for the next start, after
 * which the stores read their files again. Packs is an ordinary object here, so a new one is
 * enough to read the pack list afresh.
 */
#include "core/app/user_default_key.h"
#include "engine/settings/stored_settings.h"
#include "net/stores/cache_time_service.h"
#include "net/stores/level_service.h"
#include "net/stores/module_progress_service.h"
#include "net/stores/progress_service.h"
#include "net/stores/res_service.h"
#include "support/stage.h"

namespace starpath {
namespace {

using namespace ::testing;

struct Packs : ResService<LevelResInfo> {
  Packs() { ModuleName = "Levels"; }
};

LevelResInfo Listed(std::string resId, int levelId, std::string version) {
  LevelResInfo pack;
  // The file name is built first, while resId and version still hold their text; both are moved
  // from below.
  pack.LevelFile = "http://host/" + resId + "-" + version + ".zip";
  pack.ResId = std::move(resId);
  pack.LevelId = levelId;
  pack.Version = std::move(version);
  return pack;
}

LevelInfo Level(int levelId, std::string word) {
  return {{levelId}, "第" + word, "pic", "short", true, word, 1};
}

class Stores : public Test {
 protected:
  static LevelService& Levels() { return LevelService::getInstance(); }
  static CacheTimeService& Stamps() { return CacheTimeService::getInstance(); }

  std::string PathOf(const std::string& name) const { return stage.DataFolder() / name; }
  void Put(const std::string& name, std::string_view text) const {
    CreateFolders(fs::path(PathOf(name)).parent_path());
    WriteFile(PathOf(name), text);
  }

  Stage stage;
};

// The members have to fit each other: the tests either write text themselves and then ask
// isFilled, or call fill and compare the file with text plus a newline.
struct StoredFile {
  std::string name;
  std::string text;
  std::function<void()> fill;      // Makes the store write that text.
  std::function<bool()> isFilled;  // Whether the store holds it.
};

const StoredFile kFiles[] = {
    {"Config/LevelListList.txt",
     R"([{"LevelId":7,"LevelName":"第\"a","LevelImage":"pic","ShortName":"short","isLetter":true,)"
     R"("SubTitle":"\"a","Type":1}])",
     [] { LevelService::getInstance().SetList({Level(7, "\"a")}); },
     [] { return LevelService::getInstance().GetInfo(7) != nullptr; }},
    {"Levels/Config/Res.txt",
     R"([{"ResId":"12","LevelId":3,"ModuleName":"Levels","Version":"1.2","LevelFile":"http://host/12-1.2.zip",)"
     R"("FileSize":0,"LocalVersion":"","DownloadErrNum":0,"SavePath":"","DownloadStatus":0,"IsUnZiped":false,)"
     R"("UpdateLevel":false,"IsNoBgDownload":false,"PreLevelFile":"","ResType":6}])",
     [] {
       // The callback runs for a pack that is new to the list, and before the file is written, so
       // the text has ResType 6.
       Packs().UpdateList({Listed("12", 3, "1.2")},
                          [](auto& pack, auto&) { pack.ResType = LevelResType::Exam; });
     },
     [] { return Packs().GetResInfo(3) != nullptr; }},
    {"Config/CacheTime.txt",
     R"({"SceneTime":5000000000,"ResTime":0,"LocalSceneTime":-1,"LocalResTime":-1,"RiddleTime":0,)"
     R"("LocalRiddleTime":-1})",
     [] {
       CacheTimeService::getInstance().CacheTime().SceneTime = 5'000'000'000;
       CacheTimeService::getInstance().SaveConfig();
     },
     [] { return CacheTimeService::getInstance().CacheTime().SceneTime == 5'000'000'000; }},
    {"Config/LessonProgress_0.txt", R"([{"LevelId":4,"Star":0},{"LevelId":2,"Star":3}])",
     [] {
       // Zero stars still count as completed, which isFilled relies on for level 4.
       ProgressService::getInstance().UpdateProgressForLevel(4, 0);
       ProgressService::getInstance().UpdateProgressForLevel(2, 3);
     },
     [] { return ProgressService::getInstance().CompleteGame(4); }},
    {"Config/ModuleProgress_0.txt",
     R"([{"Course":5,"Learn":0,"Recognize":0,"Creator":0,"Sing":0,"Draw":0,"Game":2,"Exam":0}])",
     [] { ModuleProgressService::getInstance().UpdateProgressForModule(5, LevelType::Game, 2); },
     [] { return ModuleProgressService::getInstance().GetProgress(5) != nullptr; }},
};

TEST_F(Stores, WriteTheirFilesByteForByteAndReadThemAtTheNextStart) {
  for (const StoredFile& file : kFiles) {
    SCOPED_TRACE(file.name);
    EXPECT_FALSE(file.isFilled());
    EXPECT_FALSE(fs::exists(PathOf(file.name)));
    file.fill();
    EXPECT_EQ(ReadFile(PathOf(file.name)), file.text + "\n");
    stage.Restart();
    EXPECT_TRUE(file.isFilled());
  }
}

TEST_F(Stores, ReadADamagedFileFromItsCompanionOrElseKeepItAsideAndStartEmpty) {
  for (const StoredFile& file : kFiles) {
    // First the main file is damaged and the companion good, and the store fills from the
    // companion. The second half replaces just the companion, so it relies on the main file still
    // being the damaged one. With both unreadable the store starts empty, logs one error and keeps
    // the old text in .damaged, which is removed so that the next round checks its own.
    const std::string wrongTypes = R"([{"LevelId":"7","Course":1.5}])";
    for (const std::string& damaged : {file.text.substr(0, 20), wrongTypes, std::string("null")}) {
      SCOPED_TRACE(file.name + ": " + damaged);
      Put(file.name, damaged);
      Put(file.name + ".temp", file.text);
      stage.Restart();
      EXPECT_TRUE(file.isFilled());

      Put(file.name + ".temp", damaged);
      stage.Restart();
      EXPECT_FALSE(file.isFilled());
      file.fill();
      EXPECT_EQ(stage.log.TakeErrors("cannot be read"), 1);
      EXPECT_EQ(ReadFile(PathOf(file.name)), file.text + "\n");
      EXPECT_EQ(ReadFile(PathOf(file.name + ".damaged")), damaged);
      fs::remove(PathOf(file.name + ".damaged"));
    }
  }
}

TEST_F(Stores, NeverSaveOverAFileThatTheyHaveNotRead) {
  for (const StoredFile& file : kFiles) Put(file.name, file.text);
  Levels().SaveConfig();
  Packs().SaveConfig();
  Stamps().SaveConfig();
  ProgressService::getInstance().SaveConfig();
  ModuleProgressService::getInstance().SaveConfig();
  // StartsWith allows both outcomes that keep the data: the file untouched, without a newline, or
  // read and written again with one.
  for (const StoredFile& file : kFiles) EXPECT_THAT(ReadFile(PathOf(file.name)), StartsWith(file.text));
}

TEST_F(Stores, KeepTheListWhenItCannotBeSaved) {
  // A file named Config stands where the folder should be, so the save fails. The failure is noted
  // in the settings and the list stays in memory.
  Put("Config", "a file is in the way");
  Levels().SetList({Level(7, "a")});
  EXPECT_EQ(StoredSettings::GetInt(UserDefaultKey::UpdateResListFail), 1);
  EXPECT_TRUE(Levels().GetInfo(7));
}

TEST_F(Stores, ExamsAndTheLevelBeingStudiedFollowTheLevelList) {
  ProgressService& progress = ProgressService::getInstance();
  EXPECT_THAT(ExamService::getInstance().GetList(), IsEmpty());
  EXPECT_EQ(progress.StudyingLevel(), 1);
  EXPECT_EQ(progress.GetMaxLevel(), 37);

  // Level 9 is listed twice: the maximum is the number of entries, 3, and not the highest id.
  // Studying follows the list order, so 9 comes first; completing it covers both entries and leads
  // to 4, and with nothing left the answer is 1 again.
  Levels().SetList({Level(9, "a"), Level(4, "ant"), Level(9, "b")});
  EXPECT_THAT(ExamService::getInstance().GetList(),
              ElementsAre(FieldsAre(0, 9, "第a", "a", "a"), FieldsAre(1, 4, "第ant", "ant", "ant"), _));
  EXPECT_EQ(progress.GetMaxLevel(), 3);
  for (const auto& [studying, next] : {std::pair{9, 4}, {4, 1}}) {
    EXPECT_EQ(progress.StudyingLevel(), studying);
    progress.UpdateProgressForLevel(studying, 0);
    EXPECT_EQ(progress.StudyingLevel(), next);
  }

  // The record stays alive through held after the list is emptied. Its "a" also shows that GetInfo
  // returned the first of the two entries.
  const auto held = Levels().GetInfo(9);
  Levels().SetList({});
  EXPECT_EQ(held->SubTitle, "a");
  EXPECT_EQ(ReadFile(PathOf("Config/LevelListList.txt")), "[]\n");
  EXPECT_THAT(ExamService::getInstance().GetList(), IsEmpty());
}

TEST_F(Stores, MergingPacksKeepsTheirLocalStateEvenBeforeTheFileWasRead) {
  Packs earlier;
  earlier.UpdateList({Listed("kept", 2, "1.0"), Listed("dropped", 3, "1.0")});
  for (const auto& pack : earlier.GetList()) {
    pack->LocalVersion = "1";
    pack->DownloadStatus = DownloadStatus::DownloadComplete;
  }
  earlier.SaveConfig();

  Packs packs;
  // Packs are matched by ResId. The merge takes file, version and size from the new list, but the
  // record stays under level 2 despite the 99, and its download state is kept because "1.00"
  // equals the local "1".
  LevelResInfo moved = Listed("kept", 99, "1.00");
  moved.FileSize = 77;
  std::vector<std::string> added;
  packs.UpdateList({Listed("new", 4, "1.0"), moved}, [&](auto& pack, auto&) { added.push_back(pack.ResId); });
  EXPECT_THAT(added, ElementsAre("new"));
  const auto kept = packs.GetResInfo(2);
  ASSERT_TRUE(kept);
  EXPECT_THAT(std::tie(kept->LevelFile, kept->Version, kept->FileSize, kept->DownloadStatus),
              FieldsAre(moved.LevelFile, "1.00", 77, DownloadStatus::DownloadComplete));

  // A download holds its record while the list grows.
  std::vector<LevelResInfo> many;
  for (int level = 10; level < 50; ++level) many.push_back(Listed(std::to_string(level), level, "1.0"));
  // kept must still be the record in the list after 40 more were added, or the flag set through it
  // would not be saved. The pack "dropped" is in neither update and remains stored.
  packs.UpdateList(many);
  kept->IsUnZiped = true;
  packs.SaveConfig();
  EXPECT_TRUE(Packs().GetResInfo(2)->IsUnZiped);
  EXPECT_EQ(Packs().GetResInfo(3)->DownloadStatus, DownloadStatus::DownloadComplete);
}

TEST_F(Stores, ANewerVersionHasAPackDownloadedAgain) {
  // Versions compare as decimal numbers: 1.10 is 1.1 and so below 1.9, and a rise from 0 to 0.05
  // does not count. An empty local version is older than 0.2.
  const struct {
    const char* local;
    const char* server;
    bool newer;
  } cases[] = {{"1.0", "1.1", true}, {"1.9", "1.10", false}, {"1", "1.0", false}, {"0", "0.05", false},
               {"0", "x", false},    {"", "0.2", true},      {"2", "1", false}};
  for (const auto& one : cases) {
    for (const bool unpacked : {false, true}) {
      SCOPED_TRACE(fmt::format("{} -> {}, unpacked: {}", one.local, one.server, unpacked));
      LevelResInfo stored = Listed("a", 2, one.local);
      stored.LocalVersion = one.local;
      stored.DownloadStatus = DownloadStatus::DownloadComplete;
      stored.IsUnZiped = unpacked;
      stored.PreLevelFile = "http://host/old.zip";
      Packs().SetList({stored});
      // Put back in each round, because a newer version deletes it unless the pack was unpacked;
      // then the zip stays and UpdateLevel is set.
      Put("Levels/old.zip", "zip");

      Packs().UpdateList({Listed("a", 2, one.server)});
      const auto pack = Packs().GetResInfo(2);
      EXPECT_EQ(pack->DownloadStatus == DownloadStatus::WaitDownload, one.newer);
      EXPECT_EQ(pack->UpdateLevel, one.newer && unpacked);
      EXPECT_EQ(fs::exists(PathOf("Levels/old.zip")), !one.newer || unpacked);
    }
  }
}

TEST_F(Stores, AnOldZipThatCannotBeDeletedDoesNotStopTheCheck) {
  LevelResInfo stored = Listed("a", 2, "2.0");
  stored.PreLevelFile = "http://host/folder";
  stored.DownloadStatus = DownloadStatus::WaitVerify;
  // A folder with a file in it cannot be deleted the way a zip can. The status has to move on from
  // WaitVerify regardless.
  Put("Levels/folder/file", "");
  Packs packs;
  packs.SetList({stored});
  packs.CheckVersion();
  EXPECT_EQ(stage.log.TakeErrors("Delete " + PathOf("Levels/folder") + " error:"), 1);
  EXPECT_EQ(packs.GetResInfo(2)->DownloadStatus, DownloadStatus::WaitDownload);
}

TEST_F(Stores, PackPathsStayInsideTheModuleFolder) {
  const Packs packs;
  EXPECT_EQ(packs.GetDllFilePath(0), PathOf("Levels/dll/VexaProject.dll"));
  EXPECT_EQ(packs.GetAssetBundleFilePath(7, "x"), PathOf("Levels/Item7/resource_android/x"));
  for (const char* url : {"http://host/a/../p.zip", "p.zip"}) {
    EXPECT_EQ(packs.GetDownloadSavePath(url), PathOf("Levels/p.zip"));
  }
  using namespace std::string_literals;
  // Names that are empty, "." or ".." give no path, since they would mean the folder itself or its
  // parent. The s suffix keeps the zero byte in the last entry; read as a C string, it would end
  // at "/..".
  for (const std::string& url :
       {""s, "http://host/"s, "http://host/."s, "http://host/.."s, ".."s, "/..\0x"s}) {
    EXPECT_EQ(packs.GetDownloadSavePath(url), "") << url;
  }
}

}  // namespace
}  // namespace starpath
