#pragma once

#include "engine/routine/routine.h"
#include "net/api/json_data_helper.h"
#include "net/records/level_info.h"
#include "net/records/res_info.h"
#include "net/records/service_info.h"

namespace starpath {

// The lists of content, which are the same for every user. A list is empty on failure.
struct LevelApi {
  static Routine GetList(ResultCallback<std::vector<LevelInfo>> callback);
  static Routine GetResList(ResultCallback<std::vector<LevelResInfo>> callback);
  // When the lists last changed; none on failure.
  static Routine GetCacheTime(std::function<void(const std::optional<CacheTimeInfo>&)> callback);
};

}  // namespace starpath
