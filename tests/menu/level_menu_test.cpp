#include "menu/map/level_menu.h"

#include "core/app/app_const.h"
#include "engine/scene/template.h"
#include "engine/settings/stored_settings.h"
#include "net/stores/level_service.h"
#include "net/stores/module_progress_service.h"
#include "startup/loading/loading_manager.h"
#include "support/player.h"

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

}  // namespace
}  // namespace starpath
