#pragma once

#include <map>
#include <string>

#include "bake/sound/pcm.h"

namespace starpath::bake {

// Lower-case words with their phonemes, a stress on each vowel: "narwal" is "n aa1 r w ax0 l".
using Lexicon = std::map<std::string, std::string>;

// Has Festival read the text, slowly enough for a child to copy. The lexicon goes before its own.
Pcm SpeakEnglish(const std::string& text, const Lexicon& lexicon);

}  // namespace starpath::bake
