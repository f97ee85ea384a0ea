#include "core/events/messenger.h"
#include "engine/assets/zip.h"
#include "engine/audio/audio.h"
#include "engine/audio/mixer.h"
#include "engine/base/process.h"
#include "engine/render/camera.h"
#include "engine/video/frame_stream.h"
#include "english/video/video_native_controller.h"
#include "menu/router/english_helper.h"
#include "net/stores/module_progress_service.h"
#include "startup/bundles/bundle_registry.h"
#include "startup/catalogue/level_res_service.h"
#include "support/player.h"

namespace starpath {
namespace {

constexpr int kLevel = 3;
constexpr double kVideoSeconds = 3;

// A few seconds of the test pattern, with a tone.
void MakeVideo(const fs::path& file) {
  fs::create_directories(file.parent_path());
  const std::string pattern = fmt::format("testsrc=size=416x192:rate=25:duration={}", kVideoSeconds);
  const std::string tone = fmt::format("sine=frequency=440:duration={}", kVideoSeconds);
  const ProgramResult made =
      RunProgram({"ffmpeg", "-v", "error", "-f", "lavfi", "-i", pattern, "-f", "lavfi", "-i", tone, "-c:v",
                  "libx264", "-pix_fmt", "yuv420p", "-c:a", "aac", file.string()});
  ASSERT_EQ(made.exitCode, 0) << made.output;
}

// Two moments: the script is told to have an apple touched at 0.5 s, and the video waits at 1 s; then it
// is told to wave at 1.5 s.
constexpr auto kTiming = R"({"wordName": "a", "audioPath": "a_lesson", "pauseList": [
  {"type": "TouchApple", "msgtime": 0.5, "stoptime": 1.0, "audios_1": "apple", "audios_2": "", "sprite": ""},
  {"type": "Wave", "msgtime": "1.5", "stoptime": "9", "audios_1": "", "audios_2": "", "sprite": ""}]})";

constexpr auto kLessonScene = R"({"objects": [
  {"name": "Main Camera", "position": [0, 0, -10], "components": [{"class": "Camera"}]},
  {"name": "VideoPlayer", "components": [{"class": "SpriteRenderer"}, {"class": "VideoPlayer"}]},
  {"name": "lesson", "components": [{"class": "LearnVideoNativeController"}]}]})";

class Lesson : public PlayTest {
 protected:
  void SetUp() override {
    EnglishHelper::LevelId = kLevel;
    MakeVideo(fs::path(LevelResService::getInstance().GetRealItemPath(kLevel)) / "Learn/lesson_a.mp4");
    stage.AddAsset("Scenes/LessonFixture.json", kLessonScene);
  }

  // The learn pack's resources, which hold the timing file.
  void LoadThePack(std::string_view timing) {
    const fs::path bundle = folder.Path() / fmt::format("resources{}.zip", ++packs);
    WriteZip(bundle, {{"Assets/Resources/Study/a/Config/config_a.txt", std::string(timing)}});
    stage.Set(R"({"name": "holder", "components": [{"class": "Camera"}]})");
    const SourcePtr before = AssetBundleCreate::getInstance().assetBundle();
    Named<Camera>("holder").Start(AssetBundleCreate::getInstance().loadResourcesBundle(bundle.string()));
    stage.WaitUntil([&] { return AssetBundleCreate::getInstance().assetBundle() != before; });
  }

  void Open() {
    stage.Load("LessonFixture");
    stage.Step();
    Messenger<std::string, std::string, std::string>::AddListener(
        "VideoAction", &Controller(), "heard",
        [this](const std::string& word, const std::string& type, const std::string& audio) {
          heard.push_back(fmt::format("{} {} {} at {:.1f}", word, type, audio, Video().CurrentTime()));
        });
  }

  static LearnVideoNativeController& Controller() { return Named<LearnVideoNativeController>("lesson"); }
  static VideoPlayer& Video() { return Named<VideoPlayer>("VideoPlayer"); }
  static void Answer() { Messenger<>::Broadcast("ResetVideo"); }
  static int StarsOfTheLesson() {
    const auto progress = ModuleProgressService::getInstance().GetProgress(kLevel);
    return progress ? progress->Learn : 0;
  }

  TempFolder folder;
  int packs = 0;
  std::vector<std::string> heard;
};

TEST_F(Lesson, TellsTheScriptEachMomentWaitsForItsAnswerAndEndsWithThreeStars) {
  LoadThePack(kTiming);
  Open();
  stage.WaitUntil([&] { return !heard.empty(); }, 2);
  EXPECT_THAT(heard, testing::ElementsAre("a_lesson TouchApple apple at 0.5"));

  // At its stop time the video waits for the child, however long.
  stage.WaitUntil([] { return Controller().isPause; }, 2);
  EXPECT_NEAR(Video().CurrentTime(), 1.0, 0.05);
  stage.Wait(5);
  EXPECT_NEAR(Video().CurrentTime(), 1.0, 0.05);
  EXPECT_FALSE(Video().IsPlaying());
  EXPECT_EQ(heard.size(), 1u);

  Answer();
  EXPECT_TRUE(Video().IsPlaying());
  stage.WaitUntil([&] { return heard.size() == 2; }, 2);
  EXPECT_EQ(heard[1], "a_lesson Wave  at 1.5");
  Answer();
  stage.WaitUntil([] { return StarsOfTheLesson() == 3; }, 5);
  EXPECT_GE(Video().CurrentTime(), kVideoSeconds - 0.1);
}

