/*
 * Derives the exams from the level list on each call and keeps no copy.
 */
#include "net/stores/level_service.h"

namespace starpath {

std::vector<ExamInfo> ExamService::GetList() const {
  std::vector<ExamInfo> exams;
  for (const auto& level : LevelService::getInstance().GetList()) {
    // The size before the push is the place: 0 for the first level.
    exams.push_back({.ExamId = static_cast<int>(exams.size()),
                     .LevelId = level->LevelId,
                     .Title = level->LevelName,
                     .Thumb = level->SubTitle,
                     .SubTitle = level->SubTitle});
  }
  return exams;
}

}  // namespace starpath
