// The baked songs of two letters: the first level's, built into the app, and one that comes in its level's
// Sing pack. Each is checked as the song player and the song's game will meet it.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cmath>
#include <cstring>

#include "engine/assets/zip.h"
#include "engine/base/files.h"
#include "engine/base/folders.h"
#include "engine/base/json.h"
#include "engine/base/process.h"
#include "engine/base/temp_folder.h"

namespace starpath {
namespace {

constexpr int kSampleRate = 44100;

struct Song {
  std::string letter;
  int level;
  bool builtIn;  // The first level's files come with the app; the others come in packs.
};

void PrintTo(const Song& song, std::ostream* out) {
  *out << song.letter;
}

std::string Output(const std::vector<std::string>& command) {
  const ProgramResult result = RunProgram(command);
  if (result.exitCode != 0) throw std::runtime_error(result.output);
  return result.output;
}

class SongVideo : public testing::TestWithParam<Song> {
 protected:
  SongVideo() : video_(folder_ / "song.mp4") {
    const Song& song = GetParam();
    const std::string name = "sing_" + song.letter + ".mp4";
    if (song.builtIn) {
      fs::copy_file(Folders::Streaming() / fmt::format("Levels/Level{}/Sing", song.level) / name, video_);
    } else {
      WriteFile(video_, ZipReader(PackOf(song.level)).Read(name));
    }
    const Json info = Json::parse(Output({"ffprobe", "-v", "error", "-show_entries",
                                          "stream=codec_type,codec_name,width,height,pix_fmt,r_frame_rate,"
                                          "channels,sample_rate,duration:format=duration",
                                          "-of", "json", video_.string()}));
    streams_ = info["streams"];
    length_ = std::stod(info["format"]["duration"].get<std::string>());
    const fs::path config =
        Folders::Resources() / fmt::format("Sing/{0}/Config/config_{0}.json", song.letter);
    timing_ = Json::parse(ReadFile(config));
  }

  // The file of the level's Sing pack, as the pack index lists it.
  static fs::path PackOf(int level) {
    const fs::path packs = Folders::Share() / "packs";
    for (const Json& entry : Json::parse(ReadFile(packs / "index.json"))) {
      if (entry["level"] == level && entry["type"] == "ting") return packs / entry["file"].get<std::string>();
    }
    throw std::runtime_error(fmt::format("no Sing pack for level {}", level));
  }

  // The sound, decoded by the ffmpeg program.
  std::vector<float> Sound() const {
    const fs::path raw = folder_ / "sound.raw";
    Output({"ffmpeg", "-v", "error", "-y", "-i", video_.string(), "-f", "f32le", "-ac", "1", "-ar",
            std::to_string(kSampleRate), raw.string()});
    const Bytes bytes = ReadFile(raw);
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return samples;
  }

  // Mean power from `from` to `to` seconds, in decibels.
  static double Level(const std::vector<float>& sound, double from, double to) {
    const auto first = static_cast<size_t>(from * kSampleRate);
    const auto last = std::min(sound.size(), static_cast<size_t>(to * kSampleRate));
    double power = 0;
    for (size_t i = first; i < last; ++i) power += sound[i] * sound[i];
    return 10 * std::log10(power / static_cast<double>(std::max<size_t>(1, last - first)) + 1e-12);
  }

  std::vector<std::pair<std::string, double>> Entries() const {
    std::vector<std::pair<std::string, double>> entries;
    for (const Json& entry : timing_["pauseList"]) {
      entries.emplace_back(entry["type"], std::stod(entry["msgtime"].get<std::string>()));
    }
    return entries;
  }

  TempFolder folder_;
  fs::path video_;
  Json streams_;
  Json timing_;
  double length_ = 0;
};

TEST_P(SongVideo, IsAFullSongWithPictureAndSound) {
  EXPECT_GE(length_, 40);
  EXPECT_LE(length_, 60);
  ASSERT_EQ(streams_.size(), 2u) << streams_.dump();
  const Json& picture = streams_[0];
  EXPECT_EQ(picture["codec_type"], "video");
  EXPECT_EQ(picture["codec_name"], "h264");
  EXPECT_EQ(picture["pix_fmt"], "yuv420p");
  EXPECT_EQ(picture["width"], 1664);
  EXPECT_EQ(picture["height"], 768);
  EXPECT_EQ(picture["r_frame_rate"], "25/1");
  const Json& sound = streams_[1];
  EXPECT_EQ(sound["codec_type"], "audio");
  EXPECT_EQ(sound["codec_name"], "aac");
  EXPECT_EQ(sound["channels"], 1);
  EXPECT_EQ(sound["sample_rate"], "44100");
  EXPECT_NEAR(std::stod(sound["duration"].get<std::string>()), length_, 0.1);
}

// The game comes up a few seconds in, then releases capitals on the left and small letters on the right by
// turns, and lights its finish a few seconds before the end; every entry fires while the video still plays.
TEST_P(SongVideo, TheTimingFileLeadsTheGameThroughTheSong) {
  EXPECT_EQ(timing_["wordName"], GetParam().letter);
  EXPECT_EQ(timing_["audioPath"], GetParam().letter);
  const auto entries = Entries();
  ASSERT_GE(entries.size(), 10u);
  EXPECT_EQ(entries.front().first, "ShowObjects");
  EXPECT_GE(entries.front().second, 1.5);
  EXPECT_LE(entries.front().second, 6);
  EXPECT_EQ(entries.back().first, "VideoFinish");
  EXPECT_GE(length_ - entries.back().second, 2);
  EXPECT_LE(length_ - entries.back().second, 8);

  int lefts = 0, rights = 0;
  for (size_t i = 1; i + 1 < entries.size(); ++i) {
    const char* expected = i % 2 == 1 ? "CreateBubbleLeft" : "CreateBubbleRight";
    EXPECT_EQ(entries[i].first, expected) << "entry " << i;
    (i % 2 == 1 ? lefts : rights) += 1;
  }
  EXPECT_GE(lefts, 4);
  EXPECT_EQ(rights, lefts);

  for (size_t i = 0; i < entries.size(); ++i) {
    const Json& entry = timing_["pauseList"][i];
    EXPECT_THAT(entry["msgtime"].get<std::string>(), testing::MatchesRegex("[0-9]+\\.[0-9]"))
        << "entry " << i;
    EXPECT_LT(entries[i].second, length_ - 0.1) << "entry " << i;
    if (i > 0) EXPECT_GT(entries[i].second, entries[i - 1].second) << "entry " << i;
    for (const char* key : {"stoptime", "audios_1", "audios_2", "sprite"})
      EXPECT_TRUE(entry.contains(key)) << key;
  }
}

// A bubble comes as its letter is sung: the voice is heard at each entry, over the quieter tune just before.
TEST_P(SongVideo, TheChantIsHeardAsEachBubbleComes) {
  const std::vector<float> sound = Sound();
  for (const auto& [type, at] : Entries()) {
    if (!type.starts_with("CreateBubble")) continue;
    const double sung = Level(sound, at - 0.1, at + 0.3);
    const double before = Level(sound, at - 0.35, at - 0.1);
    EXPECT_GT(sung, -24) << type << " at " << at;
    EXPECT_GT(sung - before, 6) << type << " at " << at << ": " << sung << " dB against " << before;
  }
}

INSTANTIATE_TEST_SUITE_P(Letters, SongVideo, testing::Values(Song{"a", 1, true}, Song{"b", 3, false}),
                         [](const testing::TestParamInfo<Song>& info) { return info.param.letter; });

}  // namespace
}  // namespace starpath
