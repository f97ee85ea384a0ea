#pragma once

#include "engine/registry/convert.h"

namespace starpath {

// A module of a level.
enum class LevelType { None, Learn, Recognize, Creator, Sing, Draw, Game, Exam };

inline EnumNames NamesOf(LevelType) {
  return {"None", "Learn", "Recognize", "Creator", "Sing", "Draw", "Game", "Exam"};
}

}  // namespace starpath
