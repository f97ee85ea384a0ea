#pragma once

#include "bake/recipe.h"

namespace starpath::bake {

Bytes MakeSound(const Recipe& recipe);

}  // namespace starpath::bake
