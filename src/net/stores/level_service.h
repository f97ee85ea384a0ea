#pragma once

#include "core/app/singleton.h"
#include "core/files/path_helper.h"
#include "net/records/level_info.h"
#include "net/stores/list_store.h"

namespace starpath {

// A list in the config folder, whose records are found by their level.
template <std::derived_from<ListItemInfo> T>
class ListService : public ListStore<T> {
 public:
  virtual std::string GetConfigPath() {
    if (configPath.empty()) configPath = PathHelper::GetConfigPath() + ConfigName + "List.txt";
    return configPath;
  }

  // The first record of that level, or null.
  std::shared_ptr<T> GetInfo(int itemId) {
    return FindFirst(this->GetList(), [&](const T& record) { return record.LevelId == itemId; });
  }

  std::string ConfigName;

 private:
  std::string FilePath() final { return GetConfigPath(); }

  std::string configPath;
};

// The levels in the order of the map, as the server last listed them.
struct LevelService : ListService<LevelInfo>, Singleton<LevelService> {
  LevelService() { ConfigName = "LevelList"; }
};

// One exam for each level of the level list, as that is now.
struct ExamService : Singleton<ExamService> {
  std::vector<ExamInfo> GetList() const;
};

}  // namespace starpath
