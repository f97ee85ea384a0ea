/*
 * Holds the course's words in three fixed sets and picks a set from a word's spelling. A caller
 * passes raw text through Spelling, chooses with SetFor and looks the word up with Find, while
 * Heard supplies the whole set to build a scorer. Each set is built on first use and lives until
 * the program ends, so its address can identify it and pointers from Find stay valid.
 */
#include "host/speech/course_words.h"

#include <algorithm>
#include <iterator>

namespace starpath::CourseWords {
namespace {

constexpr std::string_view kNumbersInARow = "12345678910";

// The course spells them as they are heard, with a few exceptions.
Set Spelt(std::string_view name, const std::vector<std::string>& words,
          const std::vector<Entry>& exceptions = {}) {
  Set set{name, {}};
  for (const std::string& word : words) {
    // An exception replaces the whole entry, so its own spelling must equal the listed word or it
    // is never found.
    const auto exception = std::ranges::find(exceptions, word, &Entry::spelt);
    set.entries.push_back(exception == exceptions.end() ? Entry{word, {word}} : *exception);
  }
  return set;
}

}  // namespace

std::vector<WordScorer::Word> Set::Heard() const {
  std::vector<WordScorer::Word> words;
  std::ranges::transform(entries, std::back_inserter(words), &Entry::heard);
  return words;
}

// Compares exactly, so the text must already be in the form that Spelling gives.
const WordScorer::Word* Set::Find(std::string_view spelt) const {
  const auto entry = std::ranges::find(entries, spelt, &Entry::spelt);
  return entry == entries.end() ? nullptr : &entry->heard;
}

const Set& Numbers() {
  static const Set set{"numbers",
                       {{"1", {"one"}},
                        {"2", {"two"}},
                        {"3", {"three"}},
                        {"4", {"four"}},
                        {"5", {"five"}},
                        {"6", {"six"}},
                        {"7", {"seven"}},
                        {"8", {"eight"}},
                        {"9", {"nine"}},
                        {"10", {"ten"}}}};
  return set;
}

// The dictionary knows each letter by the name that it is said by.
const Set& Letters() {
  static const Set set = Spelt("letters", {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
                                           "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z"});
  return set;
}

const Set& Animals() {
  // "narwal" is looked up as the course spells it but heard as "narwhal". Phones are given where
  // the entry brings its own pronunciation; "queen bee" relies on the dictionary having both
  // parts.
  static const Set set = Spelt(
      "animals",
      {"ant",      "alligator", "bear",   "bird",    "cat",    "cow",   "dog",     "duck",    "elephant",
       "frog",     "fox",       "fish",   "giraffe", "goose",  "hen",   "horse",   "iguana",  "jellyfish",
       "kangaroo", "koala",     "lion",   "monkey",  "narwal", "owl",   "octopus", "pig",     "panda",
       "penguin",  "queenbee",  "rabbit", "shark",   "sheep",  "tiger", "turtle",  "urchin",  "vole",
       "whale",    "wolf",      "yak",    "zebra",   "bee",    "crab",  "dolphin", "dinosaur"},
      {{"narwal", {"narwhal", "N AA R W AH L"}}, {"queenbee", {"queen bee"}}, {"vole", {"vole", "V OW L"}}});
  return set;
}

std::string Spelling(std::string_view text) {
  std::string spelt;
  for (const char c : text) {
    // The next test still sees the original character, so a capital is added once. "Cat-2!"
    // becomes "cat2".
    if (c >= 'A' && c <= 'Z') spelt += static_cast<char>(c - 'A' + 'a');
    if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) spelt += c;
  }
  return spelt;
}

const Set& SetFor(std::string_view spelt) {
  // An empty text would be found at position 0, hence the first test. "23" is a run of the row and
  // picks the numbers, where Find then gives null; "11" is no run and falls through to the
  // animals.
  if (!spelt.empty() && kNumbersInARow.find(spelt) != std::string_view::npos) return Numbers();
  return spelt.size() == 1 ? Letters() : Animals();
}

}  // namespace starpath::CourseWords
