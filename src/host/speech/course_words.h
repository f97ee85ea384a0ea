#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/speech/word_scorer.h"

namespace starpath {

// The words that the course asks a child to say, in the sets among which each is scored: what the child
// might have said instead of a number is another number, and so on.
namespace CourseWords {

// A word as the course spells it, and as the scorer hears it.
struct Entry {
  std::string spelt;
  WordScorer::Word heard;
};

struct Set {
  std::string_view name;
  std::vector<Entry> entries;

  std::vector<WordScorer::Word> Heard() const;
  // Null when the word is not in this set.
  const WordScorer::Word* Find(std::string_view spelt) const;
};

const Set& Numbers();  // "1" to "10"
const Set& Letters();  // "a" to "z", heard as their names
const Set& Animals();  // the 44 of the word levels

// The text's letters in lower case and its digits, and nothing else: "Queen Bee" is "queenbee".
std::string Spelling(std::string_view text);

// The set that a word belongs with, from its spelling alone: a part of "12345678910" goes with the numbers,
// another single character with the letters, and anything else with the animals. It may not be in it.
const Set& SetFor(std::string_view spelt);

}  // namespace CourseWords
}  // namespace starpath
