#pragma once

#include "engine/routine/routine.h"
#include "net/api/json_data_helper.h"
#include "net/records/progress_info.h"

namespace starpath {

// The stars that the server keeps for whoever is the current user when the request starts.
struct StudyApi {
  // The list is empty on failure. The number after it is the id of the account that the list belongs to,
  // or 0; the user may have changed by the time it arrives.
  template <class T>
  using ListCallback = ResultCallback<std::vector<T>, int>;

  static Routine GetStudyProgress(ListCallback<StudyProgressInfo> callback);
  static Routine GetModuleProgress(ListCallback<ModuleProgressInfo> callback);

  // Both are ok only when the server says that it has taken the stars.
  static Routine UpdateProgress(StudyProgressInfo progressInfo, ActionCallback callback);
  // `json` is a list of ModuleProgressInfo in the stored form.
  static Routine UpdateModuleProgress(std::string json, ActionCallback callback);
};

}  // namespace starpath
