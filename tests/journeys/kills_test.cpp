#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <map>
#include <random>

#include "core/files/file_util.h"
#include "engine/assets/zip.h"
#include "engine/base/folders.h"
#include "engine/base/json.h"
#include "engine/base/temp_folder.h"
#include "engine/scene/scenes.h"
#include "engine/settings/stored_settings.h"
#include "engine/ui/text/text.h"
#include "menu/map/level_menu.h"
#include "net/api/study_api.h"
#include "net/stores/level_service.h"
#include "net/stores/module_progress_service.h"
#include "net/stores/progress_service.h"
#include "startup/catalogue/level_res_service.h"
#include "support/local_server.h"
#include "support/player.h"
#include "support/road.h"

namespace starpath {
namespace {

// The app is killed at random moments while it saves stars and settings, downloads a level's pack and
// unpacks it, and started again on the same data folder each time. Every run is a process of its own,
// forked before the parent has any thread, and it tells the parent what it has shown through a pipe. Four
// data folders take their kills side by side, against one server; at the end the child of each logs in.
constexpr int kKills = 200;
constexpr uint32_t kSeed = 13;
constexpr int kLevel = 3;  // Its modules come as packs.
constexpr int kLevelsPlayed = 20;
constexpr auto kSettingKey = "KillsSaved";
constexpr auto kPackType = "ren";  // The recognising module's.

enum class Kind { Save, Download, Unpack };
constexpr std::array kKinds = {Kind::Save, Kind::Download, Kind::Unpack};
constexpr std::array<const char*, 3> kKindNames = {"save", "download", "unpack"};

struct ModuleSlot {
  LevelType type;
  int ModuleProgressInfo::*stars;
};
constexpr std::array kModules = {
    ModuleSlot{LevelType::Learn, &ModuleProgressInfo::Learn},
    ModuleSlot{LevelType::Recognize, &ModuleProgressInfo::Recognize},
    ModuleSlot{LevelType::Creator, &ModuleProgressInfo::Creator},
    ModuleSlot{LevelType::Sing, &ModuleProgressInfo::Sing},
    ModuleSlot{LevelType::Draw, &ModuleProgressInfo::Draw},
    ModuleSlot{LevelType::Game, &ModuleProgressInfo::Game},
};

// What the app has shown the child, as its runs told it: the stars of each level's modules, and the
// count that the settings hold.
struct Shown {
  std::map<std::pair<int, int>, int> moduleStars;  // (level, index in kModules) -> stars
  int setting = 0;

  int LevelStars(int level) const {
    int most = 0;
    for (const auto& [key, stars] : moduleStars) {
      if (key.first == level) most = std::max(most, stars);
    }
    return most;
  }
};

using Files = std::map<std::string, Bytes>;

Files FilesBelow(const fs::path& folder) {
  Files files;
  std::error_code missing;
  for (auto it = fs::recursive_directory_iterator(folder, missing); !missing && it != fs::end(it); ++it) {
    if (it->is_regular_file()) files[fs::relative(it->path(), folder).string()] = ReadFile(it->path());
  }
  return files;
}

fs::path PackZip() {
  const fs::path packs = Folders::Share() / "packs";
  for (const Json& pack : Json::parse(ReadFile(packs / "index.json"))) {
    if (pack["level"] == kLevel && pack["type"] == kPackType) return packs / pack["file"].get<std::string>();
  }
  throw std::runtime_error("The pack is not baked");
}

// ---- The app's side, in the forked process

class AppRun : public Referable {
 public:
  using Tell = std::function<void(const std::string&)>;

  AppRun(Tell tell, const fs::path& data, const Files& pack, const Shown& shown)
      : tell_(std::move(tell)),
        stage_(Stage::DefaultScreen(), data),
        player_(stage_),
        pack_(pack),
        shown_(shown) {
    Log::OnLine().Add(this, [this](const Log::Line& line) {
      if (line.IsFailure()) Fail("the log: " + line.text);
    });
  }

  void Say(const std::string& line) const { tell_(line); }
  void Fail(const std::string& why) const { Say("fail " + why); }

  // Up to the map, and what it finds there.
  void Restart() {
    road::ToTheMap(stage_, player_);
    CheckStars();
    CheckPack();
  }

