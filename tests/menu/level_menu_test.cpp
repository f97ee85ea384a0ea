#include "menu/map/level_menu.h"

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include "core/app/app_const.h"
#include "core/events/messages.h"
#include "core/events/messenger.h"
#include "engine/assets/zip.h"
#include "engine/base/files.h"
#include "engine/base/folders.h"
#include "engine/scene/template.h"
#include "engine/settings/stored_settings.h"
#include "net/stores/level_service.h"
#include "net/stores/module_progress_service.h"
#include "startup/catalogue/level_res_service.h"
#include "startup/downloads/background_download.h"
#include "startup/loading/loading_manager.h"
#include "support/baked_packs.h"
#include "support/player.h"
#include "support/scripted_server.h"

namespace starpath {
namespace {

// Opens the popup as a level box on the map does, in the middle of a frame.
struct LevelBox : Component {
  static inline std::shared_ptr<LevelInfo> level;

  static void Describe(Class<LevelBox>& c) {
    c.Operation(
        "OpenLevelMenu", +[](LevelBox&) {
          const ObjectRef menu = Instantiate("Prefabs/main/LevelMenu");
          menu->SetPosition({0, -768, 0});
          menu->Get<LevelMenu>()->Binding(level);
        });
  }
};
STARPATH_REGISTER(LevelBox);

// A stand-in for the map: its picture, and a level box.
constexpr auto kMap = R"(
  {"name": "map", "components": [{"class": "Canvas"}], "children": [
    {"name": "meadow", "size": [1664, 768], "components": [{"class": "Image", "sprite": "Sprites/splash/background"}]},
    {"name": "box", "position": [-150, -60], "size": [120, 120], "components": [
      {"class": "Image", "sprite": "Sprites/LevelIcon/3"}, {"class": "LevelBox"},
      {"class": "Button", "onClick": {"call": "OpenLevelMenu"}}]}]})";

constexpr auto kLitStar = "Sprites/ui/star_on";
constexpr int kLetterLevel = 3;  // b
constexpr int kWordLevel = 22;   // cat

LevelInfo Level(int id, bool isLetter, std::string name, std::string subTitle) {
  LevelInfo level;
  level.LevelId = id;
  level.isLetter = isLetter;
  level.LevelName = std::move(name);
  level.ShortName = subTitle;
  level.SubTitle = std::move(subTitle);
  return level;
}

const LevelInfo kLetter = Level(kLetterLevel, true, "字母 Bb", "b");
const LevelInfo kWord = Level(kWordLevel, false, "小猫 cat", "cat");

class LevelPopup : public PlayTest {
 protected:
  LevelPopup() { stage.Set(kMap); }

  void Open(const LevelInfo& level) {
    LevelService::getInstance().SetList({level});
    LevelBox::level = LevelService::getInstance().GetInfo(level.LevelId);
    player.Tap("map/box");
    popup = Named("LevelMenu(Clone)");
    stage.Wait(1);
  }
  void Close() {
    popup->Destroy();
    stage.Step();
  }

  static std::vector<ObjectRef> Entries() {
    std::vector<ObjectRef> entries;
    for (const ObjectRef& child : Named("menuItems")->Children()) {
      if (child->Get<LevelMenuItem>()) entries.push_back(child);
    }
    return entries;
  }
  static ObjectRef Part(const ObjectRef& entry, std::string_view name) { return entry->Descendant(name); }
  static std::string Title(const ObjectRef& entry) { return Part(entry, "textTitle")->Get<Text>()->text; }
  static std::string PictureOf(const ObjectRef& entry, std::string_view name) {
    return Part(entry, name)->Get<Image>()->sprite->Path();
  }
  static int LitStars(const ObjectRef& entry) {
    int lit = 0;
    for (const char* star : {"star1", "star2", "star3"}) lit += PictureOf(entry, star) == kLitStar;
    return lit;
  }
  // Whether the picture swells and shrinks over the next frames.
  bool Pulses(const ObjectRef& entry) {
    const ObjectRef picture = Part(entry, "itemBg");
    float least = 2, most = 0;
    for (int frame = 0; frame < 30; ++frame, stage.Step()) {
      least = std::min(least, picture->LocalScale().x);
      most = std::max(most, picture->LocalScale().x);
    }
    return most - least > 0.05f;
  }

