/*
 * Plays the app from its start through whole modules and checks the outcome in scenes, progress
 * stores, files on disk and the server's answers. One fixture holds the server, the stage and the
 * player, and its helpers mostly hand the last two to the shared steps in road and modules. A test
 * starts the app, reaches the map directly or through a login, and only then opens a module. Stars
 * won there are read back from the progress services, from the state of the level's box and, after
 * a login, from the server. Everything runs once for each screen size.
 */
#include "core/app/user_default_key.h"
#include "core/rest/rest_service.h"
#include "core/touch/move_target_touch.h"
#include "engine/scene/scenes.h"
#include "engine/settings/stored_settings.h"
#include "engine/ui/image.h"
#include "engine/ui/text/text.h"
#include "menu/map/level_menu.h"
#include "menu/map/main.h"
#include "menu/settings/cache_list.h"
#include "net/api/study_api.h"
#include "net/stores/module_progress_service.h"
#include "net/stores/progress_service.h"
#include "startup/catalogue/level_res_service.h"
#include "startup/consent/privacy.h"
#include "support/local_server.h"
#include "support/modules.h"
#include "support/player.h"
#include "support/road.h"

namespace starpath {
namespace {

// The whole way that a child goes, by touches alone, against the real server and the baked packs.
class MainRoad : public ::testing::TestWithParam<Vec2> {
 protected:
  void StartApp() { road::StartTheApp(stage, player); }
  void EnterTheMap() { road::EnterTheMap(stage, player); }

  // The picture is taken before the popup covers the map, and its name carries the level, such as
  // road-map-3.
  void OpenModule(int level, LevelType type) {
    Shot(fmt::format("road-map-{}", level));
    road::OpenModule(stage, player, level, type);
  }

  void Recognise(char letter) { modules::Recognise(stage, player, letter); }

  void Practise(char letter = 'a') { modules::LetterPractise(stage, player, letter); }

  // By mobile number and the code that the server prints.
  void LogIn() {
    road::LogIn(stage, player, "13800138000", [this] { return server.CodeFor("13800138000"); });
  }

  // Reads both numbers off the screen and taps their quotient: 42 and 6 would tap btnDigit7. The
  // question must already be showing, since std::stoi throws on text that holds no number.
  void AnswerTheGate() {
    const int product = std::stoi(Named<Text>("textQuestion1").text);
    const int factor = std::stoi(Named<Text>("textQuestion2").text);
    player.Tap(fmt::format("btnDigit{}", product / factor));
    stage.Wait(0.5f);
  }

  // Looks the box up in the scene that is loaded now, so call it on the map, and again after a
  // restart instead of keeping the reference.
  static const Animator& BoxOf(int level) {
    return *Named<LevelItem>(fmt::format("levelItem{}", level)).animBox;
  }

  // Pictures are taken at the size that the shots are taken at.
  void Shot(const std::string& name) {
    if (GetParam() == Stage::DefaultScreen()) stage.Shot(name);
  }

