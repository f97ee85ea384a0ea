/*
 * Scores a recording by asking several speech recognisers which of the given words they heard.
 * They differ only in how they warp the frequencies, and a grammar restricts each to one entry of
 * the list. Score counts how many put the target first and turns that into one of four marks.
 * Decoders keep state between calls, so one scorer must not be used by two threads at once.
 */
#include "host/speech/word_scorer.h"

#include <fmt/format.h>
#include <pocketsphinx.h>

#include <algorithm>
#include <stdexcept>

namespace starpath {
namespace {

// Of the Debian package pocketsphinx-en-us.
constexpr const char* kModel = "/usr/share/pocketsphinx/model/en-us/en-us";
constexpr const char* kDictionary = "/usr/share/pocketsphinx/model/en-us/cmudict-en-us.dict";

// The model learnt from grown-ups. A child's voice lies higher, so each sound is also heard with its
// frequencies drawn together, as from a shorter throat: a young child's is about 0.7 of a man's.
constexpr const char* kWarps[] = {"1.0", "1.4"};
// How many of the recogniser's best guesses are looked through for the target.
constexpr size_t kGuesses = 5;

// With two recognisers: both put the target first, 95; one does, 80; none does but it is among a
// list of guesses, 45; otherwise 15.
constexpr int kHeardByAll = 95;
constexpr int kHeardByOne = 80;
constexpr int kAmongTheGuesses = 45;
constexpr int kAnotherWord = 15;

// "one" and "two" give the rule "one | two". A text with a space, such as "queen bee", is a
// sequence of two words within its alternative.
std::string GrammarOf(const std::vector<std::string>& words) {
  std::string grammar = "#JSGF V1.0;\ngrammar course;\npublic <word> = ";
  for (size_t i = 0; i < words.size(); ++i) grammar += (i == 0 ? "" : " | ") + words[i];
  return grammar + ";\n";
}

}  // namespace

struct WordScorer::Recogniser {
  Recogniser(const std::vector<Word>& words, const std::vector<std::string>& texts, const char* warp)
      : config(cmd_ln_init(nullptr, ps_args(), TRUE, "-hmm", kModel, "-dict", kDictionary, "-logfn",
                           "/dev/null", "-warp_type", "inverse_linear", "-warp_params", warp, nullptr)),
        decoder(config ? ps_init(config) : nullptr) {
    // A constructor that throws gets no destructor call, so each failure below releases what it
    // holds first.
    if (!decoder) {
      if (config) cmd_ln_free_r(config);
      throw std::runtime_error(fmt::format("the speech recogniser cannot load its model from {}", kModel));
    }
    for (const Word& word : words) {
      // Added before the lookups and the grammar, which both need the new words. FALSE puts off
      // updating the search, since the grammar is set afterwards.
      if (!word.phones.empty()) ps_add_word(decoder, word.text.c_str(), word.phones.c_str(), FALSE);
    }
    for (const Word& word : words) {
      // A word of several is in the dictionary when each of its parts is.
      size_t from = 0;
      // For "queen bee", of length 9, the space at 5 gives "queen" and from = 6; then no space is
      // found, the end at 9 gives "bee", and from = 10 stops the loop.
      for (size_t space; from <= word.text.size(); from = space + 1) {
        space = std::min(word.text.find(' ', from), word.text.size());
        const std::string part = word.text.substr(from, space - from);
        if (!ps_lookup_word(decoder, part.c_str())) {
          Free();
          throw std::runtime_error(fmt::format("the dictionary has no '{}': give its phones", part));
        }
      }
    }
    if (ps_set_jsgf_string(decoder, "course", GrammarOf(texts).c_str()) < 0 ||
        ps_set_search(decoder, "course") < 0) {
      Free();
      throw std::runtime_error("the speech recogniser refuses the course's words");
    }
  }
  Recogniser(const Recogniser&) = delete;
  ~Recogniser() { Free(); }

  // The words that it heard, the likeliest first; none when it heard nothing like speech.
  std::vector<std::string> Guesses(std::span<const int16_t> sound) {
    ps_start_utt(decoder);
    // The last two arguments ask for the search to run now and say that this is the whole
    // utterance.
    ps_process_raw(decoder, sound.data(), sound.size(), FALSE, TRUE);
    ps_end_utt(decoder);
    int32 score = 0;
    const char* best = ps_get_hyp(decoder, &score);
    if (!best || !*best) return {};
    std::vector<std::string> guesses = {best};
    ps_nbest_t* nbest = ps_nbest(decoder);
    for (; nbest && guesses.size() < kGuesses; nbest = ps_nbest_next(nbest)) {
      const char* guess = ps_nbest_hyp(nbest, &score);
      // Different paths can give the same text, so repeats are skipped and do not use up the
      // limit.
      if (guess && *guess && std::ranges::find(guesses, guess) == guesses.end()) guesses.emplace_back(guess);
    }
    // The iterator frees itself when it runs out and becomes null; it is left to free when the
    // limit ended the loop.
    if (nbest) ps_nbest_free(nbest);
    return guesses;
  }

  // The pointers are cleared, so a second call does nothing.
  void Free() {
    if (decoder) ps_free(decoder);
    decoder = nullptr;
    if (config) cmd_ln_free_r(config);
    config = nullptr;
  }

  // Must stay declared before the decoder, whose initialiser reads it.
  cmd_ln_t* config;
  ps_decoder_t* decoder;
};

WordScorer::WordScorer(const std::vector<Word>& words) {
  // The texts are gathered first because each recogniser builds its grammar from them.
  for (const Word& word : words) words_.push_back(word.text);
  for (const char* warp : kWarps) recognisers_.push_back(std::make_unique<Recogniser>(words, words_, warp));
}

WordScorer::~WordScorer() = default;

std::optional<int> WordScorer::Score(std::span<const int16_t> sound, const std::string& target) {
  if (std::ranges::find(words_, target) == words_.end())
    throw std::invalid_argument(fmt::format("'{}' is not among the words that can be scored", target));
  bool heard = false, amongTheGuesses = false;
  size_t first = 0;
  for (const auto& recogniser : recognisers_) {
    const std::vector<std::string> guesses = recogniser->Guesses(sound);
    // A recogniser that heard nothing still counts in the total: if the other puts the target
    // first, the mark is 80, not 95.
    if (guesses.empty()) continue;
    heard = true;
    if (guesses.front() == target) {
      ++first;
    } else if (std::ranges::find(guesses, target) != guesses.end()) {
      amongTheGuesses = true;
    }
  }
  if (!heard) return std::nullopt;
  if (first == recognisers_.size()) return kHeardByAll;
  if (first > 0) return kHeardByOne;
  return amongTheGuesses ? kAmongTheGuesses : kAnotherWord;
}

}  // namespace starpath
