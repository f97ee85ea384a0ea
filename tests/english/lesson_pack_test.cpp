#include "core/rest/rest_service.h"
#include "engine/base/files.h"
#include "engine/scene/scenes.h"
#include "engine/settings/stored_settings.h"
#include "engine/video/video_player.h"
#include "english/video/video_native_controller.h"
#include "menu/router/english_helper.h"
#include "net/stores/module_progress_service.h"
#include "startup/catalogue/level_res_service.h"
#include "support/baked_packs.h"
#include "support/player.h"
#include "support/scripted_server.h"

namespace starpath {
namespace {

// A level's lesson as the bake made it: the built-in first letter, or a word that comes as a pack.
struct Lesson {
  int level;
  std::string text;
  std::vector<std::string> targets;  // What the child is asked to touch, in turn.
};

void PrintTo(const Lesson& lesson, std::ostream* out) {
  *out << lesson.text;
}

class LessonPack : public ::testing::TestWithParam<Lesson> {
 protected:
  LessonPack() {
    ServeBakedPacks(server);
    AddEmptyMap(stage);  // Which the module goes back to.
    EnglishHelper::LevelId = GetParam().level;
    StoredSettings::SetString("TargetWord", GetParam().text);
    if (GetParam().level == 1) {
      // As the start of the app does: the built-in lesson is played from the level's folder among the packs.
      EnglishHelper::CopyDirIntoDestDirectory("lesson_" + GetParam().text + ".mp4", "Learn", true);
    } else {
      DownloadBakedPacks(stage, server, GetParam().level,
                         {{LevelResType::Learn, "learn", &LevelResService::GetLearnPath}});
    }
  }

  static int Stars() {
    const auto progress = ModuleProgressService::getInstance().GetProgress(GetParam().level);
    return progress ? progress->Learn : 0;
  }
  static VideoPlayer& Video() { return Named<VideoPlayer>("VideoPlayer"); }
  static LearnVideoNativeController& Controller() { return Named<LearnVideoNativeController>("lesson"); }

  void Shot(const std::string& moment) { stage.Shot(fmt::format("lesson-{}-{}", GetParam().text, moment)); }

  ScriptedServer server;
  Stage stage;
  Player player{stage};
};

TEST_P(LessonPack, EachPauseAsksForAThingThatATouchAnswersAndTheLessonEndsWithThreeStars) {
  EnglishHelper::LoadLearnScene();
  player.WaitForScene("LearnScene_1");
  stage.WaitUntil([] { return Video().IsPlaying(); }, 20);
  EXPECT_GE(Video().Length(), 20);
  EXPECT_LE(Video().Length(), 40);
  stage.Wait(2.5f);
  Shot("presents");

  for (const std::string& target : GetParam().targets) {
    // The video stands still at the pause, and the thing to touch comes up over it, with the hand.
    stage.WaitUntil([&] { return player.CanTouch(target) && Named(target)->LocalScale().x > 0.99f; }, 40);
    EXPECT_FALSE(Video().IsPlaying());
    const double pausedAt = Video().CurrentTime();
    stage.WaitUntil([&] { return Named(target + "/handPlace/hand")->IsActive(); }, 5);
    stage.Wait(1);
    Shot("ask-" + target);
    EXPECT_FALSE(Video().IsPlaying()) << "The video waits for the child";
    EXPECT_DOUBLE_EQ(Video().CurrentTime(), pausedAt);

    player.Tap(target);
    stage.Wait(0.3f);
    EXPECT_GT(Named(target)->LocalScale().x, 1.05f) << "The touch bounces it";
    Shot("touched-" + target);
    stage.WaitUntil([&] { return !Named(target)->IsActive() && Video().IsPlaying(); }, 10);
    EXPECT_GT(Video().CurrentTime(), pausedAt - 0.05);
    EXPECT_FALSE(Controller().isMsg);
  }
  stage.Wait(3);
  Shot("finale");
  EXPECT_EQ(Stars(), 0) << "Not before the end of the video";
  stage.WaitUntil([] { return Stars() > 0; }, 40);
  EXPECT_EQ(Stars(), 3);
}

// The skip button ends the lesson at once, even while it asks.
TEST_P(LessonPack, TheSkipButtonEndsTheLessonDuringAPause) {
  EnglishHelper::LoadLearnScene();
  player.WaitForScene("LearnScene_1");
  const std::string first = GetParam().targets.front();
  stage.WaitUntil([&] { return player.CanTouch(first); }, 40);
  EXPECT_FALSE(player.CanTouch("btnPlay")) << "Playing on would leave the question standing";
  player.Tap("btnSkip");
  stage.WaitUntil([] { return Stars() > 0; }, 10);
  EXPECT_EQ(Stars(), 3);
}

// A rest that interrupts the lesson gives it back as a new scene, in which only the new lesson hears the
// video.
TEST_P(LessonPack, ALessonThatARestInterruptedAsksOnlyInItsNewScene) {
  const std::string first = GetParam().targets.front();
  Calendar::SetVirtual(Calendar::Now());
  RestService::getInstance().SetRestMinute(30);
  EnglishHelper::LoadLearnScene();
  player.WaitForScene("LearnScene_1");
  stage.WaitUntil([&] { return player.CanTouch(first); }, 40);
  Calendar::SetVirtual(Calendar::Now() + std::chrono::minutes(31));
  player.WaitForScene(RestService::kRestScene);
  Calendar::SetVirtual(Calendar::Now() + std::chrono::seconds(RestService::kRestSeconds));
  player.WaitForScene("LearnScene_1");
  stage.WaitUntil([&] { return player.CanTouch(first) && Named(first)->LocalScale().x > 0.99f; }, 40);
  player.Tap(first);
  stage.WaitUntil([&] { return !Named(first)->IsActive() && Video().IsPlaying(); }, 10);
}

INSTANTIATE_TEST_SUITE_P(Lessons, LessonPack,
                         ::testing::Values(Lesson{1, "a", {"TouchCapital", "TouchSmall", "TouchAnimal"}},
                                           Lesson{22, "cat", {"TouchAnimal", "TouchWord"}}),
                         [](const auto& info) { return info.param.text; });

}  // namespace
}  // namespace starpath