  void Work(Kind kind, std::mt19937& chance) {
    if (kind == Kind::Save) return Save(chance);
    TakeThePackAway();
    OpenTheModule([this](std::string_view what) { Say(fmt::format("go {}", what)); });
  }

  // Opens the module, bringing its pack if need be. The pack must be whole, or fetched again, and the
  // popup must show no message.
  // `begins` hears "download" as the entry is tapped, and "unpack" once the unpacking has begun.
  void OpenTheModule(const std::function<void(std::string_view)>& begins) {
    player_.Tap(fmt::format("levelItem{}", kLevel));
    stage_.WaitUntil([&] {
      const auto entry = road::EntryOf(LevelType::Recognize);
      return entry && player_.CanTouch(entry->Object());
    });
    stage_.Wait(1);
    const Ref<LevelMenuItem> entry = road::EntryOf(LevelType::Recognize);
    if (begins) begins("download");
    player_.Tap(entry->Object());
    bool unpacking = false;
    stage_.WaitUntil([&] {
      if (Message()) return true;
      if (!unpacking && entry && entry->unzip->IsActive()) {
        unpacking = true;
        if (begins) begins("unpack");
      }
      return !entry || Scenes::ActiveName() != "Main";
    });
    if (const ObjectRef message = Message()) {
      Fail("the popup said: " + message->Descendant("box/textMsg")->Get<Text>()->text);
    }
  }

  Stage& TheStage() { return stage_; }
  Player& ThePlayer() { return player_; }

 private:
  static ObjectRef Message() {
    const ObjectRef panel = SceneObject::Find("PanelMessage");
    return panel && panel->IsActive() ? panel : ObjectRef();
  }

  void CheckStars() const {
    ProgressService& levels = ProgressService::getInstance();
    ModuleProgressService& modules = ModuleProgressService::getInstance();
    for (const auto& [key, stars] : shown_.moduleStars) {
      const auto [level, module] = key;
      const auto record = modules.GetProgress(level);
      const int kept = record ? (*record).*kModules[module].stars : 0;
      if (kept < stars)
        Fail(fmt::format("level {} module {} shows {} stars of {}", level, module, kept, stars));
    }
    for (const auto& [key, stars] : shown_.moduleStars) {
      const auto record = levels.GetProgress(key.first);
      const int kept = record ? record->Star : 0;
      if (kept < shown_.LevelStars(key.first)) Fail(fmt::format("level {} shows {} stars", key.first, kept));
    }
    if (StoredSettings::GetInt(kSettingKey) < shown_.setting) {
      Fail(fmt::format("the settings hold {} of {}", StoredSettings::GetInt(kSettingKey), shown_.setting));
    }
  }

  // An unpacked module is the whole pack, and a zip that counts as downloaded is whole.
  void CheckPack() const {
    LevelResService& catalogue = LevelResService::getInstance();
    const auto pack = catalogue.GetResInfo(kLevel, LevelResType::Recognize);
    if (!pack) return Fail("the catalogue has no pack");
    if (pack->IsUnZiped && FilesBelow(catalogue.GetRecognizePath(kLevel)) != pack_) {
      Fail("the module is not the whole pack, but counts as unpacked");
    }
    const std::string zip = catalogue.GetDownloadSavePath(pack->LevelFile);
    if (pack->DownloadStatus != DownloadStatus::DownloadComplete || pack->IsUnZiped) return;
    if (!fs::exists(zip)) return Fail("the zip counts as downloaded, but it is gone and nothing is unpacked");
    if (!FileUtil::CheckZipMd5(zip)) Fail("the zip counts as downloaded, but is not whole");
  }

  // As the cache list does it, so that there is something to download. A download that was cut off is
  // resumed.
  void TakeThePackAway() const {
    LevelResService& catalogue = LevelResService::getInstance();
    const auto pack = catalogue.GetResInfo(kLevel, LevelResType::Recognize);
    if (!pack->IsUnZiped && pack->DownloadStatus != DownloadStatus::DownloadComplete) return;
    pack->DownloadStatus = DownloadStatus::WaitDownload;
    pack->IsUnZiped = false;
    catalogue.SaveConfig();
    fs::remove(catalogue.GetDownloadSavePath(pack->LevelFile));
    fs::remove_all(catalogue.GetRealItemPath(kLevel));
  }

