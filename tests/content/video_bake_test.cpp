#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cmath>
#include <cstring>

#include "bake/sound/pcm.h"
#include "content/bakery.h"
#include "engine/base/process.h"

namespace starpath::bake {
namespace {

using testing::AllOf;
using testing::HasSubstr;

// All on the first line, so that a sample starts on the second.
const std::string kLibraries =
    "local video, piece, effects, svg = require 'lib.video', require 'lib.piece', require 'lib.effects', "
    "(require 'lib.svg')\n";

// A red square comes in over blue while a chime plays on the first track, glides right, and grows while a
// burst plays on the second; then a yellow dot pops up. Two entries of the timing file follow the sounds and
// a mark.
const std::string kSample = R"(
local sample = {
  size = { 320, 240 },
  length = 4,
  background = { svg.rect(0, 0, 320, 240, 0, "#2266dd") },
  sounds = {
    { "chime", 0.5, effects.right, track = 1 },
    { "burst", "ask-0.5", effects.burst, track = 2 },
  },
  marks = { ask = 2.5 },
  layers = {
    { "square", picture = { size = { 40, 40 }, svg.rect(0, 0, 40, 40, 0, "#ee2222") }, at = { 80, 120 }, keys = {
      { 0, opacity = 0 }, { 0.2, opacity = 0.5 }, { 0.4, opacity = 0.5 },
      { "chime", opacity = 1 }, { "chime", x = 80 }, { "chime.end", x = 240 },
      { "ask", scale = 1 }, { "ask+0.5", scale = 2, ease = "linear" },
    } },
    { "dot", picture = { size = { 40, 40 }, svg.circle(20, 20, 20, "#ffdd00") }, at = { 160, 60 }, keys = {
      { "ask", scale = 0 }, { "ask+0.2", scale = 1 },
    } },
  },
  timing = { wordName = "word", audioPath = "sample", entries = {
    { "ShowObjects", msg = "chime.end+0.25", audio = "square" },
    { "Ask", msg = "burst.end+0.03", stop = "ask+1", audio = "a_square", sprite = "square" },
  } },
}
video.make("Video/sample.mp4", sample)
video.timing("Video/sample.txt", sample)
)";

struct Colour {
  int red, green, blue;
};
constexpr Colour kBlue = {0x22, 0x66, 0xdd};
constexpr Colour kRed = {0xee, 0x22, 0x22};
constexpr Colour kYellow = {0xff, 0xdd, 0x00};

void PrintTo(const Colour& colour, std::ostream* out) {
  *out << fmt::format("#{:02x}{:02x}{:02x}", colour.red, colour.green, colour.blue);
}

MATCHER_P(LooksLike, colour, "") {
  return std::abs(arg.red - colour.red) + std::abs(arg.green - colour.green) +
             std::abs(arg.blue - colour.blue) <
         30;
}

void RunOrFail(const std::vector<std::string>& command) {
  const ProgramResult result = RunProgram(command);
  ASSERT_EQ(result.exitCode, 0) << result.output;
}

// The picture of the video at a time, as rows of RGB, decoded by ffmpeg.
std::string FrameOf(const fs::path& video, double seconds, const fs::path& folder) {
  const fs::path file = folder / "frame.rgb";
  RunOrFail({"ffmpeg", "-v", "error", "-y", "-ss", std::to_string(seconds), "-i", video, "-frames:v", "1",
             "-f", "rawvideo", "-pix_fmt", "rgb24", file});
  return ReadFile(file);
}

Colour At(const std::string& frame, int width, int x, int y) {
  const auto channel = [&](int i) { return static_cast<unsigned char>(frame.at((y * width + x) * 3 + i)); };
  return {channel(0), channel(1), channel(2)};
}

class VideoBakeTest : public testing::Test {
 protected:
  void SetUp() override { bakery_.Bake(kLibraries + kSample); }

  fs::path Video() const { return bakery_.Resources() / "Video/sample.mp4"; }

  std::string Frame(double seconds) const { return FrameOf(Video(), seconds, folder_.Path()); }
  static Colour At(const std::string& frame, int x, int y) { return starpath::bake::At(frame, 320, x, y); }

