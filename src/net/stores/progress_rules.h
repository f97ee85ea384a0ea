#pragma once

#include <algorithm>

#include "net/records/level_type.h"
#include "net/records/progress_info.h"
#include "net/stores/shared_list.h"

// Stars only ever rise: wherever two results meet, the higher one is kept.
namespace starpath::ProgressRules {

inline int LevelOf(const StudyProgressInfo& record) {
  return record.LevelId;
}
inline int LevelOf(const ModuleProgressInfo& record) {
  return record.Course;
}

// A record that holds just this result. A module that was finished has at least one star.
ModuleProgressInfo ResultOf(int levelId, LevelType module, int star);

// Takes the stars of `other` where they are higher, and returns whether any were.
bool Raise(StudyProgressInfo& record, const StudyProgressInfo& other);
bool Raise(ModuleProgressInfo& record, const ModuleProgressInfo& other);

template <class T>
std::shared_ptr<T> Find(const SharedList<T>& list, int levelId) {
  return FindFirst(list, [&](const T& record) { return LevelOf(record) == levelId; });
}

template <class T>
struct MergeOutcome {
  bool changed = false;
  SharedList<T> ahead;  // The local records that hold something which the server lacks.
};

// Raises the local records in place, and appends those of the levels that only the server knows.
template <class T>
MergeOutcome<T> Merge(SharedList<T>& local, const std::vector<T>& server) {
  MergeOutcome<T> outcome;
  for (const auto& ours : local) {
    const auto theirs =
        std::ranges::find_if(server, [&](const T& record) { return LevelOf(record) == LevelOf(*ours); });
    if (theirs != server.end()) outcome.changed |= Raise(*ours, *theirs);
    if (theirs == server.end() || *ours != *theirs) outcome.ahead.push_back(ours);
  }
  for (const T& theirs : server) {
    if (Find(local, LevelOf(theirs))) continue;
    local.push_back(std::make_shared<T>(theirs));
    outcome.changed = true;
  }
  return outcome;
}

}  // namespace starpath::ProgressRules