  // Raises one module's stars at a time, as the end of a module does, and counts in the settings. The
  // first level stays unfinished, so that the map stays where the pack's level can be seen.
  void Save(std::mt19937& chance) {
    const auto& list = LevelService::getInstance().GetList();
    const int levels = std::min<int>(kLevelsPlayed, static_cast<int>(list.size())) - 1;
    Say("go save");
    for (int n = 0; n < 12; ++n) {
      const int level = list[1 + chance() % levels]->LevelId;
      const int module = static_cast<int>(chance() % kModules.size());
      const auto record = ModuleProgressService::getInstance().GetProgress(level);
      const int stars = std::min(3, (record ? (*record).*kModules[module].stars : 0) + 1);
      ModuleProgressService::getInstance().UpdateProgressForModule(level, kModules[module].type, stars);
      ProgressService::getInstance().UpdateProgressForLevel(level, stars);
      Say(fmt::format("star {} {} {}", level, module, stars));
      const int count = StoredSettings::GetInt(kSettingKey) + 1;
      StoredSettings::SetInt(kSettingKey, count);
      StoredSettings::SaveNow();
      Say(fmt::format("setting {}", count));
      stage_.Step();
    }
  }

  Tell tell_;
  Stage stage_;
  Player player_;
  const Files& pack_;
  const Shown& shown_;
};

[[noreturn]] void RunTheApp(int pipe, const fs::path& data, const Files& pack, const Shown& shown, Kind kind,
                            uint32_t seed) {
  const auto tell = [pipe](const std::string& line) {
    const std::string text = line + "\n";
    if (write(pipe, text.data(), text.size()) < 0) _exit(2);
  };
  try {
    AppRun run(tell, data, pack, shown);
    run.Restart();
    run.Say(::testing::Test::HasFailure() ? "fail an expectation" : "map");
    std::mt19937 chance(seed);
    run.Work(kind, chance);
    run.Say("done");
  } catch (const std::exception& error) {
    tell(fmt::format("fail {}", error.what()));
  }
  for (;;) pause();  // For the kill.
}

// ---- The parent's side

using Clock = std::chrono::steady_clock;

// One data folder, and the runs of the app on it, one after another.
struct Chain {
  fs::path data;
  std::mt19937 chance;
  Shown shown;
  int rounds = 0;
  std::string mobile;

  // The run under way.
  enum class Phase { None, ToTheMap, ToTheWork, Working } phase = Phase::None;
  Kind kind = Kind::Save;
  pid_t id = 0;
  int pipe = -1;
  std::string pending;
  Clock::time_point patience, began, killAt;
};

class Kills : public ::testing::Test {
 protected:
  static constexpr int kChains = 4;

  Kills() {
    ZipReader(PackZip()).ExtractTo(scratch / "pack");
    pack = FilesBelow(scratch / "pack");
    for (int i = 0; i < kChains; ++i) {
      Chain& chain = chains.emplace_back();
      chain.data = scratch / fmt::format("data{}", i);
      CreateFolders(chain.data);
      chain.chance.seed(kSeed + i);
      chain.mobile = fmt::format("1380013800{}", i);
    }
    // Where the killed runs leave their stages' folders.
    setenv("TMPDIR", scratch.Path().c_str(), 1);
  }
  ~Kills() override {
    if (earlierTemp) {
      setenv("TMPDIR", earlierTemp->c_str(), 1);
    } else {
      unsetenv("TMPDIR");
    }
  }

  void Fork(Chain& chain) {
    chain.kind = kKinds[chain.rounds % kKinds.size()];
    const uint32_t seed = chain.chance();
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("no pipe");
    fflush(nullptr);
    const pid_t id = fork();
    if (id == 0) {
      close(ends[0]);
      for (const Chain& other : chains) {
        if (other.pipe >= 0) close(other.pipe);
      }
      RunTheApp(ends[1], chain.data, pack, chain.shown, chain.kind, seed);
    }
    close(ends[1]);
    chain.id = id;
    chain.pipe = ends[0];
    chain.pending.clear();
    chain.phase = Chain::Phase::ToTheMap;
    chain.patience = Clock::now() + std::chrono::seconds(60);
  }

