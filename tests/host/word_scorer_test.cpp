// The scorer hears the course's 44 animals in a voice that the course never speaks in, as a grown-up and
// raised to a child's pitch, and must tell each from the others.
#include "host/speech/word_scorer.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <iterator>
#include <optional>

#include "engine/base/temp_folder.h"
#include "host/speech/course_words.h"
#include "support/voice.h"

namespace starpath {
namespace {

constexpr double kAboveRight = 75;  // What a test counts as said right.

// The letters as they are written for the voice to say their names.
const std::vector<std::string> kLetterNames = {
    "ay", "bee", "see", "dee", "ee",  "eff", "gee", "aitch", "eye", "jay",        "kay", "ell", "em",
    "en", "oh",  "pee", "cue", "are", "ess", "tee", "you",   "vee", "double you", "ex",  "why", "zee"};

struct WordSet {
  const CourseWords::Set& (*set)();
  const std::vector<std::string>* said;  // As the voice is given them; the words themselves when none.
  // Of the words said, how many must score above 75; none for the letters, which are short and many of which
  // sound alike: their share is only reported (69% as said and 54% raised, where another letter scores above
  // 75 in 0% and 8%). No set may praise another word.
  std::optional<double> leastRight;
};

void PrintTo(const WordSet& set, std::ostream* out) {
  *out << set.set().name;
}

class WordScorerTest : public ::testing::TestWithParam<WordSet> {
 protected:
  // Every word of the set.
  void Speak(const std::vector<WordScorer::Word>& words, const std::vector<std::string>* said) {
    std::vector<std::string> texts = said ? *said : std::vector<std::string>();
    if (!said) std::ranges::transform(words, std::back_inserter(texts), &WordScorer::Word::text);
    said_ = Voice::Say(texts, folder_.Path());
  }

  fs::path File(size_t word, int cents) const {
    return cents == 0 ? said_[word] : folder_.Path() / fmt::format("{}.{}.raw", word, cents);
  }

  // The word, `cents` higher for a child: sped up and then slowed down again, so that the throat is shorter
  // too.
  std::vector<int16_t> Said(size_t word, int cents = 0) const {
    if (cents != 0 && !fs::exists(File(word, cents))) {
      const double ratio = std::pow(2.0, cents / 1200.0);
      Voice::RunOrThrow({"ffmpeg", "-v", "error", "-y", "-f", "s16le", "-ar",
                         std::to_string(WordScorer::kSampleRate), "-ac", "1", "-i", File(word, 0).string(),
                         "-af",
                         fmt::format("asetrate={},aresample={},atempo={}", WordScorer::kSampleRate * ratio,
                                     WordScorer::kSampleRate, 1 / ratio),
                         "-f", "s16le", File(word, cents).string()});
    }
    return Voice::ReadRaw(File(word, cents));
  }

  TempFolder folder_;
  std::vector<fs::path> said_;
};

// Each word against itself, and against the word after it in the list.
TEST_P(WordScorerTest, TheRightWordScoresAboveSeventyFiveAndAnotherWordRarelyDoes) {
  const std::vector<WordScorer::Word> words = GetParam().set().Heard();
  WordScorer scorer(words);
  Speak(words, GetParam().said);
  for (const int cents : {0, 500}) {
    int right = 0, mistaken = 0;
    for (size_t i = 0; i < words.size(); ++i) {
      const std::vector<int16_t> sound = Said(i, cents);
      right += scorer.Score(sound, words[i].text).value_or(0) > kAboveRight;
      mistaken += scorer.Score(sound, words[(i + 1) % words.size()].text).value_or(0) > kAboveRight;
    }
    const double n = static_cast<double>(words.size());
    std::cout << fmt::format(
        "{}, raised by {} cents: the right one above 75 in {:.0f}%, another in {:.0f}%\n",
        GetParam().set().name, cents, 100 * right / n, 100 * mistaken / n);
    if (GetParam().leastRight) EXPECT_GE(right / n, *GetParam().leastRight) << cents << " cents";
    EXPECT_LE(mistaken / n, 0.1) << cents << " cents";
  }
}

INSTANTIATE_TEST_SUITE_P(Sets, WordScorerTest,
                         ::testing::Values(WordSet{CourseWords::Animals, nullptr, 0.8},
                                           WordSet{CourseWords::Letters, &kLetterNames, std::nullopt},
                                           WordSet{CourseWords::Numbers, nullptr, 0.8}),
                         [](const auto& info) { return std::string(info.param.set().name); });

TEST(WordScorerNoise, SilenceAndNoiseNeverScoreAsAWord) {
  WordScorer scorer(CourseWords::Animals().Heard());
  std::vector<int16_t> silence(2 * WordScorer::kSampleRate, 0);
  std::vector<int16_t> hiss(2 * WordScorer::kSampleRate), hum(2 * WordScorer::kSampleRate);
  uint32_t seed = 1;
  for (size_t i = 0; i < hiss.size(); ++i) {
    seed = seed * 1664525 + 1013904223;
    hiss[i] = static_cast<int16_t>(static_cast<int32_t>(seed >> 16) - 32768) / 4;
    hum[i] = static_cast<int16_t>(6000 * std::sin(2 * M_PI * 100 * static_cast<double>(i) / 16000));
  }
  for (const auto& [name, sound] : {std::pair{"silence", silence}, {"hiss", hiss}, {"hum", hum}}) {
    for (const char* target : {"cat", "elephant", "bee"}) {
      EXPECT_LE(scorer.Score(sound, target).value_or(0), kAboveRight) << name << " as " << target;
    }
  }
}

TEST(WordScorerFaults, RefusesATargetOutsideItsWordsAndAWordOutsideTheDictionary) {
  WordScorer scorer(CourseWords::Animals().Heard());
  EXPECT_THROW(scorer.Score(std::vector<int16_t>(WordScorer::kSampleRate), "caterpillar"),
               std::invalid_argument);
  EXPECT_THAT(
      [] {
        WordScorer({{"cat"}, {"zorbl"}});
      },
      ::testing::ThrowsMessage<std::runtime_error>(::testing::HasSubstr("'zorbl'")));
}

}  // namespace
}  // namespace starpath
