// Every clip that the bake made, built in or in a level's pack, decoded as the app decodes it: each is heard
// over most of its length, lasts long enough to be heard at all, and is nowhere clipped.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <iostream>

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

struct Measure {
  double seconds;
  double loudness;  // As the bake measures it.
  double share;     // Of the windows that are heard.
  float peak;
  size_t run;  // The longest run of samples at full scale.
};

Measure MeasureClip(const Bytes& encoded) {
  const Samples samples = SoundFile::Decode(encoded);
  bake::Pcm sound(samples.size());
  for (size_t i = 0; i < samples.size(); ++i) sound[i] = samples[i] / 32768.0f;
  Measure measure{static_cast<double>(sound.size()) / kMixRate, bake::Loudness(sound), 0, bake::Peak(sound),
                  0};
  const size_t window = bake::Samples(kWindow);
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
std::vector<std::string> FaultsOf(const Measure& clip) {
  std::vector<std::string> faults;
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
  } cases[] = {
      {"a word", Tone(0.5, -12, 0.05, 0.05), ""},
      {"a word after a long pause", Tone(0.5, -12, 1.0), ""},
      {"silence", Tone(0, 0, 1.0), "too quiet"},
      {"a murmur", Tone(1.0, -50), "too quiet"},
      {"a blip", Tone(0.06, -12), "too short"},
      {"a blip in silence", Tone(0.1, -12, 1.0, 0.5), "heard over"},
      {"at full scale", Tone(0.5, 0), "clipped"},
      {"near full scale", Tone(0.5, -0.2), "no headroom"},
  };
  for (const auto& [clip, sound, fault] : cases) {
    const std::vector<std::string> faults = FaultsOf(MeasureClip(sound));
    if (*fault == 0) {
      EXPECT_THAT(faults, testing::IsEmpty()) << clip;
    } else {
      EXPECT_THAT(faults, testing::Contains(testing::StartsWith(fault))) << clip;
    }
  }
}

bool IsClip(const fs::path& file) {
  const std::string extension = file.extension().string();
  return extension == ".ogg" || extension == ".mp3" || extension == ".wav";
}

TEST(Clips, EveryBakedClipIsHeardAndNotClipped) {
  std::vector<std::pair<std::string, fs::path>> clips;  // As reported, and where it is.
  for (const auto& file : fs::recursive_directory_iterator(Folders::Resources())) {
    if (IsClip(file.path()))
      clips.push_back({fs::relative(file.path(), Folders::Resources()).string(), file.path()});
  }
  const size_t builtIn = clips.size();
  for (const BakedContent::Pack& pack : BakedContent::Get().Packs()) {
    for (const auto& file : fs::recursive_directory_iterator(pack.resources)) {
      if (!IsClip(file.path())) continue;
      clips.push_back({fmt::format("level {} {}: {}", pack.level, pack.type,
                                   fs::relative(file.path(), pack.resources).string()),
                       file.path()});
    }
  }
  ASSERT_GT(builtIn, 400u);
  ASSERT_GT(clips.size() - builtIn, 400u);

  std::pair<double, std::string> quietest{HUGE_VAL, ""}, loudest{-HUGE_VAL, ""};
  std::pair<double, std::string> shortest{HUGE_VAL, ""}, leastHeard{HUGE_VAL, ""};
  float highestPeak = 0;
  for (const auto& [name, file] : clips) {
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
    for (const std::string& fault : FaultsOf(measure)) ADD_FAILURE() << name << " is " << fault;
  }
  std::cout << fmt::format(
      "{} clips ({} built in). Quietest {:.1f} dBFS ({}), loudest {:.1f} dBFS ({}), shortest {:.2f} s ({}), "
      "least heard {:.0f}% ({}), highest peak {:.2f}\n",
      clips.size(), builtIn, quietest.first, quietest.second, loudest.first, loudest.second, shortest.first,
      shortest.second, 100 * leastHeard.first, leastHeard.second, highestPeak);
}

}  // namespace
}  // namespace starpath