// The buttons that a lesson scene may bind, pressed while the script has a moment to answer.
TEST_F(Lesson, ItsButtonsPauseItPlayItOnAndFinishTheModule) {
  LoadThePack(kTiming);
  Open();
  stage.WaitUntil([&] { return !heard.empty(); }, 2);
  const struct {
    const char* operation;
    bool paused, message, playing;
    int stars;
  } presses[] = {
      {"ClickTestPause", true, true, false, 0},
      {"ClickTestPlay", false, false, true, 0},
      {"FinishPlay", false, false, false, 3},
  };
  for (const auto& press : presses) {
    SCOPED_TRACE(press.operation);
    const double before = Video().CurrentTime();
    EXPECT_TRUE(Named("lesson")->Send(press.operation));
    stage.Wait(0.3f);
    EXPECT_EQ(Controller().isPause, press.paused);
    EXPECT_EQ(Controller().isMsg, press.message);
    EXPECT_EQ(Video().IsPlaying(), press.playing);
    EXPECT_NEAR(Video().CurrentTime(), before + (press.playing ? 0.3 : 0), 0.05);
    EXPECT_EQ(StarsOfTheLesson(), press.stars);
  }
  EXPECT_EQ(heard.size(), 1u);
}

TEST_F(Lesson, AFrameThatComesLateLosesNoMoment) {
  LoadThePack(kTiming);
  Open();
  // The player sees no frame for 0.6 s, over the first message and the stop time.
  Controller().SetEnabled(false);
  stage.Wait(1.2f);
  Controller().SetEnabled(true);
  stage.Step();
  EXPECT_THAT(heard, testing::ElementsAre(testing::StartsWith("a_lesson TouchApple apple")));
  EXPECT_TRUE(Controller().isPause);  // And the stop time that went by holds the video now.
  Answer();
  stage.WaitUntil([&] { return heard.size() == 2; }, 2);
  EXPECT_THAT(heard[1], testing::StartsWith("a_lesson Wave"));
}

TEST_F(Lesson, WithoutItsTimingFileTheVideoPlaysThroughAndWithoutItsVideoTheModuleEndsAtOnce) {
  LoadThePack("{broken");
  Open();
  EXPECT_EQ(stage.log.TakeErrors("is not JSON"), 1);
  stage.WaitUntil([] { return StarsOfTheLesson() == 3; }, 5);
  EXPECT_TRUE(heard.empty());
  EXPECT_GE(Video().CurrentTime(), kVideoSeconds - 0.1);

  fs::remove(fs::path(LevelResService::getInstance().GetRealItemPath(kLevel)) / "Learn/lesson_a.mp4");
  ModuleProgressService::getInstance().ResetProgress();
  LoadThePack(kTiming);
  Open();
  EXPECT_EQ(stage.log.TakeErrors("There is no video"), 1);
  EXPECT_EQ(StarsOfTheLesson(), 3);
}

// The threads of the process that decode a video.
int Decoders() {
  int count = 0;
  for (const auto& task : fs::directory_iterator("/proc/self/task")) {
    if (ReadFile(task.path() / "comm").starts_with(FrameStream::kThreadName)) ++count;
  }
  return count;
}

// The loudest sample of the next step's sound that the speaker would play.
float Loudest(Mixer& mixer) {
  std::vector<float> sound(44100 / 60);
  mixer.Render(sound);
  float loudest = 0;
  for (const float sample : sound) loudest = std::max(loudest, std::abs(sample));
  return loudest;
}

TEST_F(Lesson, LeftInTheMiddleItLeavesNoListenerNoThreadAndNoSound) {
  const auto speaker = std::make_shared<Mixer>();
  Audio::SendTo(speaker);
  LoadThePack(kTiming);
  Open();
  stage.WaitUntil([&] { return Loudest(*speaker) > 0.01f; }, 1);
  EXPECT_EQ(Decoders(), 1);
  Answer();
  stage.Wait(0.3f);
  EXPECT_GT(Loudest(*speaker), 0.01f);
  stage.Set();  // Another scene, while the tone sounds.
  stage.Step();
  Loudest(*speaker);  // The voice fades out rather than clicks.
  EXPECT_EQ(Loudest(*speaker), 0);
  EXPECT_EQ(Decoders(), 0);
  // Nothing is left to hear a pause or an answer.
  EXPECT_FALSE(MessengerInternal::eventTable.contains("ResetVideo"));
  EXPECT_FALSE(MessengerInternal::eventTable.contains("PauseVideo"));
  EXPECT_EQ(StarsOfTheLesson(), 0);
}

}  // namespace
}  // namespace starpath