  // Members are built in this order and destroyed in reverse: the server is up before the stage
  // exists and outlives it, and the player needs the stage.
  LocalServer server;
  Stage stage{GetParam()};
  Player player{stage};
};

TEST_P(MainRoad, TheFirstLevelIsPlayedFromTheSplashToItsCompletedBox) {
  StartApp();
  EnterTheMap();
  Shot("road-map");
  OpenModule(1, LevelType::Recognize);
  Shot("road-popup");
  Recognise('a');
  stage.WaitUntil([] { return SceneObject::Find("RewardStar(Clone)") != nullptr; }, 30);
  stage.Wait(1.5f);
  Shot("road-reward");
  // No module is opened from the map here, because practising follows straight on from the reward
  // for recognising.
  Practise();
  player.WaitForScene("Main");
  // Coming back from play the box reaches state 1, while after the restart below it stands in
  // state 3.
  stage.WaitUntil([] { return BoxOf(1).StateName() == "1"; }, 10);
  stage.Wait(0.8f);
  Shot("road-completed");
  EXPECT_EQ(ProgressService::getInstance().GetProgress(1)->Star, 3);
  EXPECT_EQ(ModuleProgressService::getInstance().GetProgress(1)->Recognize, 3);

  // The stars are still there after a restart, and the box shows them.
  StartApp();
  EnterTheMap();
  EXPECT_EQ(BoxOf(1).StateName(), "3");
  // Level 3 was not played, so its box shows that state 3 is not simply what every box has.
  EXPECT_NE(BoxOf(3).StateName(), "3");
}

TEST_P(MainRoad, ALevelThatComesAsAPackIsDownloadedWithItsProgressShown) {
  StartApp();
  EnterTheMap();
  OpenModule(3, LevelType::Recognize);
  const Ref<LevelMenuItem> entry = road::EntryOf(LevelType::Recognize);
  std::string progress;
  // The text is copied at each check while the entry still exists; once the scene has changed, the
  // last progress shown remains for the match below.
  stage.WaitUntil([&] {
    if (entry) progress = entry->textProgress->text;
    return Scenes::ActiveName() != "Main";
  });
  // The whole text must match, with one decimal in both numbers, as in 下载：0.5/1.2MB.
  EXPECT_THAT(progress, ::testing::MatchesRegex("下载：[0-9]+\\.[0-9]/[0-9]+\\.[0-9]MB"));
  Recognise('b');
  stage.WaitUntil([] { return ModuleProgressService::getInstance().GetProgress(3) != nullptr; }, 30);
}

// While the store reviews the app, levels open only in order, and there is no way to the service chat.
TEST_P(MainRoad, InStoreReviewLevelsOpenOnlyInOrder) {
  // The servers are swapped before the app starts, so that it meets only the second one, which
  // lives until the test ends.
  server.Stop();
  LocalServer reviewing({"--store-review"});
  StartApp();
  EnterTheMap();
  EXPECT_FALSE(Named("btnHelp")->IsActive());
  player.Tap("levelItem3");
  stage.Wait(0.5f);
  Shot("road-review-refused");
  EXPECT_EQ(Named<Text>("PanelMessage/box/view/textMsg").text, "需要先完成上一关，才能继续新的关卡");
  // Without entries in the scene, the level's popup did not open behind the message.
  EXPECT_TRUE(SceneObject::World().GetAllBelow<LevelMenuItem>().empty());
  player.Tap("btnCancel");
  player.Tap("levelItem1");
  stage.WaitUntil([] { return !SceneObject::World().GetAllBelow<LevelMenuItem>().empty(); });
}

TEST_P(MainRoad, ARestInterruptsAModuleAndGivesItBackAlsoAcrossARestart) {
  using namespace std::chrono_literals;
  Calendar::SetVirtual(Calendar::Now());
  StoredSettings::SetInt(UserDefaultKey::RestMinute, 30);
  StartApp();
  EnterTheMap();
  OpenModule(1, LevelType::Recognize);
  player.WaitForScene("RecognizeScene_1");
  // Jumps to two seconds short of the given time, then lets the stage run for two seconds so that
  // the app can notice the change.
  const auto pass = [&](std::chrono::seconds time) {
    Calendar::SetVirtual(Calendar::Now() + time - 2s);
    stage.Wait(2);
  };
  // One minute more than the 30 set above.
  pass(31min);
  EXPECT_EQ(Scenes::ActiveName(), "Rest");
  Shot("road-rest");
  pass(5min);
  player.WaitForScene("RecognizeScene_1");

  // Resting when the app ends, the child rests on at the next start, and then goes to the map.
  pass(31min);
  EXPECT_EQ(Scenes::ActiveName(), "Rest");
  pass(1min);
  stage.Restart();
  // Drops the instance held in memory, so the rest can't be carried over the restart by it.
  RestService::DestoryInstance();
  stage.Load("Launch");
  stage.WaitUntil([] { return Scenes::ActiveName() == "Rest"; }, 20);
  // With the minute before the restart this makes five, as long as the unbroken rest above.
  pass(4min);
  player.WaitForScene("Main");
}

TEST_P(MainRoad, ALoggedInChildsStarsReachTheServer) {
  StartApp();
  LogIn();
  Shot("road-member");

  OpenModule(1, LevelType::Recognize);
  Recognise('a');
  Practise();
  player.WaitForScene("Main");
  stage.Wait(2);
  std::vector<StudyProgressInfo> cloud;
  RoutineHost host;
  bool answered = false;
  host.Start(StudyApi::GetStudyProgress([&](bool ok, const std::string&, const auto& got, int) {
    EXPECT_TRUE(ok);
    cloud = got;
    answered = true;
  }));
  // The callback writes to locals by reference, so the test stays here until it has run.
  stage.WaitUntil([&] { return answered; });
  EXPECT_THAT(cloud, ::testing::Contains(StudyProgressInfo{.LevelId = 1, .Star = 3}));
}

TEST_P(MainRoad, TheCacheListFreesTheDiskAndTheLevelDownloadsAgain) {
  StartApp();
  LogIn();
  OpenModule(3, LevelType::Recognize);
  player.WaitForScene("RecognizeScene_1");
  // Kept for the checks after the deletion and after the second download.
  const std::string module = LevelResService::getInstance().GetRecognizePath(3);
  EXPECT_TRUE(fs::exists(module));
  player.Tap("btnGameBack");
  player.Tap("btnConfirm");
  player.WaitForScene("Main");
  ObjectRef close;
  // The popup is searched for afresh at each check, and its button is taken from within it; until
  // there is one, the empty reference keeps the wait going.
  stage.WaitUntil([&] {
    const auto popups = SceneObject::World().GetAllBelow<LevelMenu>();
    close = popups.empty() ? ObjectRef() : popups.front()->Object()->Descendant("btnBack");
    return close && player.CanTouch(close);
  });
  stage.Wait(1);
  player.Tap(close);
  stage.WaitUntil([&] { return player.CanTouch("btnSetting"); });
  player.Tap("btnSetting");
  AnswerTheGate();
  player.Tap("btnCache");
  stage.Wait(0.5f);
  Ref<CacheItem> row;
  for (const auto& item : SceneObject::World().GetAllBelow<CacheItem>()) {
    if (item->levelId == 3) row = item;
  }
  // Stops the test before an empty row would be used.
  ASSERT_TRUE(row);
  player.Tap(row->btnDel->Object());
  player.Tap("btnConfirm");
  stage.Wait(1);
  Shot("road-cache-freed");
  EXPECT_FALSE(fs::exists(module));
  EXPECT_EQ(Named<Text>("PanelMessage/box/view/textMsg").text, "删除成功");
  player.Tap("btnCancel");
  player.Tap("btnClose");
  stage.Wait(0.5f);

  OpenModule(3, LevelType::Recognize);
  player.WaitForScene("RecognizeScene_1");
  EXPECT_TRUE(fs::exists(module));
  EXPECT_TRUE(LevelResService::getInstance().GetResInfo(3, LevelResType::Recognize)->IsUnZiped);
}

// The widest phone, the design's own width, and a tablet.
INSTANTIATE_TEST_SUITE_P(Screens, MainRoad,
                         ::testing::Values(Vec2(1920, 1080), Vec2(1664, 768), Vec2(1024, 768)),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

}  // namespace
}  // namespace starpath
