/*
 * Checks the static router EnglishHelper together with the load queue behind it, and the router's
 * helpers for speech evaluation, texture scaling and copying films. The router keeps its state in
 * static fields, so the tests set the level, the module and the stars themselves before a call
 * that depends on them. Where the router leads is read from the LoadingManager's current load by
 * its scene name. Other effects are read from stored progress, from what a listening host was
 * asked, from messages or from files on disk.
 */
#include <gtest/gtest.h>

#include <gmock/gmock.h>

#include "core/events/messages.h"
#include "core/events/messenger.h"
#include "engine/settings/stored_settings.h"
#include "host/desktop_activity.h"
#include "menu/router/english_helper.h"
#include "net/stores/level_service.h"
#include "net/stores/module_progress_service.h"
#include "startup/catalogue/level_res_service.h"
#include "startup/loading/controllers.h"
#include "startup/loading/loading_manager.h"
#include "startup/loading/pipeline/load_hot_patch.h"
#include "startup/loading/scene_helpers.h"
#include "support/baked_packs.h"
#include "support/player.h"
#include "support/stage.h"

namespace starpath {
namespace {

// Each case gives the stars before, the mistake counts passed one after another, and the stars
// after. In {3, {2, 1, 5}, 1}, 2 mistakes lower 3 stars to 2, 1 mistake leaves them, and 5 lower
// them to 1. From 0 stars a count may also raise them: no mistakes give 3, and 3 mistakes give 2.
// A count of -2 has the same effect as 2.
TEST(Router, MistakesOnlyEverLowerTheStarsButForAFirstCount) {
  const struct {
    int star;
    std::vector<int> mistakes;
    int expected;
  } cases[] = {
      {3, {2}, 2}, {3, {2, 1}, 2}, {3, {2, 1, 5}, 1}, {3, {0}, 3},  {2, {0}, 2},
      {1, {2}, 1}, {0, {0}, 3},    {0, {3}, 2},       {-1, {4}, 1}, {3, {-2}, 2},
  };
  for (const auto& one : cases) {
    EnglishHelper::Star = one.star;
    for (const int mistakes : one.mistakes) EnglishHelper::SetWrong(mistakes);
    EXPECT_EQ(EnglishHelper::Star, one.expected) << "from " << one.star;
  }
}

}  // namespace
}  // namespace starpath

namespace starpath {
namespace {

class Chain : public ::testing::Test {
 protected:
  Chain() {
    // Two forms of level 1 that differ in isLetter alone; After picks one by its index, the letter
    // form at 0.
    LevelInfo letter, word;
    letter.LevelId = 1;
    letter.isLetter = true;
    word.LevelId = 1;
    levels = {letter, word};
  }

  // What the chain opens after the module, as the scene that the load queue presents.
  std::string After(LevelType module, bool letterLevel) {
    // The stored list holds just the chosen form, so the router finds that one for level 1. The
    // list, the level and the module all have to be set before LoadNextScene reads them.
    LevelService::getInstance().SetList({levels[letterLevel ? 0 : 1]});
    EnglishHelper::LevelId = 1;
    EnglishHelper::currentModule = module;
    EnglishHelper::LoadNextScene();
    const Ref<BaseLoad> current = LoadingManager::getInstance().GetCurrent();
    // An empty name means that no load is current.
    return current ? current->GetSceneName() : "";
  }

