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
constexpr double kReleaseSeconds = 0.04;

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

// Keeps the consonant and the first part of the vowel.
Pcm Shorten(Pcm sound) {
  constexpr double kVowelDecibels = 15;
  constexpr size_t kNeutralVowel = Samples(0.14);
  Pcm vowel = Voicing(sound);
  TrimStart(vowel, kVowelDecibels);
  sound.resize(sound.size() - vowel.size() + std::min(vowel.size(), kNeutralVowel));
  FadeOut(sound, kReleaseSeconds);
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

std::optional<Pcm> Find(std::string_view pinyin, int tone) {
  if (auto sound = RecordingOrSplice(pinyin, tone); sound || tone != kNeutral) return sound;
  // Few neutral tones were recorded. Those are short and fall a little, like the start of a fourth tone.
  for (const int fullTone : {4, 1, 2, 3}) {
    if (const auto sound = RecordingOrSplice(pinyin, fullTone)) return Shorten(*sound);
  }
  return std::nullopt;
}

Pcm Syllable(std::string_view toned) {
  const int tone = toned.empty() ? 0 : toned.back() - '0';
  const std::string_view pinyin = toned.substr(0, toned.size() - 1);
  if (tone < 1 || tone > kNeutral || !ToZhuyin(pinyin)) {
    throw std::runtime_error(fmt::format("'{}' is not pinyin with a tone from 1 to 5", toned));
  }
  std::optional<Pcm> sound = Find(pinyin, tone);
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
  for (const std::string& syllable : syllables) {
    // The recordings die away at their ends. Only the earlier one fades, to spare the next one's consonant.
    FadeOut(phrase, kJoinSeconds);
    MixInto(phrase, Syllable(syllable), phrase.size() - std::min(phrase.size(), Samples(2 * kJoinSeconds)));
  }
  FadeOut(phrase, kReleaseSeconds);
  return phrase;
}

}  // namespace starpath::bake