  void Kill(Chain& chain, bool withinTheWork) {
    kill(chain.id, SIGKILL);
    int status = 0;
    waitpid(chain.id, &status, 0);
    // Whatever the pipe still holds was shown before the kill.
    char block[512];
    for (ssize_t count; (count = read(chain.pipe, block, sizeof block)) > 0;)
      chain.pending.append(block, count);
    for (size_t end; (end = chain.pending.find('\n')) != std::string::npos; chain.pending.erase(0, end + 1)) {
      Note(chain, chain.pending.substr(0, end));
    }
    close(chain.pipe);
    chain.pipe = -1;
    chain.phase = Chain::Phase::None;
    ++chain.rounds;
    ++(withinTheWork ? killsWithin : killsAfter)[static_cast<int>(chain.kind)];
  }

  // Takes in what a run has shown or found.
  void Note(Chain& chain, const std::string& line) {
    int level = 0, module = 0, stars = 0;
    if (std::sscanf(line.c_str(), "star %d %d %d", &level, &module, &stars) == 3) {
      int& most = chain.shown.moduleStars[{level, module}];
      most = std::max(most, stars);
    } else if (std::sscanf(line.c_str(), "setting %d", &stars) == 1) {
      chain.shown.setting = std::max(chain.shown.setting, stars);
    } else if (line.starts_with("fail ")) {
      ADD_FAILURE() << chain.data.filename().string() << ", run " << chain.rounds << ": " << line.substr(5);
    }
  }

  // What a line of the run under way means for it.
  void Hear(Chain& chain, const std::string& line) {
    Note(chain, line);
    const auto kind = static_cast<size_t>(chain.kind);
    if (line.starts_with("fail ")) return Kill(chain, false);
    // A download ends where the unpacking begins.
    const std::string go = fmt::format("go {}", kKindNames[kind]);
    const std::string end = chain.kind == Kind::Download ? "go unpack" : "done";
    if (chain.phase == Chain::Phase::ToTheMap && line == "map") {
      chain.phase = Chain::Phase::ToTheWork;
    } else if (chain.phase == Chain::Phase::ToTheWork && line == go) {
      chain.phase = Chain::Phase::Working;
      chain.began = Clock::now();
      chain.killAt = chain.patience;
      // The first of each kind is let finish, to learn how long the work takes.
      if (length[kind]) {
        const auto span = std::chrono::duration_cast<std::chrono::microseconds>(*length[kind]).count();
        chain.killAt = chain.began + std::chrono::microseconds(
                                         std::uniform_int_distribution<int64_t>(0, span)(chain.chance));
      }
    } else if (chain.phase == Chain::Phase::Working && line == end) {
      // The work goes faster once the caches are warm.
      const Clock::duration took = Clock::now() - chain.began;
      length[kind] = length[kind] ? (*length[kind] + took) / 2 : took;
      Kill(chain, false);
    }
  }

  // Reads what has come, and hears each whole line.
  void Listen(Chain& chain) {
    char block[512];
    const ssize_t count = read(chain.pipe, block, sizeof block);
    if (count <= 0) {
      ADD_FAILURE() << chain.data.filename().string() << ", run " << chain.rounds << " ended by itself";
      return Kill(chain, false);
    }
    chain.pending.append(block, count);
    for (size_t end;
         chain.phase != Chain::Phase::None && (end = chain.pending.find('\n')) != std::string::npos;) {
      const std::string line = chain.pending.substr(0, end);
      chain.pending.erase(0, end + 1);
      Hear(chain, line);
    }
  }