  Stage stage;
  std::vector<LevelInfo> levels;
};

TEST_F(Chain, LeadsFromModuleToModuleAndBackToTheMap) {
  // After Learn the kind of level decides: a letter level goes on to recognising, another one to
  // drawing. The calls share one queue, so each must make its own load the current one.
  EXPECT_EQ(After(LevelType::Learn, true), "RecognizeScene_1");
  EXPECT_EQ(After(LevelType::Learn, false), "DrawScene_1");
  EXPECT_EQ(After(LevelType::Recognize, true), "GameScene_1");
  EXPECT_EQ(After(LevelType::Sing, true), "GameScene_1");
  EXPECT_EQ(After(LevelType::Game, true), "Main");
}

TEST_F(Chain, StoresAModulesStarsButNeverForAVisitWithoutALevel) {
  // An almost empty prefab under the reward's path, with one plain object and no components, so
  // that no reward sequence runs in this test.
  stage.AddAsset("Prefabs/RewardStar/RewardStar.json", R"({"objects": [{"name": "reward"}]})");
  EnglishHelper::LevelId = 4;
  EnglishHelper::Star = 2;
  EnglishHelper::Complete();
  // The two stars set above are stored as the result of the Game module of level 4.
  EXPECT_EQ(ModuleProgressService::getInstance().GetProgress(4)->Game, 2);
  // Level 0 is a visit without a level, for which no progress record may be made.
  EnglishHelper::LevelId = 0;
  EnglishHelper::CompleteRecognize();
  EXPECT_EQ(ModuleProgressService::getInstance().GetProgress(0), nullptr);
}

TEST_F(Chain, TheMaskSlotsAreOneAndAnEmptySlotDoesNothing) {
  std::string fired;
  // Called before anything has been registered, so it has to return quietly.
  EnglishHelper::FinishWrite_1();
  EnglishHelper::BeeGameActionStart([&] { fired += "a"; });
  // Replaces the action registered for the bee game, as both share one slot. Either call then runs
  // this second action, and since firing does not empty the slot, the result is "bb" rather than
  // "ab" or "b".
  EnglishHelper::SkySeaGameActionStart([&] { fired += "b"; });
  EnglishHelper::BeeGameAction();
  EnglishHelper::SkySeaGameAction();
  EXPECT_EQ(fired, "bb");
}

}  // namespace
}  // namespace starpath

namespace starpath {
namespace {

// Hears what the app asks of the host.
struct ListeningHost : DesktopActivity {
  // Both overrides note the request with its word in one list, so the order between starts and
  // stops can be checked too.
  void StartOralEvaluation(const std::string& word) override { asked.push_back("start " + word); }
  void StopOralEvaluation(const std::string& word) override { asked.push_back("stop " + word); }
  std::vector<std::string> asked;
};

TEST(OralEvaluation, AsksForTheLevelsWordAndPassesTheHostsAnswersOn) {
  Stage stage;
  // Making it is enough for the router to reach it; the test passes it nowhere.
  ListeningHost host;
  std::vector<std::string> heard;
  // No word has been stored yet, and the host is then asked to stop "a". The word stored on the
  // next line is the one that the start uses.
  EnglishHelper::StopOralEvaluation();
  StoredSettings::SetString("TargetWord", "cat");
  EnglishHelper::StartOralEvaluationTest(
      [&](const std::string& score) { heard.push_back("score " + score); },
      [&](const std::string& path) { heard.push_back("audio " + path); },
      [&](const std::string& volume) { heard.push_back("volume " + volume); });
  EXPECT_THAT(host.asked, ::testing::ElementsAre("stop a", "start cat"));

  stage.Set(R"({"name": "NativeCallbackReceiver", "components": [{"class": "NativeCallbackReceiver"}]})");
  // The host answers by method name. The answers come in another order than the callbacks were
  // given, so a mix-up between score, audio and volume would show.
  for (const auto& [method, text] : {std::pair{"VolumeChangedCallback", "loud"},
                                     {"LocalAudiosCallback", "/x.mp3"},
                                     {"StopOralEvaluationCallback", "87"}}) {
    Named(HostActivity::kReceiverObject)->Send(method, Value(text));
  }
  EXPECT_THAT(heard, ::testing::ElementsAre("volume loud", "audio /x.mp3", "score 87"));
}

}  // namespace
}  // namespace starpath

