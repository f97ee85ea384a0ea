/*
 * Tells how a letter is written, which letters a word asks for and what their templates are
 * called. Letters with the same stroke pattern share a row, and the rows are spread into a map by
 * letter on first use.
 */
#include "letters/letter_table.h"

#include <map>

namespace starpath {
namespace {

struct Row {
  // One entry for each stroke: {1, 2} means one segment in stroke 1 and two in stroke 2.
  std::vector<int> segments;
  const char* letters;
};

const std::map<char, std::vector<int>>& Table() {
  static const std::map<char, std::vector<int>> table = [] {
    const Row rows[] = {
        {{1}, "Ccl"},
        {{2}, "LOJVov"},
        {{3}, "SZesz"},
        {{4}, "Ww"},
        {{1, 1}, "DPTXYabdfghijnpqrtxy"},
        {{1, 2}, "GBN"},
        {{2, 1}, "UQu"},
        {{1, 1, 1}, "AFHIKRkm"},
        {{2, 1, 1}, "E"},
        {{1, 2, 1}, "M"},
    };
    std::map<char, std::vector<int>> byLetter;
    for (const Row& row : rows) {
      for (const char* letter = row.letters; *letter; ++letter) byLetter[*letter] = row.segments;
    }
    return byLetter;
  }();
  return table;
}

bool IsSmall(char c) {
  return c >= 'a' && c <= 'z';
}

}  // namespace

// The pointer leads into a table that lives as long as the program; the caller does not own it.
const std::vector<int>* StrokesOf(char letter) {
  const auto found = Table().find(letter);
  return found == Table().end() ? nullptr : &found->second;
}

std::vector<char> LettersToWrite(const std::string& word) {
  std::vector<char> letters;
  if (word.size() == 1 && IsSmall(word[0])) return {static_cast<char>(word[0] - 'a' + 'A'), word[0]};
  // A lone capital or other single character gives an empty list.
  if (word.size() == 1) return letters;
  for (const char c : word) {
    if (StrokesOf(c)) letters.push_back(c);
  }
  return letters;
}

std::optional<std::string> TemplateNameOf(char letter) {
  if (IsSmall(letter)) return std::string("lit_") + letter;
  if (letter >= 'A' && letter <= 'Z') return std::string("big_") + static_cast<char>(letter - 'A' + 'a');
  return std::nullopt;
}

}  // namespace starpath