  ObjectRef popup;
};

TEST_F(LevelPopup, NamesTheLevelAndOffersItsTwoModulesSideBySide) {
  const struct {
    const LevelInfo& level;
    std::vector<std::string> titles;
    std::vector<std::string> pictures;
    const char* shot;
  } cases[] = {
      {kLetter,
       {"认一认", "练一练"},
       {"Sprites/LevelMenu/recognize", "Sprites/LevelMenu/game"},
       "level_menu_letter"},
      {kWord, {"画一画", "练一练"}, {"Sprites/LevelMenu/draw", "Sprites/LevelMenu/game"}, "level_menu_word"},
  };
  for (const auto& one : cases) {
    SCOPED_TRACE(one.level.LevelName);
    Open(one.level);
    stage.Shot(one.shot);
    EXPECT_EQ(Named<Text>("ribbon/Text").text, one.level.LevelName);
    EXPECT_EQ(StoredSettings::GetString("TargetWord"), one.level.SubTitle);

    const std::vector<ObjectRef> entries = Entries();
    ASSERT_EQ(entries.size(), 2u);
    std::vector<std::string> titles, pictures;
    const Vec3 middle = Named("menuItems")->Position();
    for (const ObjectRef& entry : entries) {
      titles.push_back(Title(entry));
      pictures.push_back(PictureOf(entry, "itemBg"));
      EXPECT_NEAR(entry->Position().y, middle.y - 20, 0.5f);
      EXPECT_NO_THROW(player.Aim(entry));
      EXPECT_GE(entry->Size().x, 96);
      for (const char* part : {"textTitle", "star1", "star3", "itemBg"}) {
        EXPECT_NO_THROW(player.Locate(Part(entry, part))) << part;
      }
    }
    EXPECT_EQ(titles, one.titles);
    EXPECT_EQ(pictures, one.pictures);
    EXPECT_LT(entries[0]->Position().x, entries[1]->Position().x);
    EXPECT_FALSE(player.CanTouch("map/box"));

    player.Tap("btnBack");
    stage.Step();
    EXPECT_FALSE(popup);
    EXPECT_TRUE(player.CanTouch("map/box"));
  }
}

TEST_F(LevelPopup, LightsTheStarsOfDoneModulesAndPulsesTheNextToStudy) {
  struct Entry {
    bool complete;
    int stars;
    bool pulses;
  };
  const struct {
    const LevelInfo& level;
    std::optional<ModuleProgressInfo> progress;
    Entry left, right;
  } cases[] = {
      {kLetter, std::nullopt, {false, 0, false}, {false, 0, false}},
      {kLetter,
       ModuleProgressInfo{.Course = kLetterLevel, .Learn = 3, .Recognize = 2},
       {true, 2, false},
       {false, 0, false}},
      {kWord,
       ModuleProgressInfo{.Course = kWordLevel, .Learn = 1, .Creator = 1, .Draw = 3},
       {true, 3, false},
       {false, 0, true}},
      {kWord, ModuleProgressInfo{.Course = kWordLevel, .Learn = 2}, {false, 0, true}, {false, 0, false}},
  };
  int shown = 0;
  for (const auto& one : cases) {
    SCOPED_TRACE(shown);
    ModuleProgressService::getInstance().ResetProgress();
    if (one.progress) ModuleProgressService::getInstance().UpdateProgress(*one.progress);
    Open(one.level);
    if (one.progress && one.progress->Draw == 3) stage.Shot("level_menu_stars");
    const std::vector<ObjectRef> entries = Entries();
    ASSERT_EQ(entries.size(), 2u);
    for (const auto& [entry, expected] :
         {std::pair{entries[0], one.left}, std::pair{entries[1], one.right}}) {
      EXPECT_EQ(Part(entry, "complete")->IsActive(), expected.complete);
      EXPECT_EQ(LitStars(entry), expected.stars);
      EXPECT_EQ(Pulses(entry), expected.pulses);
      EXPECT_FALSE(Part(entry, "locked")->IsActive());
    }
    Close();
    ++shown;
  }
}

TEST_F(LevelPopup, ShowsTheDownloadInMegabytesAndThenTheUnpacking) {
  Open(kWord);
  const ObjectRef entry = Entries()[1];
  LevelMenuItem& item = *entry->Get<LevelMenuItem>();
  const auto progressText = [&] { return Part(entry, "textProgress")->Get<Text>()->text; };
  const auto fill = [&] { return Part(entry, "fill")->Get<Image>()->FillAmount(); };

  item.OnUpdateStatus(kWordLevel, QueueItemType::Download, QueueItemStatus::Begin);
  const std::string before = progressText();
  item.Progress(AppConst::LevelModuleName, kWordLevel, "Game", 0.04f, 1'016'000, 25'400'000);
  item.Progress(AppConst::LevelModuleName, kWordLevel + 1, "Game", 0.5f, 12'700'000, 25'400'000);
  EXPECT_EQ(progressText(), before);
  item.Progress(AppConst::LevelModuleName, kWordLevel, "Game", 0.5f, 12'700'000, 25'400'000);
  stage.Step();
  EXPECT_TRUE(Part(entry, "progressBg")->IsActive());
  EXPECT_EQ(progressText(), "下载：12.7/25.4MB");
  EXPECT_FLOAT_EQ(fill(), 0.5f);
  EXPECT_NO_THROW(player.Locate(Part(entry, "textProgress")));
  stage.Shot("level_menu_download");

  item.OnUpdateStatus(kWordLevel, QueueItemType::UnZip, QueueItemStatus::Begin);
  const ObjectRef spinner = Part(entry, "unzipAnim");
  const float angle = spinner->LocalAngles().z;
  stage.Wait(0.5f);
  EXPECT_FALSE(Part(entry, "progressBg")->IsActive());
  EXPECT_TRUE(Part(entry, "unzip")->IsActive());
  EXPECT_GT(std::abs(spinner->LocalAngles().z - angle), 30);
  stage.Shot("level_menu_unzip");
}

TEST_F(LevelPopup, ATapOnAModuleOfTheBuiltInLevelOpensItAtOnce) {
  Open(Level(1, true, "字母 Aa", "a"));
  player.Tap(Entries()[1]);
  const Ref<BaseLoad> load = LoadingManager::getInstance().GetCurrent();
  ASSERT_TRUE(load);
  EXPECT_EQ(load->GetSceneName(), "GameScene_1");
}

// The popup's download of b's recognising pack, from a server that can hold its first reply back until the
// popup has gone and then send it whole or cut short, or send half of it and fall silent.
class PopupDownload : public LevelPopup {
 protected:
  using Reply = ScriptedServer::Reply;
  enum class First { Whole, CutShort, StallsHalfway };

