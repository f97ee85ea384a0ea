/*
 * Bakes speech, effects and music from Lua descriptions, decodes the files and measures them. The
 * tests judge pitch, loudness, peaks and length instead of comparing with stored recordings, so
 * most limits are tolerances. Pinyin and Chinese speech are also tested directly, without a bake.
 * The helpers take times in seconds and turn them into samples.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <numeric>

#include "bake/sound/chinese.h"
#include "bake/sound/pinyin.h"
#include "bake/sound/sound_file.h"
#include "content/bakery.h"

namespace starpath::bake {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;

// All on the first line, so that a sample starts on the second.
const std::string kLibraries =
    "local sound, piece, notes, effects = require 'lib.sound', require 'lib.piece', require 'lib.notes', "
    "(require 'lib.effects')\n";

// The result points into the given sound and copies nothing, so the sound must outlive it. A
// temporary will do only within the same full expression, as in Peak(Stretch(ReadSound(file), 0,
// 0.15)).
std::span<const float> Stretch(const Pcm& sound, double from, double to) {
  if (Samples(to) > sound.size()) throw std::out_of_range("the sound is too short");
  return std::span(sound).subspan(Samples(from), Samples(to - from));
}

double Seconds(const Pcm& sound) {
  return static_cast<double>(sound.size()) / kSampleRate;
}

// The pitch around a moment, which must lie within the octave from `lowest` up.
double Hertz(const Pcm& sound, double seconds, double lowest) {
  // Compares 0.02 s of sound with itself shifted by a lag; the best match is one period. The
  // shifted copy reads past the window into the other 0.02 s of the stretch, so a period may not
  // exceed 0.02 s and `lowest` must be at least 50. The moment needs 0.01 s of sound before it and
  // 0.03 s after it.
  const auto window = Stretch(sound, seconds - 0.01, seconds + 0.03).first(Samples(0.02));
  const auto likeness = [&](int lag) {
    return std::inner_product(window.begin(), window.end(), window.data() + lag, 0.0);
  };
  // Two periods match as well as one, so the search is kept to a single octave. With `lowest` at
  // 400 it runs from the period of 800 Hz to that of 400 Hz. On a tie the shorter lag, and so the
  // higher pitch, stays.
  int period = kSampleRate / lowest / 2;
  for (int lag = period; lag < kSampleRate / lowest; ++lag) {
    if (likeness(lag) > likeness(period)) period = lag;
  }
  return static_cast<double>(kSampleRate) / period;
}

// GoogleTest makes a new fixture for each test, so clips of one test cannot be found by another.
class SoundTest : public testing::Test {
 protected:
  void Bake(const std::string& description) { bakery_.Bake(kLibraries + description); }
  Pcm Clip(const std::string& file) const { return ReadSound(bakery_.Resources() / file); }

  Bakery bakery_;
};

TEST(PinyinTest, FollowsTheSpellingRules) {
  const std::pair<const char*, const char*> cases[] = {
      {"hao", "ㄏㄠ"},     {"er", "ㄦ"},   {"shi", "ㄕ"},   {"xi", "ㄒㄧ"},     {"zhuang", "ㄓㄨㄤ"},
      {"lu", "ㄌㄨ"},      {"lv", "ㄌㄩ"}, {"qu", "ㄑㄩ"},  {"juan", "ㄐㄩㄢ"}, {"dun", "ㄉㄨㄣ"},
      {"xiong", "ㄒㄩㄥ"}, {"wu", "ㄨ"},   {"you", "ㄧㄡ"}, {"liu", "ㄌㄧㄡ"},  {"yuan", "ㄩㄢ"}};
  for (const auto& [pinyin, zhuyin] : cases) EXPECT_EQ(ToZhuyin(pinyin), zhuyin) << pinyin;
  // These are near misses: an initial without a final, finals that cannot stand alone, and "liou",
  // the full form of what is spelt "liu".
  for (const char* misspelt : {"", "zh", "i", "ong", "hoa", "liou", "yie", "bhao"}) {
    EXPECT_EQ(ToZhuyin(misspelt), std::nullopt) << misspelt;
  }
}

TEST(ChineseTest, RecordedAndSplicedSyllablesCarryTheirTones) {
  for (const std::string syllable : {"yi", "yun", "xing"}) {
    // The pitch near the end divided by the pitch 0.07 s earlier: about 1 for a level tone, more
    // for a rising one and less for a falling one. The last moment is 0.05 s before the end
    // because Hertz reads 0.03 s beyond it. The falling tone is searched from 180 Hz, as it ends
    // lower.
    const auto rise = [&](const char* tone, double lowest) {
      const Pcm sound = SpeakChinese({syllable + tone});
      return Hertz(sound, Seconds(sound) - 0.05, lowest) / Hertz(sound, Seconds(sound) - 0.12, lowest);
    };
    EXPECT_NEAR(rise("1", 250), 1, 0.04) << syllable;
    EXPECT_GT(rise("2", 250), 1.04) << syllable;
    EXPECT_LT(rise("4", 180), 0.92) << syllable;
  }
}

TEST(ChineseTest, ANeutralToneThatWasNotRecordedIsShortAndSoft) {
  const Pcm phrase = SpeakChinese({"ma1", "ma5"});
  const double first = Seconds(SpeakChinese({"ma1"}));
  // The phrase is taken to begin with the same "ma1" as when spoken alone, so what goes beyond
  // that length is the neutral syllable.
  EXPECT_THAT(Seconds(phrase) - first, AllOf(testing::Gt(0.1), testing::Lt(first * 0.8)));
  EXPECT_LT(Loudness(Stretch(phrase, first, Seconds(phrase))), Loudness(Stretch(phrase, 0, first)) - 2);
}

TEST_F(SoundTest, ClipsShareOneLoudnessHaveCleanEdgesAndAreTheSameOnEveryBake) {
  // In "mixed" only the two Chinese characters have pinyin; the Latin letters and the word between
  // them need none. The last clip is amplified far beyond full scale to show that the peak is
  // still held down.
  const std::string description = R"(
    assert(sound.english("english", 'Say "narwal"!') == "english")
    assert(sound.letter("letter.mp3", "W") == "letter.mp3")
    sound.chinese("chinese", "你好，小朋友们！", "ni2 hao3, xiao3 peng2 you5 men5!")
    sound.chinese("mixed", "A是ant的A。", "shi4 de5")
    sound.clip("effect", effects.right)
    sound.clip("music", notes.music { { "piano", "C4maj:2 G3dom:2 |" }, { "drums", "kick hat" } })
    sound.clip("overdriven", piece.gain(effects.right, 30)))";
  Bake(description);
  Bakery other;
  other.Bake(kLibraries + description);

  // Speech and effects are brought to one loudness, while music is kept 10 lower.
  const std::pair<const char*, double> clips[] = {{"english.ogg", -18}, {"letter.mp3", -18},
                                                  {"chinese.ogg", -18}, {"mixed.ogg", -18},
                                                  {"effect.ogg", -18},  {"music.ogg", -28}};
  for (const auto& [file, loudness] : clips) {
    SCOPED_TRACE(file);
    const Pcm clip = Clip(file);
    EXPECT_NEAR(Loudness(clip), loudness, 1);
    EXPECT_GT(Peak(Stretch(clip, 0, 0.1)), 0.005) << "starts late";
    EXPECT_LT(std::abs(clip.front()) + std::abs(clip.back()), 0.01) << "clicks";
    // The files come from two separate bakeries, so equality cannot be the result of one file
    // being reused.
    EXPECT_TRUE(ReadFile(bakery_.Resources() / file) == ReadFile(other.Resources() / file));
  }
  EXPECT_LT(Peak(Clip("overdriven.ogg")), 0.95);
  EXPECT_THAT(ReadFile(bakery_.Resources() / "english.ogg"), StartsWith("OggS"));
  EXPECT_THAT(ReadFile(bakery_.Resources() / "letter.mp3"), StartsWith("ID3"));
}

TEST_F(SoundTest, LettersAndTheLexiconOverrideFestival) {
  // The letter in brackets must sound exactly like its phonemes, and longer than the article "a".
  // The misspelt "Narwal" is spoken like the correct word.
  Bake(R"(
    sound.english("letter", "It is [a] cat")  sound.english("phonemes", "It is /ey1/ cat")
    sound.english("article", "It is a cat")
    sound.english("narwal", "Narwal")  sound.english("narwhal", "narwhal"))");
  EXPECT_TRUE(Clip("letter.ogg") == Clip("phonemes.ogg"));
  EXPECT_GT(Seconds(Clip("letter.ogg")), Seconds(Clip("article.ogg")));
  EXPECT_TRUE(Clip("narwal.ogg") == Clip("narwhal.ogg"));
}

TEST_F(SoundTest, NotesHaveTheirPitchAndTime) {
  Bake(R"(sound.clip("tune", notes.effect { tempo = 60, room = 0,
                                            { "clarinet", "A4 - . C#5:1/2 A4>E5:1 A4", step = 0.5 } }))");
  const Pcm tune = Clip("tune.ogg");
  // At tempo 60 a step of 0.5 lasts 0.5 s. A4 is held by the dash until 1 s, the dot rests until
  // 1.5 s, C#5 lasts until 2 s, the glide until 3 s, and A4 follows. The glide moves evenly in
  // ratio, not in hertz: halfway between 440 and 659 it is at the square root of 440 * 659, about
  // 539. The expected pitches lie within the octave from 400.
  const std::pair<double, double> pitches[] = {{0.2, 440}, {0.9, 440},  {1.75, 554},
                                               {2.5, 539}, {2.95, 646}, {3.3, 440}};
  for (const auto& [seconds, hertz] : pitches) EXPECT_NEAR(Hertz(tune, seconds, 400), hertz, 10) << seconds;
  EXPECT_LT(Peak(Stretch(tune, 1.35, 1.48)), 0.01);
}

TEST_F(SoundTest, PiecesArePlacedInTimeAndLoopsCarryTheirTailOver) {
  Bake(R"(
    local blip = piece.cut(effects.pop, 0.2)
    sound.clip("timed", piece.cut(piece.mix { { 1, piece.sequence { blip, 0.3, blip } }, { 0, blip } }, 2))
    sound.loop("loop", notes.music { room = 1, { "strings", ". . C4maj:2 |" } }))");
  const Pcm timed = Clip("timed.ogg");
  EXPECT_EQ(timed.size(), Samples(2));
  // The sequence is placed at 1 s: a blip of 0.2 s, a pause of 0.3 s, and the next blip at 1 + 0.2
  // + 0.3 = 1.5 s. The other blip is at 0. The gaps are measured 0.02 s after a blip ends, and the
  // final cut also lengthens the piece to exactly 2 s.
  for (const double start : {0.0, 1.0, 1.5}) {
    EXPECT_GT(Peak(Stretch(timed, start, start + 0.05)), 0.05) << start;
    EXPECT_LT(Peak(Stretch(timed, start + 0.22, start + 0.47)), 0.005) << start;
  }
  const Pcm loop = Clip("loop.ogg");
  EXPECT_EQ(loop.size(), Samples(2));
  // The bar begins with two rests, so whatever sounds at the start is the tail of the chord,
  // carried over from the end. Similar loudness on both sides means that the seam is not heard as
  // a jump.
  EXPECT_NEAR(Loudness(Stretch(loop, 0, 0.05)), Loudness(Stretch(loop, 1.95, 2)), 5);
}

TEST_F(SoundTest, EverySharedEffectBakesAndIsHeardAtOnce) {
  Bake("for name, effect in pairs(effects) do sound.clip(name, effect) end");
  // Without this the loop would pass on a folder that holds no sounds.
  ASSERT_TRUE(fs::exists(bakery_.Resources() / "tap.ogg"));
  for (const auto& file : fs::directory_iterator(bakery_.Resources())) {
    if (file.path().extension() != ".ogg") continue;
    EXPECT_GT(Peak(Stretch(ReadSound(file), 0, 0.15)), 0.02) << file;
  }
}

TEST_F(SoundTest, FaultsNameTheirFileAndLine) {
  // Being well spelt is not enough: 'gei1' is proper pinyin but has no sound, while 'hao' is
  // refused for its missing tone. The drums fail because 3 beats do not fit into the 4 of the
  // piano, whereas the 2 beats of "kick hat" are accepted in the music clip above.
  const std::pair<const char*, const char*> cases[] = {
      {"sound.chinese('x', '你好', 'ni2')", "2 characters but 1 syllables"},
      {"sound.chinese('x', '好', 'hoa3')", "'hoa3' is not pinyin"},
      {"sound.chinese('x', '好', 'hao')", "'hao' is not pinyin"},
      {"sound.chinese('x', '给', 'gei1')", "no syllable 'gei1'"},
      {"sound.chinese('x', '好★', 'hao3')", "'★' cannot be said"},
      {"sound.english('x', '你好')", "not English"},
      {"sound.english('x', '/qq1/')", "Festival cannot say"},
      {"sound.letter('x', 'ab')", "'ab' is not a letter"},
      {"sound.clip('x', effects.unheardOf)", "a piece of sound is needed"},
      {"sound.clip('x.wav', effects.tap)", ".ogg or .mp3"},
      {"sound.clip('x', piece.pause(1))", "silent"},
      {"notes.music { { 'kazoo', 'C4' } }", "'kazoo' is not an instrument"},
      {"notes.music { { 'piano', 'C4 H4' } }", "'H4' is not a note"},
      {"notes.music { { 'piano', 'C4:4 | C4:3 |' } }", "bar 2 of the piano"},
      {"notes.music { { 'piano', 'C4:4' }, { 'drums', 'kick:3' } }", "do not fill 4"},
      {"sound.clip('x', notes.effect { { 'whistle', 'C5 C7' } })", "at 0.50 s is out of range"},
      {"notes.effect { { 'flute', 'C3>C6' } }", "more than two octaves"}};
  for (const auto& [description, message] : cases) {
    EXPECT_THAT(bakery_.Fault(kLibraries + description),
                AllOf(StartsWith("content/sample.lua:2:"), HasSubstr(message)));
  }
}

}  // namespace
}  // namespace starpath::bake
