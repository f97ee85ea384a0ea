#pragma once

#include "core/app/singleton.h"
#include "net/stores/progress_store.h"

namespace starpath {

// The stars of each module of each level. Improvements wait until UpdateCloud sends them all in one
// request, a guest's too. Drop it whenever the user changes.
class ModuleProgressService : public ProgressStore<ModuleProgressInfo>,
                              public Singleton<ModuleProgressService> {
 public:
  static constexpr auto MODULE_PROGRESS_CONFIG_NAME = "ModuleProgress";

  ModuleProgressService() : ProgressStore(MODULE_PROGRESS_CONFIG_NAME) {}

  // No stars count as one.
  void UpdateProgressForModule(int levelId, LevelType levelType, int star) {
    KeepBest(ProgressRules::ResultOf(levelId, levelType, star));
  }
  void UpdateProgress(const ModuleProgressInfo& record) { KeepBest(record); }

  // A record waits until an upload that carried it has succeeded. Uploads may overlap.
  void UpdateCloud();

  // Deletes the user's file, and starts afresh.
  void ResetProgress();

 private:
  void Queue(const std::shared_ptr<ModuleProgressInfo>& record) override {
    updateCloudList.push_back(record);
  }
  void Upload() override { UpdateCloud(); }
  void ForgetUploads() override { updateCloudList.clear(); }

  // Takes the records up to that place, counted from the first that ever waited, off the list.
  void MarkUploaded(size_t end);

  SharedList<ModuleProgressInfo> updateCloudList;
  size_t uploaded_ = 0;  // How many have left the front of that list.
};

}  // namespace starpath