  // The runs of all chains, side by side, until each has been killed its share of the times.
  void KillAll() {
    const int share = kKills / kChains;
    for (;;) {
      std::vector<pollfd> watched;
      std::vector<Chain*> running;
      Clock::time_point next = Clock::now() + std::chrono::seconds(60);
      for (Chain& chain : chains) {
        if (chain.phase == Chain::Phase::None && chain.rounds < share && !HasFailure()) Fork(chain);
        if (chain.phase == Chain::Phase::None) continue;
        watched.push_back({.fd = chain.pipe, .events = POLLIN});
        running.push_back(&chain);
        next = std::min(next, chain.phase == Chain::Phase::Working ? chain.killAt : chain.patience);
      }
      if (running.empty()) return;
      const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(next - Clock::now()).count();
      poll(watched.data(), watched.size(), static_cast<int>(std::max<int64_t>(wait, 0)));
      for (size_t i = 0; i < running.size(); ++i) {
        Chain& chain = *running[i];
        if (watched[i].revents != 0) Listen(chain);
        if (chain.phase == Chain::Phase::None || Clock::now() < chain.killAt) continue;
        if (chain.phase == Chain::Phase::Working && chain.killAt < chain.patience) {
          Kill(chain, true);
        } else if (Clock::now() >= chain.patience) {
          ADD_FAILURE() << chain.data.filename().string() << ", run " << chain.rounds << " got stuck";
          Kill(chain, false);
        }
      }
    }
  }

  // Once more, uncut and in this process: the child logs in, what was shown reaches the server, and the
  // module opens.
  void Finish(Chain& chain) {
    AppRun run([&](const std::string& line) { Note(chain, line); }, chain.data, pack, chain.shown);
    Stage& stage = run.TheStage();
    Player& player = run.ThePlayer();
    road::StartTheApp(stage, player);
    road::LogIn(stage, player, chain.mobile, [&] { return server.CodeFor(chain.mobile); });
    std::vector<StudyProgressInfo> levels;
    std::vector<ModuleProgressInfo> modules;
    const auto serverHasAll = [&] {
      for (const auto& [key, stars] : chain.shown.moduleStars) {
        const auto level = std::ranges::find(levels, key.first, &StudyProgressInfo::LevelId);
        const auto module = std::ranges::find(modules, key.first, &ModuleProgressInfo::Course);
        if (level == levels.end() || level->Star < chain.shown.LevelStars(key.first)) return false;
        if (module == modules.end() || (*module).*kModules[key.second].stars < stars) return false;
      }
      return true;
    };
    RoutineHost host;
    for (int ask = 0; ask < 20 && !serverHasAll(); ++ask) {
      stage.Wait(0.5f);
      int answers = 0;
      host.Start(StudyApi::GetStudyProgress([&](bool, const std::string&, const auto& got, int) {
        levels = got;
        ++answers;
      }));
      host.Start(StudyApi::GetModuleProgress([&](bool, const std::string&, const auto& got, int) {
        modules = got;
        ++answers;
      }));
      stage.WaitUntil([&] { return answers == 2; });
    }
    EXPECT_TRUE(serverHasAll()) << "The server lacks stars that " << chain.data.filename().string()
                                << " showed";
    // The map may greet a member with the popup of the level to study.
    stage.Wait(1);
    for (const auto& popup : SceneObject::World().GetAllBelow<LevelMenu>()) {
      player.Tap(popup->Object()->Descendant("btnBack"));
    }
    stage.WaitUntil([] { return SceneObject::World().GetAllBelow<LevelMenu>().empty(); });
    run.OpenTheModule({});
    player.WaitForScene("RecognizeScene_1");
  }

  std::optional<std::string> earlierTemp =
      std::getenv("TMPDIR") ? std::optional<std::string>(std::getenv("TMPDIR")) : std::nullopt;
  TempFolder scratch;
  LocalServer server;
  Files pack;
  std::vector<Chain> chains;
  // How long each kind of work takes when it is let finish.
  std::array<std::optional<Clock::duration>, 3> length;
  std::array<int, 3> killsWithin{}, killsAfter{};
};

TEST_F(Kills, TheAppStartsAgainAfterEveryKillWithTheStarsItShowedAndWholePacks) {
  ASSERT_FALSE(pack.empty());
  KillAll();
  for (size_t kind = 0; kind < kKinds.size(); ++kind) {
    std::printf("Killed while it would %s: %d, after it had: %d; the work took %.1f ms\n", kKindNames[kind],
                killsWithin[kind], killsAfter[kind],
                length[kind] ? std::chrono::duration<double, std::milli>(*length[kind]).count() : 0.0);
  }
  ASSERT_FALSE(HasFailure());
  for (Chain& chain : chains) Finish(chain);
}

}  // namespace
}  // namespace starpath
