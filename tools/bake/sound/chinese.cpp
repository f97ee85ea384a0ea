#include "bake/sound/chinese.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <numeric>

#include "bake/sound/pinyin.h"
#include "bake/sound/sound_file.h"

namespace starpath::bake {
namespace {

constexpr const char* kRecordings = "/usr/share/gcin-voice/ogg";
constexpr const char* kSpeaker = "5.ogg";
constexpr double kBackgroundDecibels = 36;
constexpr double kJoinSeconds = 0.015;
// A syllable within a phrase fades while the next one begins; the last dies away slowly enough that its
// end is not heard as a cut.
constexpr double kReleaseSeconds = 0.04;
constexpr double kLastReleaseSeconds = 0.1;
constexpr size_t kFrame = Samples(0.01);

struct Tone {
  std::string_view folderMark;
  double loudness;  // As in speech, the low tone and the neutral one are softer.
};
constexpr std::array<Tone, 5> kTones = {{{"", -20}, {"2", -20}, {"3", -21.5}, {"4", -20}, {"1", -24}}};
constexpr int kNeutral = 5;

// The speaker left out some syllables that we cannot do without, the first of the app's name among them.
// They are put together from the start of one recording and the end of another in the same tone.
struct Splice {
  std::string_view head;
  std::string_view tail;
  double seconds;  // Where the one gives way to the other.
};
const std::map<std::string_view, Splice> kSplices = {
    {"xing", {"xi", "ying", 0.13}}, {"lv", {"li", "yu", 0.09}},   {"nv", {"ni", "yu", 0.11}},
    {"lve", {"li", "yue", 0.09}},   {"yun", {"yu", "yin", 0.15}}, {"qun", {"qu", "yin", 0.2}},
    {"nong", {"nu", "tong", 0.14}}, {"ze", {"za", "e", 0.07}},    {"yo", {"you", "wo", 0.15}},
};

// The sound without the hiss of its consonants.
Pcm Voicing(Pcm sound) {
  constexpr float kCutoffHertz = 1200;
  constexpr float kPull = 2 * std::numbers::pi * kCutoffHertz / kSampleRate;
  float first = 0, second = 0;
  for (float& sample : sound) {
    first += kPull * (sample - first);
    sample = second += kPull * (first - second);
  }
  return sound;
}

// Cuts the tail, within one period of the voice, where its waves are in step with the head's. Anywhere
// else the two would partly cancel as they cross.
Pcm Join(Pcm head, const Pcm& tail, double seconds) {
  constexpr double kOverlapSeconds = 0.025;
  constexpr size_t kLongestPeriod = kSampleRate / 160;
  const size_t cut = Samples(seconds - kOverlapSeconds / 2);
  head.resize(cut + Samples(kOverlapSeconds));
  const auto likeness = [&](size_t from) {
    return std::inner_product(head.begin() + cut, head.end(), tail.begin() + from, 0.0);
  };
  size_t best = cut;
  for (size_t from = cut - kLongestPeriod; from < cut; ++from) {
    if (likeness(from) > likeness(best)) best = from;
  }
  CrossFade(head, Pcm(tail.begin() + best, tail.end()), kOverlapSeconds);
  return head;
}

// The period of the voice at the end of the sound: the lag at which its last 20 ms are most like what came
// before them. Zero when the sound is too short to tell.
size_t LastPeriod(std::span<const float> sound) {
  constexpr size_t kShortestPeriod = kSampleRate / 500;
  constexpr size_t kLongestPeriod = kSampleRate / 120;
  constexpr size_t kWindow = Samples(0.02);
  if (sound.size() < kWindow + kLongestPeriod) return 0;
  const auto last = sound.last(kWindow);
  double bestLikeness = -HUGE_VAL;
  size_t best = 0;
  for (size_t lag = kShortestPeriod; lag <= kLongestPeriod; ++lag) {
    const auto earlier = sound.subspan(sound.size() - kWindow - lag, kWindow);
    const double power = std::inner_product(earlier.begin(), earlier.end(), earlier.begin(), 1e-12);
    const double likeness =
        std::inner_product(last.begin(), last.end(), earlier.begin(), 0.0) / std::sqrt(power);
    if (likeness > bestLikeness) bestLikeness = likeness, best = lag;
  }
  return best;
}

// The power of each 10 ms of the sound, in decibels.
std::vector<double> Envelope(std::span<const float> sound) {
  std::vector<double> levels;
  for (size_t start = 0; start + kFrame <= sound.size(); start += kFrame) {
    const auto frame = sound.subspan(start, kFrame);
    levels.push_back(10 * std::log10(std::inner_product(frame.begin(), frame.end(), frame.begin(), 1e-12)));
  }
  return levels;
}

// Where the voice stops being held: past the last 10 ms that are within a few decibels of the loudest of
// the tenth of a second before them. A voice that dies away by itself stops as it starts to fade, and one
// whose recording was cut while it sounded stops before the cut.
size_t HeldUntil(const Pcm& sound) {
  constexpr double kHeldDecibels = 6;
  constexpr size_t kLookBack = 10;
  const std::vector<double> levels = Envelope(sound);
  for (size_t i = levels.size(); i-- > 0;) {
    const double loudest =
        *std::max_element(levels.begin() + (i - std::min(i, kLookBack)), levels.begin() + i + 1);
    if (levels[i] >= loudest - kHeldDecibels) return (i + 1) * kFrame;
  }
  return sound.size();
}

// Lets the voice die away over `seconds` around the sample `held`, where it stops being held: the fade
// starts half of it earlier, which keeps the line's timing, and has no corner where it starts or ends.
// Under the fade the recording goes on; where it stops too soon, its last period goes on repeating.
void Release(Pcm& sound, size_t held, double seconds) {
  const size_t length = Samples(seconds);
  held = std::min(held, sound.size());
  const size_t fade = held - std::min(held, length / 2);
  if (sound.size() < fade + length) {
    const size_t period = LastPeriod(std::span(sound).first(held));
    sound.resize(fade + length);
    for (size_t i = held; i < sound.size(); ++i) sound[i] = period ? sound[i - period] : 0;
  }
  sound.resize(fade + length);
  for (size_t i = 0; i < length; ++i) {
    const double gain = 0.5 + 0.5 * std::cos(std::numbers::pi * i / length);
    sound[fade + i] *= gain * gain;
  }
}

// Keeps the consonant and the first part of the vowel, which then dies away over `release` seconds.
Pcm Shorten(Pcm sound, double release) {
  constexpr double kVowelDecibels = 15;
  constexpr size_t kHeldVowel = Samples(0.14 - kReleaseSeconds / 2);
  Pcm vowel = Voicing(sound);
  TrimStart(vowel, kVowelDecibels);
  Release(sound, sound.size() - vowel.size() + std::min(vowel.size(), kHeldVowel), release);
  return sound;
}

std::optional<Pcm> Recording(std::string_view pinyin, int tone) {
  const std::string folder = fmt::format("{}{}", ToZhuyin(pinyin).value(), kTones[tone - 1].folderMark);
  const fs::path file = fs::path(kRecordings) / folder / kSpeaker;
  if (!fs::exists(file)) return std::nullopt;
  Pcm sound = ReadSound(file);
  Amplify(sound, kTones[0].loudness - Loudness(Voicing(sound)));
  return sound;
}

std::optional<Pcm> RecordingOrSplice(std::string_view pinyin, int tone) {
  if (!kSplices.contains(pinyin)) return Recording(pinyin, tone);
  const Splice& splice = kSplices.at(pinyin);
  const auto head = Recording(splice.head, tone);
  const auto tail = Recording(splice.tail, tone);
  if (!head || !tail) return std::nullopt;
  return Join(*head, *tail, splice.seconds);
}

// The last syllable of a phrase is heard to its end.
std::optional<Pcm> Find(std::string_view pinyin, int tone, bool last) {
  if (auto sound = RecordingOrSplice(pinyin, tone); sound || tone != kNeutral) {
    // The speaker's recordings often stop while the voice still sounds. Within a phrase the next syllable
    // covers that; at the end of one it would be heard as a click.
    if (sound && last) Release(*sound, HeldUntil(*sound), kLastReleaseSeconds);
    return sound;
  }
  // Few neutral tones were recorded. Those are short and fall a little, like the start of a fourth tone.
  for (const int fullTone : {4, 1, 2, 3}) {
    if (const auto sound = RecordingOrSplice(pinyin, fullTone))
      return Shorten(*sound, last ? kLastReleaseSeconds : kReleaseSeconds);
  }
  return std::nullopt;
}

Pcm Syllable(std::string_view toned, bool last) {
  const int tone = toned.empty() ? 0 : toned.back() - '0';
  const std::string_view pinyin = toned.substr(0, toned.size() - 1);
  if (tone < 1 || tone > kNeutral || !ToZhuyin(pinyin)) {
    throw std::runtime_error(fmt::format("'{}' is not pinyin with a tone from 1 to 5", toned));
  }
  std::optional<Pcm> sound = Find(pinyin, tone, last);
  if (!sound) throw std::runtime_error(fmt::format("the voice has no syllable '{}'", toned));
  TrimStart(*sound, kBackgroundDecibels);
  TrimEnd(*sound, kBackgroundDecibels);
  // Halfway between the two measures, neither an open vowel nor a long hiss stands out.
  Amplify(*sound, kTones[tone - 1].loudness - std::midpoint(Loudness(*sound), Loudness(Voicing(*sound))));
  return *sound;
}

}  // namespace

Pcm SpeakChinese(const std::vector<std::string>& syllables) {
  Pcm phrase;
  for (size_t i = 0; i < syllables.size(); ++i) {
    // Only the earlier one fades, to spare the next one's consonant.
    FadeOut(phrase, kJoinSeconds);
    MixInto(phrase, Syllable(syllables[i], i + 1 == syllables.size()),
            phrase.size() - std::min(phrase.size(), Samples(2 * kJoinSeconds)));
  }
  return phrase;
}

}  // namespace starpath::bake
