#pragma once

#include <optional>
#include <string>

#include "core/app/singleton.h"
#include "net/records/service_info.h"

namespace starpath {

// The change stamps that tell whether a stored list is outdated. Callers change them in place, and save.
class CacheTimeService : public Singleton<CacheTimeService> {
 public:
  static constexpr auto LOCAL_CACHE_CONFIG_NAME = "CacheTime.txt";

  CacheTimeService();

  // Read on first use. Without a file the local stamps are -1, so every list counts as outdated.
  CacheTimeInfo& CacheTime();
  void SetCacheTime(const CacheTimeInfo& stamps) { cacheTime = stamps; }
  // Does nothing before the stamps were read or set.
  void SaveConfig() const;

 private:
  std::string configPath;
  std::optional<CacheTimeInfo> cacheTime;
};

}  // namespace starpath
