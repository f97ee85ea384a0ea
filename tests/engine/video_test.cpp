/*
 * Plays a generated video through the scene's player and checks its clock, picture, sound, errors
 * and clean-up. The fixture has the ffmpeg program write a clip into a temporary folder before
 * each test, and a test then sets a scene around a player and counts its events. Pictures are
 * compared with frames that ffmpeg extracts from the same clip, and sound is judged by how often
 * it crosses zero. Time moves only as the test steps, waits or listens, so playback can be checked
 * to the step.
 */
#include <dirent.h>

#include "ear.h"
#include "engine/base/process.h"
#include "engine/render/screen.h"
#include "engine/video/video_player.h"
#include "support/player.h"

namespace starpath {
namespace {

constexpr double kSeconds = 3;
constexpr int kWidth = 320, kHeight = 240;
// The tones of the two audio tracks.
constexpr int kFirstTone = 440, kSecondTone = 880;

// A few seconds of the test pattern, with a tone on each of two audio tracks.
void MakeVideo(const fs::path& file) {
  const std::string pattern =
      fmt::format("testsrc=size={}x{}:rate=25:duration={}", kWidth, kHeight, kSeconds);
  std::vector<std::string> command = {"ffmpeg", "-v", "error", "-f", "lavfi", "-i", pattern};
  // Each tone becomes an input of its own after the picture's input 0, so the maps below make 440
  // Hz audio track 0 and 880 Hz track 1.
  for (const int tone : {kFirstTone, kSecondTone}) {
    const std::string sine = fmt::format("sine=frequency={}:duration={}", tone, kSeconds);
    command.insert(command.end(), {"-f", "lavfi", "-i", sine});
  }
  const std::string output = file;
  command.insert(command.end(), {"-map", "0:v", "-map", "1:a", "-map", "2:a", "-c:v", "libx264", "-pix_fmt",
                                 "yuv420p", "-c:a", "aac", "-threads", "1", output});
  const ProgramResult made = RunProgram(command);
  // A fatal assertion only returns from this function, which must therefore return void. Raised
  // during SetUp, it also keeps the test body from running.
  ASSERT_EQ(made.exitCode, 0) << made.output;
}

// The picture that the ffmpeg program shows at that moment.
Bitmap SourcePicture(const fs::path& video, double seconds) {
  // The moment is part of the name, so that pictures of several moments do not collide in one
  // folder.
  const fs::path png = video.parent_path() / fmt::format("at{}.png", seconds);
  // With -ss after the input, ffmpeg decodes from the start and drops frames up to that time,
  // which is exact to the frame.
  const ProgramResult made = RunProgram(
      {"ffmpeg", "-v", "error", "-i", video, "-ss", fmt::format("{}", seconds), "-frames:v", "1", png});
  EXPECT_EQ(made.exitCode, 0) << made.output;
  return Bitmap::Decode(ReadFile(png));
}

// The mean difference per colour channel, leaving alpha out. Differing sizes fail the test without
// stopping it, so the loop keeps to the shorter picture. An empty first picture gives NaN, with
// which neither a less-than nor a greater-than check passes.
double Difference(const Bitmap& a, const Bitmap& b) {
  EXPECT_EQ(a.width, b.width);
  EXPECT_EQ(a.height, b.height);
  double sum = 0;
  for (size_t i = 0; i < std::min(a.texels.size(), b.texels.size()); ++i) {
    sum += std::abs(a.texels[i].r - b.texels[i].r) + std::abs(a.texels[i].g - b.texels[i].g) +
           std::abs(a.texels[i].b - b.texels[i].b);
  }
  return sum / (3.0 * static_cast<double>(a.texels.size()));
}

// Linux lists each thread of the process as an entry here, the calling one included; the names
// that begin with a dot are the folder itself and its parent.
int ThreadCount() {
  int count = 0;
  DIR* tasks = opendir("/proc/self/task");
  while (const dirent* entry = readdir(tasks)) count += entry->d_name[0] != '.';
  closedir(tasks);
  return count;
}

class VideoTest : public PlayTest {
 protected:
  void SetUp() override { MakeVideo(video); }