namespace starpath {
namespace {

TEST(ScaleTexture, SamplesTheSourceSmoothlyAtTheTargetsCornersOfTexels) {
  // Red rises to the right, green upwards.
  Bitmap source(4, 4);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x)
      source.At(x, y) = {static_cast<uint8_t>(x * 80), static_cast<uint8_t>(y * 80), 0, 255};
  }
  const auto from = std::make_shared<Picture>(source);
  const auto to = std::make_shared<Picture>(Bitmap(2, 2));
  // Columns 0 to 3 of the source have red 0, 80, 160 and 240. Target column 1 samples at 0.5,
  // which is 0.5 * 4 - 0.5 = 1.5 in source texels, so it gets the mean of 80 and 160, 120. Target
  // column 0 samples at -0.5, which is held at the edge and gives 0. Green does the same by rows.
  EnglishHelper::ScaleTexture(from, to);
  // At (0, 0), (0.5, 0), (0, 0.5) and (0.5, 0.5): the first texel, and halfway between the middle two.
  EXPECT_EQ(to->Texels().At(0, 0), (Texel{0, 0, 0, 255}));
  EXPECT_EQ(to->Texels().At(1, 0), (Texel{120, 0, 0, 255}));
  EXPECT_EQ(to->Texels().At(0, 1), (Texel{0, 120, 0, 255}));
  EXPECT_EQ(to->Texels().At(1, 1), (Texel{120, 120, 0, 255}));
}

}  // namespace
namespace {

// A file of the built-in level stands for its films, which the start-up puts among the saved packs.
TEST(BuiltInFilms, AreCopiedAmongThePacksWhenMissingOrDifferentAndLeftWhenTheSame) {
  Stage stage;
  const LevelResService& packs = LevelResService::getInstance();
  // GetItemPath gives the place where the built-in level is read from, GetRealItemPath the one
  // among the saved packs that the copy goes to.
  const fs::path source = fs::path(packs.GetItemPath(LevelResService::kBuiltInLevel)) / "Game/dll/Level.dll";
  const fs::path copy =
      fs::path(packs.GetRealItemPath(LevelResService::kBuiltInLevel)) / "Game/dll/Level.dll";
  ASSERT_TRUE(fs::exists(source));
  // The first copy is to show that a missing file is created, so none may be there yet.
  ASSERT_FALSE(fs::exists(copy));

  EnglishHelper::CopyDirIntoDestDirectory("dll/Level.dll", "Game", /*overwrite=*/false);
  EXPECT_EQ(ReadFile(copy), ReadFile(source));

  // Makes the copy differ from its source, which tells the two overwrite modes apart.
  WriteFile(copy, "damaged");
  EnglishHelper::CopyDirIntoDestDirectory("dll/Level.dll", "Game", /*overwrite=*/false);
  EXPECT_EQ(ReadFile(copy), "damaged");  // Kept, unless asked to overwrite.
  EnglishHelper::CopyDirIntoDestDirectory("dll/Level.dll", "Game", /*overwrite=*/true);
  EXPECT_EQ(ReadFile(copy), ReadFile(source));

  // Equal contents cannot show whether the file was written again, so the time of its last change
  // is compared.
  const auto written = fs::last_write_time(copy);
  EnglishHelper::CopyDirIntoDestDirectory("dll/Level.dll", "Game", /*overwrite=*/true);
  EXPECT_EQ(fs::last_write_time(copy), written);  // The same file is not written again.

  // A source that does not exist must leave no file behind, even when overwriting is asked for.
  EnglishHelper::CopyDirIntoDestDirectory("nothing.mp4", "Sing", /*overwrite=*/true);
  // The copy lies at Game/dll/Level.dll, so three steps up lead to the level's own folder.
  EXPECT_FALSE(fs::exists(copy.parent_path().parent_path().parent_path() / "Sing/nothing.mp4"));
}

}  // namespace
}  // namespace starpath

