#pragma once

#include <optional>
#include <string>
#include <vector>

namespace starpath {

// The segments of each stroke of a letter, stroke 1 first; none for a character that is no letter.
const std::vector<int>* StrokesOf(char letter);

// The letters that a target word asks to write: a lone small letter gives its capital and itself, a longer
// word its own letters. Characters that are no letter are left out.
std::vector<char> LettersToWrite(const std::string& word);

// The template of a letter: "big_a" for A, "lit_a" for a.
std::optional<std::string> TemplateNameOf(char letter);

}  // namespace starpath
