#pragma once

#include "support/player.h"

namespace starpath {

// How fast a child writes, in design units a second; and the least time for a segment, however short,
// since a dot is a quick flick rather than a jump.
struct WritingPace {
  const char* name;
  float unitsPerSecond;
  float shortest;
};
inline constexpr WritingPace kWritingSlowly{"slowly", 160, 0.5f};
inline constexpr WritingPace kWritingFast{"fast", 900, 0.12f};

// Writes the letter that stands on the writing canvas now, stroke by stroke, by following the centre-lines
// that it was drawn from, as a child does: wobbling up to 12 design units to either side.
void WriteLetter(Player& player, char letter, WritingPace pace = kWritingSlowly);

// Writes the letters of a writing scene one after another, each once it has been made.
void WriteLetters(Player& player, Stage& stage, const std::string& letters,
                  WritingPace pace = kWritingSlowly);

}  // namespace starpath
