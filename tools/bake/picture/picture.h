#pragma once

#include "bake/recipe.h"

namespace starpath::bake {

// Paints the recipe's `svg`, which may place Noto icons, as a PNG of `width` by `height` pixels.
// Safe to call from several threads. Throws std::runtime_error.
Bytes MakePicture(const Recipe& recipe);

}  // namespace starpath::bake
