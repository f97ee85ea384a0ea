#include <chrono>
#include <thread>

#include "engine/scene/scene_object.h"
#include "engine/settings/stored_settings.h"
#include "english/song/letter_bubble.h"
#include "measure.h"
#include "menu/router/english_helper.h"
#include "support/stage.h"

namespace starpath::bench {
namespace {

// Long enough for the friends to blow a dozen bubbles and for the first ones to burst by themselves.
constexpr int kFrames = 40 * 60;
constexpr std::chrono::microseconds kFrameTime{16'667};

// The first letter's song with its sky game, paced as a screen paces it, so that the film's pictures are
// decoded on their own thread in the time that they would really have.
TEST(Song, PlaysWithItsGameWithinAFrame) {
  Stage stage;
  EnglishHelper::LevelId = 1;
  StoredSettings::SetString("TargetWord", "a");
  EnglishHelper::CopyDirIntoDestDirectory("sing_a.mp4", "Sing", /*overwrite=*/true);
  stage.Load("SingScene_1");

  std::vector<double> frames;
  int mostBubbles = 0;
  auto due = std::chrono::steady_clock::now();
  for (int frame = 0; frame < kFrames; ++frame) {
    std::this_thread::sleep_until(due += kFrameTime);
    frames.push_back(MillisecondsOf([&] {
      stage.TheEngine().Step();
      stage.Draw();
    }));
    if (frame % 60 == 0) {
      mostBubbles =
          std::max(mostBubbles, static_cast<int>(SceneObject::World().GetAllBelow<LetterBubble>().size()));
    }
  }
  ASSERT_GE(mostBubbles, 6) << "The game did not play along";
  Report("a song with its game, the median frame", Median(frames), "ms");
  Report("its 99th percentile frame", Percentile(frames, 0.99), "ms", 16);
}

}  // namespace
}  // namespace starpath::bench
