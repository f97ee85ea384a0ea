// The scorer hears the course's 44 animals in a voice that the course never speaks in, as a grown-up and
// raised to a child's pitch, and must tell each from the others.
#include "host/speech/word_scorer.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cmath>
#include <cstring>
#include <iostream>
#include <optional>

#include "engine/base/files.h"
#include "engine/base/process.h"
#include "engine/base/temp_folder.h"

namespace starpath {
namespace {

const std::vector<WordScorer::Word> kWords = {
    {"ant"},
    {"cat"},
    {"kangaroo"},
    {"koala"},
    {"bear"},
    {"lion"},
    {"dog"},
    {"bird"},
    {"monkey"},
    {"cow"},
    {"duck"},
    {"narwhal", "N AA R W AH L"},
    {"fish"},
    {"crab"},
    {"octopus"},
    {"owl"},
    {"hen"},
    {"panda"},
    {"pig"},
    {"penguin"},
    {"bee"},
    {"queen bee"},
    {"frog"},
    {"rabbit"},
    {"horse"},
    {"goose"},
    {"sheep"},
    {"shark"},
    {"dolphin"},
    {"tiger"},
    {"turtle"},
    {"elephant"},
    {"urchin"},
    {"jellyfish"},
    {"vole", "V OW L"},
    {"giraffe"},
    {"whale"},
    {"wolf"},
    {"fox"},
    {"alligator"},
    {"yak"},
    {"iguana"},
    {"zebra"},
    {"dinosaur"},
};

constexpr double kAboveRight = 75;  // What a test counts as said right.

std::vector<int16_t> Samples(const fs::path& file) {
  const Bytes bytes = ReadFile(file);
  std::vector<int16_t> samples(bytes.size() / sizeof(int16_t));
  std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(int16_t));
  return samples;
}

void RunOrThrow(const std::vector<std::string>& command) {
  const ProgramResult result = RunProgram(command);
  if (result.exitCode != 0) throw std::runtime_error(result.output);
}

// The letters as the scorer knows them, and as they are written for the voice to say their names.
const std::vector<WordScorer::Word> kLetters = {
    {"a"}, {"b"}, {"c"}, {"d"}, {"e"}, {"f"}, {"g"}, {"h"}, {"i"}, {"j"}, {"k"}, {"l"}, {"m"},
    {"n"}, {"o"}, {"p"}, {"q"}, {"r"}, {"s"}, {"t"}, {"u"}, {"v"}, {"w"}, {"x"}, {"y"}, {"z"},
};
const std::vector<std::string> kLetterNames = {
    "ay", "bee", "see", "dee", "ee",  "eff", "gee", "aitch", "eye", "jay",        "kay", "ell", "em",
    "en", "oh",  "pee", "cue", "are", "ess", "tee", "you",   "vee", "double you", "ex",  "why", "zee"};

const std::vector<WordScorer::Word> kNumbers = {{"one"}, {"two"},   {"three"}, {"four"}, {"five"},
                                                {"six"}, {"seven"}, {"eight"}, {"nine"}, {"ten"}};

struct WordSet {
  const char* name;
  const std::vector<WordScorer::Word>* words;
  const std::vector<std::string>* said;  // As the voice is given them; the words themselves when none.
  // Of the words said, how many must score above 75; none for the letters, which are short and many of which
  // sound alike: their share is only reported. No set may praise another word.
  std::optional<double> leastRight;
};

void PrintTo(const WordSet& set, std::ostream* out) {
  *out << set.name;
}

class WordScorerTest : public ::testing::TestWithParam<WordSet> {
 protected:
  // Every word of the set, spoken by Festival's diphone voice of a man at the scorer's rate, in one run of
  // it.
  void Speak(const WordSet& set) {
    std::string script = "(voice_kal_diphone)\n";
    for (size_t i = 0; i < set.words->size(); ++i) {
      const std::string& text = set.said ? (*set.said)[i] : (*set.words)[i].text;
      script +=
          fmt::format("(set! u (SynthText \"{}\")) (utt.wave.resample u {}) (utt.save.wave u \"{}\" 'raw)\n",
                      text, WordScorer::kSampleRate, File(i, 0).string());
    }
    WriteFile(folder_.Path() / "say.scm", script);
    RunOrThrow({"festival", "--batch", (folder_.Path() / "say.scm").string()});
  }

  fs::path File(size_t word, int cents) const {
    return folder_.Path() / fmt::format("{}.{}.raw", word, cents);
  }

  // The word, `cents` higher for a child: sped up and then slowed down again, so that the throat is shorter
  // too.
  std::vector<int16_t> Said(size_t word, int cents = 0) const {
    if (cents != 0 && !fs::exists(File(word, cents))) {
      const double ratio = std::pow(2.0, cents / 1200.0);
      RunOrThrow({"ffmpeg", "-v", "error", "-y", "-f", "s16le", "-ar",
                  std::to_string(WordScorer::kSampleRate), "-ac", "1", "-i", File(word, 0).string(), "-af",
                  fmt::format("asetrate={},aresample={},atempo={}", WordScorer::kSampleRate * ratio,
                              WordScorer::kSampleRate, 1 / ratio),
                  "-f", "s16le", File(word, cents).string()});
    }
    return Samples(File(word, cents));
  }

  TempFolder folder_;
};

// Each word against itself, and against the word after it in the list.
TEST_P(WordScorerTest, TheRightWordScoresAboveSeventyFiveAndAnotherWordRarelyDoes) {
  const std::vector<WordScorer::Word>& words = *GetParam().words;
  WordScorer scorer(words);
  Speak(GetParam());
  for (const int cents : {0, 500}) {
    int right = 0, mistaken = 0;
    for (size_t i = 0; i < words.size(); ++i) {
      const std::vector<int16_t> sound = Said(i, cents);
      right += scorer.Score(sound, words[i].text).value_or(0) > kAboveRight;
      mistaken += scorer.Score(sound, words[(i + 1) % words.size()].text).value_or(0) > kAboveRight;
    }
    const double n = static_cast<double>(words.size());
    std::cout << fmt::format(
        "{}, raised by {} cents: the right one above 75 in {:.0f}%, another in {:.0f}%\n", GetParam().name,
        cents, 100 * right / n, 100 * mistaken / n);
    if (GetParam().leastRight) EXPECT_GE(right / n, *GetParam().leastRight) << cents << " cents";
    EXPECT_LE(mistaken / n, 0.1) << cents << " cents";
  }
}

INSTANTIATE_TEST_SUITE_P(Sets, WordScorerTest,
                         ::testing::Values(WordSet{"animals", &kWords, nullptr, 0.8},
                                           WordSet{"letters", &kLetters, &kLetterNames, std::nullopt},
                                           WordSet{"numbers", &kNumbers, nullptr, 0.8}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WordScorerNoise, SilenceAndNoiseNeverScoreAsAWord) {
  WordScorer scorer(kWords);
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
  WordScorer scorer(kWords);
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
