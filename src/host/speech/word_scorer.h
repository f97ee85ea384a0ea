#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace starpath {

// How well a child said a word, from the sound alone and against the other words that the child might
// have said. Everything stays on the machine. One thread at a time may use it, and any thread may be that
// one.
class WordScorer {
 public:
  // A word that may be asked for or mistaken for another; its phones are needed when the dictionary lacks it.
  struct Word {
    std::string text;
    std::string phones = {};
  };
  static constexpr int kSampleRate = 16000;

  // Throws std::runtime_error when the recogniser or its model cannot be loaded, or a word has no phones.
  explicit WordScorer(const std::vector<Word>& words);
  WordScorer(const WordScorer&) = delete;
  ~WordScorer();

  // From 0 to 100; none when nothing like speech was heard. The target must be one of the words.
  std::optional<int> Score(std::span<const int16_t> sound, const std::string& target);

 private:
  struct Recogniser;
  std::vector<std::unique_ptr<Recogniser>> recognisers_;  // One for each way of hearing a voice.
  std::vector<std::string> words_;
};

}  // namespace starpath