  Pcm Track(int track) const {
    const fs::path file = folder_ / "track.raw";
    RunOrFail({"ffmpeg", "-v", "error", "-y", "-i", Video(), "-map", "0:a:" + std::to_string(track), "-f",
               "f32le", "-ac", "1", "-ar", std::to_string(kSampleRate), file});
    const Bytes bytes = ReadFile(file);
    Pcm sound(bytes.size() / sizeof(float));
    std::memcpy(sound.data(), bytes.data(), sound.size() * sizeof(float));
    return sound;
  }

  Bakery bakery_;
  TempFolder folder_;
};

TEST_F(VideoBakeTest, TheLayerIsWhereItsKeysPutIt) {
  struct Case {
    double seconds;
    int x, y;
    Colour colour;
  };
  // The square is 40 wide, and 80 once grown.
  const Case cases[] = {
      {0.0, 80, 120, kBlue},    // Not there yet.
      {2.0, 240, 120, kRed},    // It has arrived...
      {2.0, 80, 120, kBlue},    // ...and left its first place.
      {2.0, 270, 120, kBlue},   // Not yet grown.
      {3.5, 270, 120, kRed},    // Grown.
      {3.5, 240, 120, kRed},    // Grown about its centre.
      {3.5, 240, 170, kBlue},   // But no more than twice.
      {3.5, 10, 10, kBlue},     // The background is untouched.
      {2.0, 160, 60, kBlue},    // The dot is not up yet...
      {3.5, 160, 60, kYellow},  // ...and then it is,
      {3.5, 177, 43, kBlue},    // as round as it was drawn.
  };
  for (const Case& c : cases) {
    EXPECT_THAT(At(Frame(c.seconds), c.x, c.y), LooksLike(c.colour))
        << c.seconds << " s at " << c.x << "," << c.y;
  }
  // Half faded in, it is halfway between the two colours.
  const Colour half = At(Frame(0.3), 80, 120);
  EXPECT_THAT(half, LooksLike(Colour{(kRed.red + kBlue.red) / 2, (kRed.green + kBlue.green) / 2,
                                     (kRed.blue + kBlue.blue) / 2}));
}

TEST_F(VideoBakeTest, HasTheSizeTheLengthAndBothSoundTracks) {
  const ProgramResult result =
      RunProgram({"ffprobe", "-v", "error", "-show_entries",
                  "stream=codec_type,codec_name,width,height,pix_fmt,r_frame_rate,channels,duration,"
                  "sample_rate:format=duration",
                  "-of", "json", Video()});
  ASSERT_EQ(result.exitCode, 0) << result.output;
  const Json info = Json::parse(result.output);
  EXPECT_NEAR(std::stod(info["format"]["duration"].get<std::string>()), 4, 0.05);
  const Json& streams = info["streams"];
  ASSERT_EQ(streams.size(), 3);
  EXPECT_EQ(streams[0]["codec_name"], "h264");
  EXPECT_EQ(streams[0]["pix_fmt"], "yuv420p");
  EXPECT_EQ(streams[0]["width"], 320);
  EXPECT_EQ(streams[0]["height"], 240);
  EXPECT_EQ(streams[0]["r_frame_rate"], "25/1");
  for (const int i : {1, 2}) {
    EXPECT_EQ(streams[i]["codec_name"], "aac");
    EXPECT_NEAR(std::stod(streams[i]["duration"].get<std::string>()), 4, 0.05);
    EXPECT_EQ(streams[i]["channels"], 1);
    EXPECT_EQ(streams[i]["sample_rate"], "44100");
  }

  // Each sound is heard on its own track, from its moment on; the burst starts half a second before "ask".
  const auto heard = [](const Pcm& track, double from) {
    return Peak(std::span(track).subspan(Samples(from), Samples(0.1))) > 0.05;
  };
  const Pcm first = Track(0);
  const Pcm second = Track(1);
  EXPECT_FALSE(heard(first, 0.3));
  EXPECT_TRUE(heard(first, 0.55));
  EXPECT_FALSE(heard(second, 0.55));
  EXPECT_FALSE(heard(second, 1.85));
  EXPECT_TRUE(heard(second, 2.05));
  EXPECT_FALSE(heard(first, 2.05));
}

TEST_F(VideoBakeTest, TheTimingFileHasTheMomentsOfTheVideoInTenths) {
  const Json timing = Json::parse(ReadFile(bakery_.Resources() / "Video/sample.txt"));
  EXPECT_EQ(timing["wordName"], "word");
  EXPECT_EQ(timing["audioPath"], "sample");
  // The chime ends at 1.5 s; the burst, 0.9 s long, ends at 2.9 s. A moment is put off to its next tenth.
  const Json expected = Json::parse(R"([
    {"type": "ShowObjects", "msgtime": "1.8", "stoptime": "1.8", "audios_1": "square", "audios_2": "", "sprite": ""},
    {"type": "Ask", "msgtime": "3.0", "stoptime": "3.5", "audios_1": "a_square", "audios_2": "", "sprite": "square"}
  ])");
  EXPECT_EQ(timing["pauseList"], expected);
}

