/*
 * Looks a digit up in the level list by its decimal text; the first writing level with that
 * subtitle wins.
 */
#include "numbers/course/number_level.h"

#include <string>

#include "net/stores/level_service.h"

namespace starpath {

int NumberLevelOf(int digit) {
  const std::string text = std::to_string(digit);
  for (const auto& level : LevelService::getInstance().GetList()) {
    if (level && level->Type == LevelInfo::kNumberWritingType && level->SubTitle == text)
      return level->LevelId;
  }
  return 0;
}

}  // namespace starpath
