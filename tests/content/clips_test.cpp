// Every clip that the bake made, built in or in a level's pack, decoded as the app decodes it: each is heard
// over most of its length, lasts long enough to be heard at all, and is nowhere clipped. A clip of speech
// also ends as a voice does, dying away rather than stopping at full strength.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <map>
#include <set>

#include "bake/recipe.h"
#include "bake/sound/pcm.h"
#include "content/baked_content.h"
#include "engine/audio/sound_file.h"
#include "engine/base/files.h"
#include "engine/base/folders.h"

namespace starpath {
namespace {

constexpr double kWindow = 0.05;       // Seconds.
constexpr double kSounding = -45;      // dBFS: a window of this power or more is heard.
constexpr double kLeastShare = 0.25;   // Of a clip's windows, that must be heard.
constexpr double kShortest = 0.15;     // Seconds; the shortest word or effect lasts 0.2.
constexpr double kQuietest = -32;      // dBFS: speech and effects are baked to -18, music to -28.
constexpr float kHighestPeak = 0.95f;  // The bake leaves peaks at 0.8; the encoder may overshoot a little.
constexpr float kFullScale = 0.99f;
constexpr size_t kLongestRun = 2;  // Samples in a row at full scale.
// Of the power of speech's loudest 50 ms, in decibels, that of its last 50 ms at most. A voice that is cut
// while it sounds ends within a few decibels of its peak; one that dies away over its last 0.1 s ends some
// 7 dB down or more, even when its last syllable is its loudest.
constexpr double kLoudestEnd = -6;

struct Measure {
  double seconds;
  double loudness;  // As the bake measures it.
  double share;     // Of the windows that are heard.
  float peak;
  size_t run;        // The longest run of samples at full scale.
  double end;        // The power of the last window, in decibels below that of the loudest.
  double beforeEnd;  // The same for the window before the last.
};

// The power of a window of the sound ending at the sample `end`, in dBFS.
double WindowPower(const bake::Pcm& sound, size_t end) {
  const size_t window = std::min(bake::Samples(kWindow), end);
  double power = 0;
  for (size_t i = end - window; i < end; ++i) power += sound[i] * sound[i];
  return 10 * std::log10(power / bake::Samples(kWindow) + 1e-20);
}

Measure MeasureClip(const Bytes& encoded) {
  const Samples samples = SoundFile::Decode(encoded);
  bake::Pcm sound(samples.size());
  for (size_t i = 0; i < samples.size(); ++i) sound[i] = samples[i] / 32768.0f;
  Measure measure{
      static_cast<double>(sound.size()) / kMixRate, bake::Loudness(sound), 0, bake::Peak(sound), 0, 0, 0};
  const size_t window = bake::Samples(kWindow);
  double loudest = -HUGE_VAL;
  for (size_t end = window; end <= sound.size(); end += window / 5) {
    loudest = std::max(loudest, WindowPower(sound, end));
  }
  measure.end = WindowPower(sound, sound.size()) - loudest;
  measure.beforeEnd = WindowPower(sound, sound.size() - std::min(sound.size(), window)) - loudest;
  int windows = 0, heard = 0;
  for (size_t start = 0; start + window <= sound.size(); start += window) {
    double power = 0;
    for (size_t i = start; i < start + window; ++i) power += sound[i] * sound[i];
    ++windows;
    if (10 * std::log10(power / window + 1e-20) >= kSounding) ++heard;
  }
  measure.share = windows ? static_cast<double>(heard) / windows : 0;
  size_t run = 0;
  for (const float sample : sound) {
    run = std::abs(sample) >= kFullScale ? run + 1 : 0;
    measure.run = std::max(measure.run, run);
  }
  return measure;
}

// What is wrong with a clip; empty when nothing is.
std::vector<std::string> FaultsOf(const Measure& clip, bool isSpeech) {
  std::vector<std::string> faults;
  if (isSpeech && clip.end > kLoudestEnd)
    faults.push_back(fmt::format("cut off (its last 50 ms at {:.1f} dB of its peak)", clip.end));
  if (clip.seconds < kShortest) faults.push_back(fmt::format("too short ({:.2f} s)", clip.seconds));
  if (clip.loudness < kQuietest) faults.push_back(fmt::format("too quiet ({:.1f} dBFS)", clip.loudness));
  if (clip.share < kLeastShare) faults.push_back(fmt::format("heard over {:.0f}% alone", 100 * clip.share));
  if (clip.peak > kHighestPeak) faults.push_back(fmt::format("no headroom (peak {:.2f})", clip.peak));
  if (clip.run > kLongestRun) faults.push_back(fmt::format("clipped ({} samples at full scale)", clip.run));
  return faults;
}

// A tone at a level, in dBFS of its peak, for so many seconds, between pauses.
Bytes Tone(double seconds, double decibels, double before = 0, double after = 0) {
  Samples sound(bake::Samples(before + seconds + after));
  const float peak = 32767 * std::pow(10.0f, static_cast<float>(decibels) / 20);
  for (size_t i = bake::Samples(before); i < bake::Samples(before + seconds); ++i) {
    const float wave = peak * std::sin(2 * 3.14159265f * 220 * i / kMixRate);
    sound[i] =
        static_cast<int16_t>(std::clamp(wave * 1.5f, -peak, peak));  // Flattened a little at its peaks.
  }
  return SoundFile::EncodeMp3(sound, kMixRate);
}

TEST(Clips, TheMeasuresTellASoundClipFromASilentShortOrClippedOne) {
  const struct {
    const char* clip;
    Bytes sound;
    const char* fault;  // Empty for none.
    bool isSpeech = false;
  } cases[] = {
      {"a word", Tone(0.5, -12, 0.05, 0.05), ""},
      {"a word after a long pause", Tone(0.5, -12, 1.0), ""},
      {"silence", Tone(0, 0, 1.0), "too quiet"},
      {"a murmur", Tone(1.0, -50), "too quiet"},
      {"a blip", Tone(0.06, -12), "too short"},
      {"a blip in silence", Tone(0.1, -12, 1.0, 0.5), "heard over"},
      {"at full scale", Tone(0.5, 0), "clipped"},
      {"near full scale", Tone(0.5, -0.2), "no headroom"},
      {"a word that is over before the end", Tone(0.5, -12, 0, 0.05), "", true},
      {"a word cut off", Tone(0.5, -12, 0.05), "cut off", true},
      {"a word that stops in its last 50 ms", Tone(0.5, -12, 0, 0.035), "cut off", true},
      {"music that ends at its loudest", Tone(0.5, -12), ""},
  };
  for (const auto& [clip, sound, fault, isSpeech] : cases) {
    const std::vector<std::string> faults = FaultsOf(MeasureClip(sound), isSpeech);
    if (*fault == 0) {
      EXPECT_THAT(faults, testing::IsEmpty()) << clip;
    } else {
      EXPECT_THAT(faults, testing::Contains(testing::StartsWith(fault))) << clip;
    }
  }
}

// Said, in Chinese or English, with pauses between the runs.
bool IsSpeech(const Json& piece) {
  const std::string type = piece.at("type");
  if (type == "chinese" || type == "english") return true;
  if (type != "sequence") return false;
  return std::ranges::all_of(
      piece.at("pieces"), [](const Json& inner) { return inner.at("type") == "pause" || IsSpeech(inner); });
}

// The clips that are speech, by the pack in which they are, as "<level> <type>" or empty for the built-in
// ones, and their paths below its resources.
std::set<std::pair<std::string, std::string>> SpeechClips() {
  const std::map<std::string, std::string> types = {{"Game", "game"},     {"Learn", "learn"},
                                                    {"Recognize", "ren"}, {"Sing", "ting"},
                                                    {"Creator", "pin"},   {"Draw", "draw"}};
  std::set<std::pair<std::string, std::string>> speech;
  for (const bake::Recipe& recipe : bake::RunDescriptions(STARPATH_CONTENT_DIR)) {
    if (recipe.kind != "sound" || recipe.loose || !IsSpeech(recipe.details.at("piece"))) continue;
    std::string pack;
    if (int level = 0; !recipe.pack.empty()) {
      char module[32] = {};
      if (std::sscanf(recipe.pack.c_str(), "Level%d/%31s", &level, module) != 2 || !types.contains(module))
        continue;
      pack = fmt::format("{} {}", level, types.at(module));
    }
    speech.insert({pack, recipe.path});
  }
  return speech;
}

bool IsClip(const fs::path& file) {
  const std::string extension = file.extension().string();
  return extension == ".ogg" || extension == ".mp3" || extension == ".wav";
}

TEST(Clips, EveryBakedClipIsHeardAndNotClipped) {
  struct Clip {
    std::string name;  // As reported.
    fs::path file;
    bool isSpeech;
  };
  const auto speech = SpeechClips();
  std::vector<Clip> clips;
  for (const auto& file : fs::recursive_directory_iterator(Folders::Resources())) {
    if (!IsClip(file.path())) continue;
    const std::string name = fs::relative(file.path(), Folders::Resources()).string();
    clips.push_back({name, file.path(), speech.contains({"", name})});
  }
  const size_t builtIn = clips.size();
  for (const BakedContent::Pack& pack : BakedContent::Get().Packs()) {
    for (const auto& file : fs::recursive_directory_iterator(pack.resources)) {
      if (!IsClip(file.path())) continue;
      const std::string name = fs::relative(file.path(), pack.resources).string();
      clips.push_back({fmt::format("level {} {}: {}", pack.level, pack.type, name), file.path(),
                       speech.contains({fmt::format("{} {}", pack.level, pack.type), name})});
    }
  }
  ASSERT_GT(builtIn, 400u);
  ASSERT_GT(clips.size() - builtIn, 400u);
  const size_t spoken = std::ranges::count_if(clips, &Clip::isSpeech);
  ASSERT_GT(spoken, 400u);

  std::pair<double, std::string> quietest{HUGE_VAL, ""}, loudest{-HUGE_VAL, ""};
  std::pair<double, std::string> shortest{HUGE_VAL, ""}, leastHeard{HUGE_VAL, ""};
  float highestPeak = 0;
  std::vector<double> ends;  // Of the speech.
  int loudAtEnd = 0, loudBeforeEnd = 0;
  for (const auto& [name, file, isSpeech] : clips) {
    Measure measure;
    try {
      measure = MeasureClip(ReadFile(file));
    } catch (const std::exception& error) {
      ADD_FAILURE() << name << " does not decode: " << error.what();
      continue;
    }
    quietest = std::min(quietest, std::pair(measure.loudness, name));
    loudest = std::max(loudest, std::pair(measure.loudness, name));
    shortest = std::min(shortest, std::pair(measure.seconds, name));
    leastHeard = std::min(leastHeard, std::pair(measure.share, name));
    highestPeak = std::max(highestPeak, measure.peak);
    if (isSpeech) {
      ends.push_back(measure.end);
      loudAtEnd += measure.end > -3;
      loudBeforeEnd += measure.beforeEnd > -3;
    }
    for (const std::string& fault : FaultsOf(measure, isSpeech)) ADD_FAILURE() << name << " is " << fault;
  }
  std::ranges::sort(ends);
  std::cout << fmt::format(
      "{} clips of speech: {} within 3 dB of their peak over their last 50 ms, {} over the 50 ms before; "
      "their "
      "last 50 ms {:.1f} dB below the peak at the median, {:.1f} dB at the least\n",
      spoken, loudAtEnd, loudBeforeEnd, -ends[ends.size() / 2], -ends.back());
  std::cout << fmt::format(
      "{} clips ({} built in). Quietest {:.1f} dBFS ({}), loudest {:.1f} dBFS ({}), shortest {:.2f} s ({}), "
      "least heard {:.0f}% ({}), highest peak {:.2f}\n",
      clips.size(), builtIn, quietest.first, quietest.second, loudest.first, loudest.second, shortest.first,
      shortest.second, 100 * leastHeard.first, leastHeard.second, highestPeak);
}

}  // namespace
}  // namespace starpath
