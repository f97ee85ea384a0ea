/*
 * Applies the rule that stars only rise, with one helper that compares single numbers and a table
 * that repeats it for each module.
 */
#include "net/stores/progress_rules.h"

namespace starpath::ProgressRules {
namespace {

// A module without a row here is neither recorded nor merged.
constexpr std::pair<LevelType, int ModuleProgressInfo::*> kModules[] = {
    {LevelType::Learn, &ModuleProgressInfo::Learn},
    {LevelType::Recognize, &ModuleProgressInfo::Recognize},
    {LevelType::Creator, &ModuleProgressInfo::Creator},
    {LevelType::Sing, &ModuleProgressInfo::Sing},
    {LevelType::Draw, &ModuleProgressInfo::Draw},
    {LevelType::Game, &ModuleProgressInfo::Game},
    {LevelType::Exam, &ModuleProgressInfo::Exam}};

bool RaiseTo(int& stars, int other) {
  if (stars >= other) return false;
  stars = other;
  return true;
}

}  // namespace

// 0 stars become 1, and None gives a record with no stars.
ModuleProgressInfo ResultOf(int levelId, LevelType module, int star) {
  ModuleProgressInfo result{.Course = levelId};
  for (const auto& [type, stars] : kModules) {
    if (type == module) RaiseTo(result.*stars, star == 0 ? 1 : star);
  }
  return result;
}

bool Raise(StudyProgressInfo& record, const StudyProgressInfo& other) {
  return RaiseTo(record.Star, other.Star);
}

bool Raise(ModuleProgressInfo& record, const ModuleProgressInfo& other) {
  bool rose = false;
  // The |= still calls RaiseTo after an earlier module rose; a short-circuiting || would skip the
  // rest.
  for (const auto& [type, stars] : kModules) rose |= RaiseTo(record.*stars, other.*stars);
  return rose;
}

}  // namespace starpath::ProgressRules
