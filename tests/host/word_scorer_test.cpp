// The scorer hears the course's 44 animals in a voice that the course never speaks in, as a grown-up and
// raised to a child's pitch, and must tell each from the others.
#include "host/speech/word_scorer.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cmath>
#include <cstring>
#include <iostream>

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

class WordScorerTest : public ::testing::Test {
 protected:
  // Every word, spoken once by Festival's diphone voice of a man at the scorer's rate, in one run of it.
  static void SetUpTestSuite() {
    spoken_ = std::make_unique<TempFolder>();
    std::string script = "(voice_kal_diphone)\n";
    for (size_t i = 0; i < kWords.size(); ++i) {
      script +=
          fmt::format("(set! u (SynthText \"{}\")) (utt.wave.resample u {}) (utt.save.wave u \"{}\" 'raw)\n",
                      kWords[i].text, WordScorer::kSampleRate, File(i, 0).string());
    }
    WriteFile(spoken_->Path() / "say.scm", script);
    RunOrThrow({"festival", "--batch", (spoken_->Path() / "say.scm").string()});
  }
  static void TearDownTestSuite() { spoken_.reset(); }

  static fs::path File(size_t word, int cents) {
    return spoken_->Path() / fmt::format("{}.{}.raw", word, cents);
  }

  // The word, `cents` higher for a child: sped up and then slowed down again, so that the throat is shorter
  // too.
  static std::vector<int16_t> Said(size_t word, int cents = 0) {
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

  static inline std::unique_ptr<TempFolder> spoken_;
  WordScorer scorer_{kWords};
};

// Each word against itself, and against the word after it in the list.
TEST_F(WordScorerTest, TheRightWordScoresAboveSeventyFiveAndAnotherWordRarelyDoes) {
  for (const int cents : {0, 500}) {
    int right = 0, mistaken = 0;
    for (size_t i = 0; i < kWords.size(); ++i) {
      const std::vector<int16_t> sound = Said(i, cents);
      const std::string& other = kWords[(i + 1) % kWords.size()].text;
      right += scorer_.Score(sound, kWords[i].text).value_or(0) > kAboveRight;
      mistaken += scorer_.Score(sound, other).value_or(0) > kAboveRight;
    }
    const double n = static_cast<double>(kWords.size());
    std::cout << fmt::format(
        "Raised by {} cents: the right word above 75 in {:.0f}%, another word in {:.0f}%\n", cents,
        100 * right / n, 100 * mistaken / n);
    EXPECT_GE(right / n, 0.8) << cents << " cents";
    EXPECT_LE(mistaken / n, 0.1) << cents << " cents";
  }
}

TEST_F(WordScorerTest, SilenceAndNoiseNeverScoreAsAWord) {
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
      EXPECT_LE(scorer_.Score(sound, target).value_or(0), kAboveRight) << name << " as " << target;
    }
  }
}

TEST_F(WordScorerTest, RefusesATargetOutsideItsWordsAndAWordOutsideTheDictionary) {
  EXPECT_THROW(scorer_.Score(Said(1), "caterpillar"), std::invalid_argument);
  EXPECT_THAT(
      [] {
        WordScorer({{"cat"}, {"zorbl"}});
      },
      ::testing::ThrowsMessage<std::runtime_error>(::testing::HasSubstr("'zorbl'")));
}

}  // namespace
}  // namespace starpath
