/*
 * Uploads level stars one at a time: each success calls UpdateCloud again, until the queue is
 * empty.
 */
#include "net/stores/progress_service.h"

#include "core/app/app_const.h"
#include "core/ui/game_manager.h"
#include "engine/log/log.h"
#include "net/api/study_api.h"
#include "net/stores/level_service.h"

namespace starpath {

// With levels 4, 7 and 9 in the list and only 4 completed, this gives 7.
int ProgressService::StudyingLevel() {
  constexpr int kFirstLevel = 1;
  const auto next = FindFirst(LevelService::getInstance().GetList(),
                              [this](const LevelInfo& level) { return !CompleteGame(level.LevelId); });
  return next ? next->LevelId : kFirstLevel;
}

int ProgressService::GetMaxLevel() {
  const int count = static_cast<int>(LevelService::getInstance().GetList().size());
  // Without a level list a fixed number stands in.
  if (count == 0) return AppConst::MaxLevel;
  Log::Info("GetMaxLevel count={}", count);
  return count;
}

void ProgressService::UpdateProgressForLevel(int levelId, int star) {
  if (KeepBest({.LevelId = levelId, .Star = std::max(star, 0)})) UpdateCloudProgress();
}

// While an upload runs, new ids just wait in the queue, and its success callback comes to them.
void ProgressService::UpdateCloudProgress() {
  if (!isUpdateingCloud() && Membership::Instance().UserId() != Membership::kGuestId) UpdateCloud();
}

void ProgressService::UpdateCloud() {
  if (needUpdateCloudList.empty() || !IsOwnerCurrent()) return;
  // The queue holds ids only, so the stars sent are those held now, not those at queueing.
  const auto entry = GetProgress(needUpdateCloudList.front());
  needUpdateCloudList.pop();
  if (!entry) return;
  upload_ =
      GameManager::Instance().Start(StudyApi::UpdateProgress(*entry, OnUploaded([this] { UpdateCloud(); })));
}

void ProgressService::ForgetUploads() {
  needUpdateCloudList = {};
  // Lets go of the old upload, so that it does not hold back the next one.
  upload_ = {};
}

}  // namespace starpath
