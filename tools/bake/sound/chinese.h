#pragma once

#include <string>

#include "bake/sound/pcm.h"

namespace starpath::bake {

// Joins recorded syllables into one phrase without pauses. Each is pinyin with its tone, 5 being the
// neutral one: "hao3". Throws for a syllable that is misspelt or that the voice lacks.
Pcm SpeakChinese(const std::vector<std::string>& syllables);

}  // namespace starpath::bake