TEST_F(VideoBakeTest, EveryBakeGivesTheSameBytes) {
  Bakery other;
  other.Bake(kLibraries + kSample);
  for (const char* file : {"Video/sample.mp4", "Video/sample.txt"}) {
    EXPECT_TRUE(ReadFile(bakery_.Resources() / file) == ReadFile(other.Resources() / file)) << file;
  }
}

// A layer may move as often as a song's beat; this one hops from side to side 150 times.
TEST(VideoMotionTest, ALayerFollowsEveryKeyHoweverManyItHas) {
  Bakery bakery;
  bakery.Bake(kLibraries + R"(
local keys = {}
for k = 0, 150 do table.insert(keys, { k * 0.08, x = k % 2 == 0 and 40 or 120 }) end
video.make("Video/hops.mp4", { size = { 160, 80 }, length = 12.5,
  background = { svg.rect(0, 0, 160, 80, 0, "#2266dd") },
  layers = { { "dot", picture = { size = { 20, 20 }, svg.rect(0, 0, 20, 20, 0, "#ee2222") }, at = { 40, 40 }, keys = keys } },
})
)");
  const TempFolder folder;
  // Keys 140 and 141.
  for (const auto& [seconds, here, there] : {std::tuple{11.2, 40, 120}, std::tuple{11.28, 120, 40}}) {
    const std::string frame = FrameOf(bakery.Resources() / "Video/hops.mp4", seconds, folder.Path());
    EXPECT_THAT(At(frame, 160, here, 40), LooksLike(kRed)) << seconds;
    EXPECT_THAT(At(frame, 160, there, 40), LooksLike(kBlue)) << seconds;
  }
}

TEST(VideoFaultTest, FaultsOfTimeFailTheBakeWithTheirPlace) {
  const auto sample = [](const std::string& settings, const std::string& entries = "") {
    return kLibraries +
           "video.make('v.mp4', { size = { 64, 64 }, background = { svg.rect(0, 0, 64, 64, 0, '#ffffff') "
           "}, " +
           "sounds = { { 'tap', 'dot', effects.tap } }, marks = { dot = 1 }, " + settings +
           "timing = { entries = { " + entries + " } } })\n";
  };
  const std::pair<std::string, std::string> cases[] = {
      {sample("marks = { dot = 'tap.end' }, "), "depend on themselves"},
      {sample("length = 'tip', "), "no sound or mark 'tip'"},
      {sample("length = 'tap+half', "), "is no moment"},
      {sample("length = 1, "), "the sound 'tap' goes on"},
      {sample("length = 2, ", "{ 'Late', msg = 2.3 }"), "the entry 'Late' at 2.3 s lies beyond the end"},
      {sample("", "{ 'B', msg = 'dot' }, { 'A', msg = 0.5 }"), "the entry 'A' comes before 'B'"},
      {sample("size = { 65, 64 }, "), "even"},
      {sample("layers = { { 'l', picture = { size = { 8, 8 } }, at = { 0, 0 }, keys = { { 2, x = 1 }, { 1, x "
              "= 2 } } } }, "),
       "layer 'l': a key at 1 s follows one at 2 s"},
  };
  for (const auto& [description, fault] : cases) {
    Bakery bakery;
    EXPECT_THAT(bakery.Fault(description), AllOf(HasSubstr("content/sample.lua:2"), HasSubstr(fault)))
        << description;
  }
}

}  // namespace
}  // namespace starpath::bake
