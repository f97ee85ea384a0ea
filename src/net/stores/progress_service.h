#pragma once

#include <queue>

#include "core/app/singleton.h"
#include "engine/routine/routine.h"
#include "net/stores/progress_store.h"

namespace starpath {

// The stars of each completed level. Improvements are uploaded at once, one level after another; a guest's
// are not. Drop it whenever the user changes.
class ProgressService : public ProgressStore<StudyProgressInfo>, public Singleton<ProgressService> {
 public:
  static constexpr auto LESSON_PROGRESS_CONFIG_NAME = "LessonProgress";

  ProgressService() : ProgressStore(LESSON_PROGRESS_CONFIG_NAME) {}

  // Also with no stars.
  bool CompleteGame(int levelId) { return GetProgress(levelId) != nullptr; }
  // The first level of the level list that is not completed; 1 when there is none.
  int StudyingLevel();
  // How many levels there are.
  static int GetMaxLevel();

  void UpdateProgressForLevel(int levelId, int star);

  void AddNeedUpdateCloud(int levelId) { needUpdateCloudList.push(levelId); }
  // Starts on the queue, unless that is under way or the user is a guest.
  void UpdateCloudProgress();
  // Sends the next level, and goes on while that succeeds. A level that fails is not queued again.
  void UpdateCloud();

 private:
  void Queue(const std::shared_ptr<StudyProgressInfo>& record) override {
    AddNeedUpdateCloud(record->LevelId);
  }
  void Upload() override { UpdateCloudProgress(); }
  void ForgetUploads() override;

  // Asks the routine, so that one which was stopped without its callback blocks nothing.
  bool isUpdateingCloud() const { return upload_.IsRunning(); }

  std::queue<int> needUpdateCloudList;
  RoutineHandle upload_;
};

}  // namespace starpath