  PopupDownload() {
    // A step waits for the server while its first reply is held back, and so for the watchdog, only briefly.
    stage.networkPatience = std::chrono::milliseconds(50);
    zip = ReadFile(Folders::Share() / "packs" / BakedPackFile(kLetterLevel, "ren"));
    server.SetScript([this](const ScriptedServer::Request& request) {
      const std::string range = request.Header("Range");
      const size_t from = range.empty() ? 0 : std::stoul(range.substr(6));
      const Reply whole =
          Reply::Of(zip.substr(std::min(from, zip.size())), 206,
                    fmt::format("Content-Range: bytes {}-{}/{}\r\n", from, zip.size() - 1, zip.size()));
      if (++asked > 1) return whole;
      if (first == First::StallsHalfway) return whole.StallingBeforeLast(zip.size() / 2);
      std::unique_lock lock(mutex);
      letGo.wait_for(lock, std::chrono::seconds(20), [this] { return released; });
      return first == First::CutShort ? whole.CutShort(zip.size() / 2) : whole;
    });
    LevelResInfo listed;
    listed.ResId = "32";
    listed.LevelId = kLetterLevel;
    listed.ResType = LevelResType::Recognize;
    listed.Version = "1.0";
    listed.LevelFile = server.Address() + "packs/" + BakedPackFile(kLetterLevel, "ren");
    LevelResService::getInstance().UpdateList({listed});
  }
  ~PopupDownload() override { Release(); }

