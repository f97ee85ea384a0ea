#pragma once

#include "bake/recipe.h"

namespace starpath::bake {

Bytes MakePicture(const Recipe& recipe);

}  // namespace starpath::bake
