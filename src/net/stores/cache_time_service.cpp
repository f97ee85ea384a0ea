/*
 * Keeps the change stamps in one file, which is read at the first request and written only when a
 * caller saves.
 */
#include "net/stores/cache_time_service.h"

#include "core/files/path_helper.h"
#include "net/stores/store_file.h"

namespace starpath {
namespace {

// The server stamps stay 0 here, so the local -1 differs even from a stamp the server never sent.
constexpr CacheTimeInfo kNothingFetched = {.LocalSceneTime = -1, .LocalResTime = -1, .LocalRiddleTime = -1};

}  // namespace

CacheTimeService::CacheTimeService() : configPath(PathHelper::GetConfigPath() + LOCAL_CACHE_CONFIG_NAME) {}

CacheTimeInfo& CacheTimeService::CacheTime() {
  if (!cacheTime) {
    cacheTime = StoreFile::Read(configPath, JsonHelper::getModel<CacheTimeInfo>).value_or(kNothingFetched);
  }
  return *cacheTime;
}

void CacheTimeService::SaveConfig() const {
  if (cacheTime) StoreFile::Write(configPath, JsonHelper::ToJson(*cacheTime));
}

}  // namespace starpath
