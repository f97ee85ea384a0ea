#pragma once

#include "bake/recipe.h"
#include "bake/sound/pcm.h"

namespace starpath::bake {

// Renders a piece as content/lib/piece.lua describes it: speech, notes, or a composition of pieces.
// Speech and effects have one loudness, music lies below it, and nothing clips.
Pcm RenderPiece(const Json& piece);

// The file for a recipe that holds a "piece".
Bytes MakeSound(const Recipe& recipe);

}  // namespace starpath::bake
