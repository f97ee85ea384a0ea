/*
 * Makes two short videos, queues a load that plays them and a second load behind it, and follows
 * the player until the next scene is there. It needs ffmpeg on the machine, as the videos are made
 * afresh for each test.
 */
#include "core/files/path_helper.h"
#include "engine/base/process.h"
#include "engine/scene/scenes.h"
#include "startup/loading/controllers.h"
#include "startup/loading/loading_manager.h"
#include "startup/loading/video_scene_main.h"
#include "support/player.h"

namespace starpath {
namespace {

constexpr float kVideoSeconds = 1;

// A second of the test pattern, with a tone.
void MakeVideo(const fs::path& file) {
  const std::string pattern = fmt::format("testsrc=size=416x192:rate=25:duration={}", kVideoSeconds);
  const std::string tone = fmt::format("sine=frequency=440:duration={}", kVideoSeconds);
  const std::string output = file;
  // The tone gives the file a sound track besides the picture, and any failure of ffmpeg shows its
  // own output.
  const ProgramResult made =
      RunProgram({"ffmpeg", "-v", "error", "-f", "lavfi", "-i", pattern, "-f", "lavfi", "-i", tone, "-c:v",
                  "libx264", "-pix_fmt", "yuv420p", "-c:a", "aac", output});
  ASSERT_EQ(made.exitCode, 0) << made.output;
}

class VideoSceneTest : public PlayTest {
 protected:
  void SetUp() override {
    MakeVideo(folder / "first.mp4");
    MakeVideo(folder / "second.mp4");
    stage.AddAsset(
        "Scenes/Next.json",
        R"({"objects": [{"name": "Main Camera", "position": [0, 0, -10], "components": [{"class": "Camera"}]}]})");
  }

  TempFolder folder;
};

TEST_F(VideoSceneTest, PlaysEachVideoOfTheLoadInTurnAndThenTheSceneQueuedBehindIt) {
  auto video = std::make_unique<LoadVideo>();
  video->VideoPath = PathHelper::AddFileProtocol(folder.Path().string());
  // The names come with and without an extension, and both lead to an .mp4 file. The one in the
  // middle does not exist: it must cost one logged error and not hold up the last.
  video->VideoNameList = {"first", "missing", "second.mp4"};
  auto next = std::make_unique<LoadPackage>();
  next->sceneName = "Next";
  LoadingManager& loading = LoadingManager::getInstance();
  loading.AddScene(std::move(video), /*checkRepeat=*/false);
  loading.AddScene(std::move(next), /*checkRepeat=*/true);
  loading.GoLoading();
  player.WaitForScene("VideoScene");

  std::vector<std::string> played;
  const float seconds = stage.WaitUntil([&] {
    // Looks at the scene first, since the player object goes away with it and could not be found
    // afterwards.
    if (Scenes::ActiveName() != "VideoScene") return true;
    const VideoPlayer& video = Named<VideoPlayer>("VideoPlayer");
    // This runs at every step, so an address is noted only when it differs from the last one.
    if (video.IsPlaying() && (played.empty() || played.back() != video.Url())) {
      played.push_back(video.Url());
      if (played.size() == 1) stage.Shot("video-scene");
    }
    return false;
  });
  EXPECT_THAT(played,
              ::testing::ElementsAre((folder / "first.mp4").string(), (folder / "second.mp4").string()));
  EXPECT_GE(seconds, 2 * kVideoSeconds) << "both play to their end";
  EXPECT_EQ(stage.log.TakeErrors("missing.mp4"), 1);
  player.WaitForScene("Next");
  EXPECT_FALSE(loading.HaveScene());
}

}  // namespace
}  // namespace starpath
