/*
 * Sends all waiting module records in one request, and takes them off the list once an upload has
 * succeeded.
 */
#include "net/stores/module_progress_service.h"

#include "core/ui/game_manager.h"
#include "net/api/study_api.h"

namespace starpath {

void ModuleProgressService::UpdateCloud() {
  if (updateCloudList.empty() || !IsOwnerCurrent()) return;
  // With 5 gone and 3 waiting this is 8. If 6 have gone by the time of the answer, 2 more are
  // dropped.
  const size_t end = uploaded_ + updateCloudList.size();
  GameManager::Instance().Start(StudyApi::UpdateModuleProgress(
      JsonHelper::ToJson(CopyOf(updateCloudList)), OnUploaded([this, end] { MarkUploaded(end); })));
}

void ModuleProgressService::MarkUploaded(size_t end) {
  if (end <= uploaded_) return;  // A later upload was answered first.
  updateCloudList.erase(updateCloudList.begin(), updateCloudList.begin() + (end - uploaded_));
  uploaded_ = end;
}

void ModuleProgressService::ResetProgress() {
  StoreFile::Delete(FilePath());
  Hold({});
}

}  // namespace starpath