  void Release() {
    const std::scoped_lock lock(mutex);
    released = true;
    letGo.notify_all();
  }
  // Lets the first reply go, and waits for it as long as a step always does: a watchdog that ran on in the
  // meantime would ask again.
  void LetGo() {
    Release();
    stage.networkPatience = patience;
  }

  // Taps the popup's entry for recognising, and waits until the pack is on its way: the server has the
  // request, or has sent half the pack. Each step gives the server some real time, so that a loaded machine
  // does not let the watchdog's first three seconds pass before.
  void TapRecognise() {
    player.Tap(Entries()[0]);
    const std::string temporary = Pack()->SavePath + ".temp";
    const auto underWay = [&] {
      if (first != First::StallsHalfway) return asked > 0;
      std::error_code ignored;
      return fs::file_size(temporary, ignored) == zip.size() - zip.size() / 2;
    };
    for (int step = 0; !underWay() && step < 90; ++step) {
      stage.Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ASSERT_TRUE(underWay());
    EXPECT_TRUE(Part(Entries()[0], "progressBg")->IsActive());
  }
  static std::shared_ptr<LevelResInfo> Pack() {
    return LevelResService::getInstance().GetResInfo(kLetterLevel, LevelResType::Recognize);
  }
  static std::string Opening() {
    const Ref<BaseLoad> load = LoadingManager::getInstance().GetCurrent();
    return load ? load->GetSceneName() : "";
  }

  const std::chrono::milliseconds patience = stage.networkPatience;
  Bytes zip;
  std::atomic<First> first = First::Whole;
  std::atomic<int> asked = 0;
  std::mutex mutex;
  std::condition_variable letGo;
  bool released = false;
  ScriptedServer server;
};

// What it brings is checked, unpacked and saved, so that the next tap opens the module at once, also after
// a restart.
TEST_F(PopupDownload, GoesOnWhenThePopupClosesAndTheNextTapOpensTheModule) {
  Open(kLetter);
  TapRecognise();
  player.Tap("btnBack");
  stage.Step();
  ASSERT_FALSE(popup);
  LetGo();
  stage.WaitUntil([] { return Pack()->IsUnZiped; }, 20);
  EXPECT_TRUE(fs::exists(LevelResService::getInstance().GetRecognizeDllFilePath(kLetterLevel)));
  EXPECT_FALSE(fs::exists(Pack()->SavePath));

  stage.Restart();
  stage.Set(kMap);
  EXPECT_TRUE(Pack()->IsUnZiped);
  Open(kLetter);
  player.Tap(Entries()[0]);
  EXPECT_EQ(Opening(), "RecognizeScene_1");
  EXPECT_EQ(asked, 1);
}

// A rest changes the scene, and the transfer then breaks off: nothing of it is left in the way, and the next
// tap downloads the pack again.
TEST_F(PopupDownload, ThatFailsWithoutThePopupLetsTheNextTapDownloadAgain) {
  first = First::CutShort;
  Open(kLetter);
  TapRecognise();
  stage.Set(kMap);
  ASSERT_FALSE(popup);
  LetGo();
  stage.Wait(1);
  EXPECT_FALSE(Pack()->IsUnZiped);

  Open(kLetter);
  player.Tap(Entries()[0]);
  stage.WaitUntil([] { return Opening() == "RecognizeScene_1"; }, 20);
  EXPECT_EQ(asked, 2);
  EXPECT_TRUE(Pack()->IsUnZiped);
}

// The child closes the popup after half the pack has come, and the server falls silent. Tapped again at
// once, the module waits for that download, which starts again from where it stopped once the stall is seen.
TEST_F(PopupDownload, ThatStallsWithoutThePopupGoesOnForTheNextTap) {
  first = First::StallsHalfway;
  Messenger<std::string, int>::AddListener(
      MsgConst::ReloadDownload, &stage.log, "patience",
      [this](const std::string&, int) { stage.networkPatience = patience; });
  Open(kLetter);
  TapRecognise();
  player.Tap("btnBack");
  stage.Step();
  // Nor does the background bring the same pack beside it.
  BackgroundDownload::getInstance().AddItem(kLetterLevel);
  EXPECT_EQ(BackgroundDownload::getInstance().QueueCount(), 0u);
  Open(kLetter);
  player.Tap(Entries()[0]);
  stage.Step();
  EXPECT_TRUE(Part(Entries()[0], "progressBg")->IsActive());
  stage.WaitUntil([] { return Opening() == "RecognizeScene_1"; }, 20);
  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[1].Header("Range"), fmt::format("bytes={}-", zip.size() - zip.size() / 2));
  EXPECT_TRUE(Pack()->IsUnZiped);
}

// The files below the folder, by their paths within it.
std::map<std::string, Bytes> FilesIn(const fs::path& folder) {
  std::map<std::string, Bytes> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files[fs::relative(entry.path(), folder).string()] = ReadFile(entry.path());
  }
  return files;
}