  // Replaces the whole scene, so a reference from an earlier call must not be used afterwards. The
  // extra fields go right behind the url and have to bring their own leading comma. The counters
  // run on from call to call.
  VideoPlayer& SetPlayer(const std::string& url, std::string_view fields = "") {
    stage.Set(fmt::format(R"({{"name": "screen", "components": [{{"class": "SpriteRenderer"}},
                              {{"class": "VideoPlayer", "url": "{}" {}}}]}})",
                          url, fields));
    VideoPlayer& player = Named<VideoPlayer>("screen");
    player.prepareCompleted.Add([this] { ++prepared; });
    player.loopPointReached.Add([this] { ++ended; });
    player.errorReceived.Add([this](const std::string&) { ++errors; });
    return player;
  }

  TempFolder folder;
  // Built from the folder, which must therefore be declared before it.
  fs::path video = folder / "pattern.mp4";
  int prepared = 0, ended = 0, errors = 0;

  Ear ear{stage};
};

TEST_F(VideoTest, TimeFollowsTheStepsThroughPlayPauseAndEnd) {
  VideoPlayer& player = SetPlayer("file://" + video.string());
  player.Prepare();
  // Preparing is only asked for here; the next step carries it out.
  EXPECT_FALSE(player.IsPrepared());
  stage.Step();
  EXPECT_TRUE(player.IsPrepared());
  EXPECT_EQ(prepared, 1);
  EXPECT_NEAR(player.Length(), kSeconds, 0.05);
  EXPECT_EQ(player.Texture()->TexelSize(), Vec2(kWidth, kHeight));
  stage.Wait(1);
  EXPECT_EQ(player.CurrentTime(), 0) << "it waits to be played";

  player.Play();
  EXPECT_TRUE(player.IsPlaying());
  stage.Wait(1);
  // An exact comparison works because the clock advances by the stage's steps and not by real
  // time.
  EXPECT_EQ(player.CurrentTime(), 1);
  player.Pause();
  stage.Wait(0.5f);
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_EQ(player.CurrentTime(), 1);

  player.Play();
  // One second was played before the pause, so what is left is the length less 1, give or take a
  // step.
  const float rest = stage.WaitUntil([&] { return ended > 0; });
  EXPECT_NEAR(rest, player.Length() - 1, Time::kStep);
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_EQ(player.CurrentTime(), player.Length());
  stage.Wait(1);
  EXPECT_EQ(ended, 1);

  // Again from the beginning, which plays once it is prepared anew.
  player.Play();
  stage.Step();
  EXPECT_EQ(prepared, 2);
  EXPECT_TRUE(player.IsPlaying());
  EXPECT_EQ(player.CurrentTime(), 0);
  player.Stop();
  EXPECT_FALSE(player.IsPrepared());
  EXPECT_EQ(errors, 0);
}

TEST_F(VideoTest, ThePictureIsTheSourcesAtThatTimeAndFillsTheScreensHeight) {
  VideoPlayer& player = SetPlayer(video.string());
  player.Play();
  stage.Step();  // Prepared, and playing from here.
  // Frames are 1/25 = 0.04 s apart, so both moments fall on the start of a frame: the 25th and the
  // 55th after the first.
  const double moments[] = {1, 2.2};
  for (const double moment : moments) {
    SCOPED_TRACE(moment);
    stage.WaitUntil([&] { return player.CurrentTime() >= moment; });
    const Bitmap& shown = player.Texture()->Texels();
    // The same decoder: the same texels, and a frame later they would already differ.
    EXPECT_LT(Difference(shown, SourcePicture(video, moment)), 0.2);
    EXPECT_GT(Difference(shown, SourcePicture(video, moment + 0.04)), 0.4);
  }

  // The picture fills the screen's height and keeps its shape, in the middle.
  stage.Shot("video-fitted");
  const Bitmap screen = stage.Look();
  const Vec2 size = Screen::Size();
  // On a screen of 1280 by 720, for example, the scale is 3, the picture is 960 wide and the
  // margin on the left is 160.
  const float scale = size.y / kHeight;
  const float left = (size.x - kWidth * scale) / 2;
  const Bitmap& shown = player.Texture()->Texels();
  // A screen of nearly the picture's own shape has no margin to look at.
  if (left > 4) {
    EXPECT_EQ(screen.At(static_cast<int>(left) - 4, 300), (Texel{0, 0, 0, 255})) << "outside the picture";
  }
  // The middles of three of its bars.
  for (const Vec2& at : {Vec2(0.3125f, 0.5f), Vec2(0.5625f, 0.75f), Vec2(0.6875f, 0.35f)}) {
    const Texel seen =
        screen.At(static_cast<int>(left + at.x * kWidth * scale), static_cast<int>(at.y * size.y));
    // The first point is texel (100, 120). The tolerance of 40 allows for the scaling, since each
    // point lies well inside a bar.
    const Texel source = shown.At(static_cast<int>(at.x * kWidth), static_cast<int>(at.y * kHeight));
    EXPECT_NEAR(seen.r, source.r, 40) << at.x;
    EXPECT_NEAR(seen.g, source.g, 40) << at.x;
    EXPECT_NEAR(seen.b, source.b, 40) << at.x;
  }
}

