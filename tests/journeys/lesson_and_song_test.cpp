// A letter's lesson and song as a child comes to them: from the map into the letter's recognising scene,
// whose entries lead to each; through the lesson's questions and the song's bubbles to the reward, and on
// to the module that follows. The first level's films come with the app; the third level's come in packs
// that the entries fetch.
#include "engine/audio/audio.h"
#include "engine/scene/scenes.h"
#include "engine/video/video_player.h"
#include "english/song/letter_bubble.h"
#include "english/song/song_game.h"
#include "net/stores/module_progress_service.h"
#include "support/local_server.h"
#include "support/player.h"
#include "support/road.h"

namespace starpath {
namespace {

struct Letter {
  int level;
  char letter;
  const char* game;  // That the song shows.
  const char* friendOnTheLeft;
  Vec2 screen;
};

void PrintTo(const Letter& letter, std::ostream* out) {
  *out << letter.letter << " at " << letter.screen.x << "x" << letter.screen.y;
}

class LessonAndSong : public ::testing::TestWithParam<Letter> {
 protected:
  LessonAndSong() {
    Audio::OnClipStarted().Add(&stage.log, [this](const AudioClip& clip) { heard.push_back(clip.Path()); });
  }

  void ToTheRecognisingScene() {
    road::ToTheMap(stage, player);
    road::OpenModule(stage, player, GetParam().level, LevelType::Recognize);
    player.WaitForScene("RecognizeScene_1");
  }

  // Taps the scene's entry for the module; a missing pack is fetched first, with its progress shown.
  void Open(LevelType module, const std::string& scene) {
    road::TapEntry(stage, player, module);
    const Ref<LevelMenuItem> entry = road::EntryOf(module);
    std::string progress;
    stage.WaitUntil(
        [&] {
          if (entry && entry->textProgress->Object()->IsActive()) progress = entry->textProgress->text;
          return Scenes::ActiveName() == scene;
        },
        30);
    if (GetParam().level != 1) EXPECT_THAT(progress, ::testing::StartsWith("下载："));
  }

  void WaitForTheReward() {
    stage.WaitUntil([] { return SceneObject::Find("RewardStar(Clone)") != nullptr; }, 60);
  }

  std::string Letter() const { return std::string(1, GetParam().letter); }
  static ModuleProgressInfo Progress() {
    const auto progress = ModuleProgressService::getInstance().GetProgress(GetParam().level);
    return progress ? *progress : ModuleProgressInfo{};
  }
  static VideoPlayer& Video() { return Named<VideoPlayer>("VideoPlayer"); }
  int TimesHeard(const std::string& path) const { return static_cast<int>(std::ranges::count(heard, path)); }
  void Shot(const std::string& moment) { stage.Shot(fmt::format("journey-{}-{}", Letter(), moment)); }

  LocalServer server;
  Stage stage{GetParam().screen};
  Player player{stage};
  std::vector<std::string> heard;
};

TEST_P(LessonAndSong, TheLessonWaitsAtEachQuestionForATouchAndLeadsBackToRecognising) {
  ToTheRecognisingScene();
  Shot("entries");
  Open(LevelType::Learn, "LearnScene_1");
  for (const std::string target : {"TouchCapital", "TouchSmall", "TouchAnimal"}) {
    stage.WaitUntil([&] { return player.CanTouch(target) && Named(target)->LocalScale().x > 0.99f; }, 40);
    EXPECT_FALSE(Video().IsPlaying()) << target;
    stage.Wait(1);
    Shot("lesson-" + target);
    player.Tap(target);
    stage.WaitUntil([&] { return !Named(target)->IsActive() && Video().IsPlaying(); }, 10);
  }
  WaitForTheReward();
  EXPECT_EQ(Progress().Learn, 3);
  stage.Wait(1.5f);
  Shot("lesson-reward");
  // What follows a letter's lesson is its recognising.
  player.WaitForScene("RecognizeScene_1");
}

TEST_P(LessonAndSong, TheSongsGameBlowsTheLettersBubblesAndTheSongLeadsOnToPractise) {
  ToTheRecognisingScene();
  Open(LevelType::Sing, "SingScene_1");
  const SongGame& game = Named<SongGame>(GetParam().game);
  stage.WaitUntil([&] { return game.Object()->LocalScale().x == 1; }, 10);
  EXPECT_TRUE(Video().IsPlaying());

  // The first capital that the left friend blows bursts at a touch, once it is live, and says its letter.
  const std::string capital = fmt::format("big_{}(Clone)", Letter());
  const auto live = [&] {
    const ObjectRef bubble = SceneObject::Find(capital);
    return bubble && bubble->Get<LetterBubble>()->gameWorking;
  };
  stage.WaitUntil(live, 30);
  Shot("song-bubble");
  player.Tap(SceneObject::Find(capital)->Child("Bubble"));
  EXPECT_EQ(TimesHeard(fmt::format("Sing/{0}/Audios/big_{0}", Letter())), 1);

  // The friend on the left puts on its show, which ends with the letter.
  player.Tap(GetParam().friendOnTheLeft);
  stage.WaitUntil([&] { return TimesHeard(fmt::format("Sing/{0}/Audios/{0}", Letter())) == 1; }, 5);
  stage.Wait(0.5f);
  Shot("song-show");

  stage.WaitUntil([&] { return game.FinishEffect_1->IsActive(); }, 70);
  EXPECT_TRUE(Video().IsPlaying()) << "The finish comes before the end of the song";
  EXPECT_EQ(Progress().Sing, 0);
  stage.Wait(1);
  Shot("song-finish");
  WaitForTheReward();
  EXPECT_EQ(Progress().Sing, 3);
  EXPECT_EQ(TimesHeard("Sing/Common/Audios/sing_end"), 1);
  // What follows a song is the practise.
  player.WaitForScene("GameScene_1");
}

INSTANTIATE_TEST_SUITE_P(Letters, LessonAndSong,
                         ::testing::Values(Letter{1, 'a', "SkyGame", "bird_left", Vec2(1664, 768)},
                                           Letter{3, 'b', "SeaGame", "crab_left", Vec2(1024, 768)}),
                         [](const auto& info) { return std::string(1, info.param.letter); });

}  // namespace
}  // namespace starpath