// The background has just begun unpacking the pack when the child taps for it, which stops the background.
// The tap waits for that unpack rather than starting a second one into the same folder beside it, and the
// module that opens holds every file of the pack.
TEST_F(PopupDownload, ATapWhileTheBackgroundUnpacksThePackWaitsForThatUnpack) {
  Open(kLetter);
  BackgroundDownload::getInstance().AddItem(kLetterLevel);
  ASSERT_EQ(BackgroundDownload::getInstance().QueueCount(), 1u);
  // The finger goes down now and lifts in the step whose start checks the zip and so begins its unpack.
  player.Press(player.Aim(Entries()[0]));
  LetGo();
  stage.WaitUntil([] { return fs::exists(Pack()->SavePath); }, 20);
  ASSERT_FALSE(Pack()->IsUnZiped);
  player.Lift();
  stage.WaitUntil([] { return Opening() == "RecognizeScene_1"; }, 20);
  EXPECT_EQ(stage.log.Count("Unzip "), 1);
  EXPECT_EQ(stage.log.Count("Waiting for the unpack into "), 1);
  EXPECT_EQ(asked, 1);

  EXPECT_TRUE(Pack()->IsUnZiped);
  EXPECT_FALSE(fs::exists(Pack()->SavePath));
  const fs::path reference = stage.DataFolder() / "reference";
  WriteFile(stage.DataFolder() / "reference.zip", zip);
  ZipReader(stage.DataFolder() / "reference.zip").ExtractTo(reference);
  std::string module = LevelResService::getInstance().GetRecognizePath(kLetterLevel);
  if (module.ends_with('/')) module.pop_back();
  const auto whole = FilesIn(reference);
  const auto found = FilesIn(module);
  ASSERT_FALSE(whole.empty());
  std::vector<std::string> wrong;
  for (const auto& [name, bytes] : whole) {
    if (!found.contains(name) || found.at(name) != bytes) wrong.push_back(name);
  }
  EXPECT_EQ(wrong, std::vector<std::string>{});
  EXPECT_EQ(found.size(), whole.size());
  EXPECT_FALSE(fs::exists(module + ".new"));
  EXPECT_FALSE(fs::exists(module + ".old"));
  player.WaitForScene("RecognizeScene_1");
}

}  // namespace
}  // namespace starpath