// Zero counts as positive, so silence has no crossings, nor has a sound of fewer than two samples.
// A sine crosses twice in each period.
int Crossings(std::span<const float> sound) {
  int crossings = 0;
  for (size_t i = 1; i < sound.size(); ++i) crossings += (sound[i - 1] < 0) != (sound[i] < 0);
  return crossings;
}

TEST_F(VideoTest, TheChosenAudioTrackIsHeard) {
  // A tone of 0 stands for silence: either the output is turned off or the clip has no such track.
  const struct {
    std::string fields;
    int tone;
  } cases[] = {
      {"", kFirstTone},
      {R"(, "audioTrack": 1)", kSecondTone},
      {R"(, "audioTrack": 1, "audioOutputMode": "None")", 0},
      {R"(, "audioTrack": 2)", 0},
  };
  ear.PlugIn();
  for (const auto& [fields, tone] : cases) {
    SCOPED_TRACE(fields);
    VideoPlayer& player = SetPlayer(video.string(), fields);
    player.Play();
    // Skips the start, while the player is still getting ready. The count below may then be off by
    // 2 % and one: 9 for 440, 18 for 880, 1 for silence.
    ear.Listen(0.25f);
    // Crossings of zero in half a second: one for each period.
    EXPECT_NEAR(Crossings(ear.Listen(0.5f)), tone, tone / 50 + 1);
    // Silence must not hold up the picture.
    EXPECT_TRUE(player.IsPlaying());
  }
}

TEST_F(VideoTest, AFileThatIsMissingOrDamagedLogsItsPathAndEndsAtOnce) {
  const fs::path damaged = folder / "damaged.mp4";
  // Keeps the head of a real video, so that it begins like one, and fills the rest with rubbish.
  WriteFile(damaged, ReadFile(video).substr(0, 4000) + Bytes(20000, 'x'));
  const fs::path text = folder / "notes.mp4";
  WriteFile(text, "not a video");
  for (const fs::path& file : {folder / "missing.mp4", damaged, text}) {
    SCOPED_TRACE(file);
    // The counters belong to the test and not to the player, so each file has to start from zero.
    ended = errors = 0;
    VideoPlayer& player = SetPlayer(file.string());
    player.Play();
    stage.Wait(0.5f);
    EXPECT_EQ(errors, 1);
    // The end is reported after a failure too, so whoever waits for it can go on.
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_FALSE(player.IsPrepared());
    EXPECT_EQ(player.Length(), 0);
    EXPECT_EQ(stage.log.TakeErrors(file.string()), 1);
  }
}

TEST_F(VideoTest, LeavingMidVideoLeavesNoSoundNorThread) {
  ear.PlugIn();
  // A first player is prepared and destroyed so that threads which stay for good are already in
  // the count taken below.
  SetPlayer(video.string()).Prepare();
  stage.Step();
  Named("screen")->Destroy();
  stage.Step();
  const int before = ThreadCount();  // The workers are there by now.

  VideoPlayer& player = SetPlayer(video.string());
  player.Play();
  ear.Listen(0.5f);
  EXPECT_GT(ThreadCount(), before);
  EXPECT_GT(Crossings(ear.Listen(0.1f)), 0);
  stage.Set();  // Another scene, in the middle of the video.
  // Leaves a moment for the sound to die away and the threads to finish before both are checked.
  ear.Listen(0.1f);
  EXPECT_EQ(ThreadCount(), before);
  const std::vector<float> heard = ear.Listen(0.5f);
  EXPECT_EQ(*std::ranges::max_element(heard), 0) << "sound goes on";
}

}  // namespace
}  // namespace starpath