namespace starpath {
namespace {

using ::testing::ElementsAre;

// Gives "" for a null load, so a check on the name also works when nothing is current.
std::string NameOf(const Ref<BaseLoad>& load) {
  return load ? load->GetSceneName() : "";
}

// The load queue as level scripts and the router fill it: what each queues, in what order it goes, and the
// scene that it opens.
TEST(LoadQueue, GoesInTheOrderQueuedAndCompleteGoesOnToWhatWaitsOrElseToTheMap) {
  Stage stage;
  Player player(stage);
  // The test ends by loading the map, so there has to be a scene for it to open.
  AddEmptyMap(stage);
  LoadingManager& loading = LoadingManager::getInstance();
  // Moves the queue on by one and names what is current afterwards.
  const auto next = [&] {
    loading.GoLoading();
    return NameOf(loading.GetCurrent());
  };

  // A script's film and scene: Complete starts the film, the scene waits behind it, and nothing else does.
  PackageSceneHelper::LoadVideo("/films/", {"a.mp4", "b.mp4"});
  PackageSceneHelper::LoadScene("SingScene_1");
  // Queued twice on purpose. It has to wait just once, since HaveScene is false as soon as the
  // film and one scene have gone.
  PackageSceneHelper::LoadScene("SingScene_1");
  PackageSceneHelper::Complete();
  // The cast gives null when the current load is of another kind. The raw pointer does not keep
  // the load alive, so it is used up to the next move of the queue and then fetched again.
  const auto* film = dynamic_cast<const LoadVideo*>(loading.GetCurrent().Get());
  ASSERT_TRUE(film);
  EXPECT_EQ(film->VideoPath, "file:///films/");
  EXPECT_THAT(film->VideoNameList, ElementsAre("a.mp4", "b.mp4"));
  EXPECT_EQ(next(), "SingScene_1");
  EXPECT_FALSE(loading.HaveScene());

  // The router's film of the level, and then a scene of the module being played, from its own pack.
  const LevelResService& packs = LevelResService::getInstance();
  // The module set here decides the pack of the scene, so the paths checked below are those of
  // Recognize.
  EnglishHelper::LevelId = LevelResService::kBuiltInLevel;
  EnglishHelper::currentModule = LevelType::Recognize;
  EnglishHelper::LoadVideoAndScene("a.mp4", "RecognizeScene_2");
  film = dynamic_cast<const LoadVideo*>(loading.GetCurrent().Get());
  ASSERT_TRUE(film);
  EXPECT_EQ(film->VideoPath, packs.GetVideoPath(1));  // The built-in level's folder needs no protocol.
  EXPECT_THAT(film->VideoNameList, ElementsAre("a.mp4"));
  EXPECT_EQ(film->LevelId, 1);
  EXPECT_EQ(next(), "RecognizeScene_2");
  const auto* scene = dynamic_cast<const LoadHotPatch*>(loading.GetCurrent().Get());
  ASSERT_TRUE(scene);
  EXPECT_EQ(scene->AssemblyPath, packs.GetRecognizeDllFilePath(1));
  EXPECT_EQ(scene->ScenePath, packs.GetRecognizeAssetBundlePath(1) + "RecognizeScene_2");
  EXPECT_FALSE(loading.HaveScene());

  // A scene of the lesson's pack brings its bundles and skeletons, and no script.
  std::vector<std::string> loaded;
  // The lambda copies what, because the parameter refers to a temporary string that is gone once
  // hear returns. The list is captured by reference and outlives the loading.
  const auto hear = [&](const char* message, const std::string& what) {
    Messenger<std::string>::AddListener(
        message, &stage.log, message, [&, what](const std::string& path) { loaded.push_back(what + path); });
  };
  hear(MsgConst::LoadAssemblyComplete, "script ");
  hear(MsgConst::LoadAssetBundleComplete, "resources ");
  hear(MsgConst::LoadSceneBundleComplete, "scene ");
  Messenger<>::AddListener(MsgConst::LoadSkeletonDataComplete, &stage.log, "skeletons",
                           [&] { loaded.push_back("skeletons"); });
  EnglishHelper::CopyDirIntoDestDirectory("lesson_a.mp4", "Learn", /*overwrite=*/true);
  EnglishHelper::LoadLearnGameScene("LearnScene_1", true);
  player.WaitForScene("LearnScene_1");
  const std::string bundles = packs.GetLearnAssetBundlePath(1);
  // The exact list also proves the order, resources before the scene and skeletons last, and that
  // no "script" entry came.
  EXPECT_THAT(loaded, ElementsAre("resources " + bundles + "learnresources",
                                  "scene " + bundles + "LearnScene_1", "skeletons"));

  // With nothing waiting, Complete leads to the map.
  PackageSceneHelper::Complete();
  EXPECT_EQ(NameOf(loading.GetCurrent()), "Main");
  player.WaitForScene("Main");
}

}  // namespace
}  // namespace starpath
