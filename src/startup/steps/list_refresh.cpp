/*
 * Fetches the level list and the pack list from the server when the stored copies are out of date,
 * and keeps the stamps by which that is judged. Each kind of list is described by a List record,
 * so that one Refresh serves both. Stamps writes only the server's stamps; Refresh copies one of
 * them to its local counterpart after a list has been stored. Run Stamps to its end before Levels
 * or Packs if they are to judge by the server's newest stamps.
 */
#include "startup/steps/list_refresh.h"

#include "net/api/level_api.h"
#include "net/stores/cache_time_service.h"
#include "net/stores/level_service.h"
#include "startup/catalogue/level_res_service.h"

namespace starpath::ListRefresh {
namespace {

// What Refresh needs to know of one kind of list. The stamps are pointers to members, so that they
// are read from the shared CacheTimeInfo when needed and not copied when the record is made.
template <class Record>
struct List {
  bool isStored;
  int64_t CacheTimeInfo::*localStamp;
  int64_t CacheTimeInfo::*serverStamp;
  Routine (*request)(ResultCallback<std::vector<Record>>);
  void (*store)(const std::vector<Record>&);
};

CacheTimeInfo& StoredStamps() {
  return CacheTimeService::getInstance().CacheTime();
}

template <class Record>
bool IsCurrent(const List<Record>& list, Unstamped unstamped) {
  const int64_t local = StoredStamps().*list.localStamp;
  // A list fetched while the server's stamp was 0 gets the local stamp 0. If the server's stamp is
  // still 0, the comparison 0 >= 0 below would pass, so this line lets the caller have such a list
  // fetched again.
  if (local == 0 && unstamped == Unstamped::IsOutdated) return false;
  return list.isStored && local >= StoredStamps().*list.serverStamp;
}

template <class Record>
Routine Refresh(List<Record> list, Unstamped unstamped, ActionCallback callback) {
  if (IsCurrent(list, unstamped)) {
    if (callback) callback(true, "");
    co_return;
  }
  // The lambda refers to the parameters, which live in this routine's frame until the request has
  // ended.
  co_await list.request([&](bool ok, const std::string& message, const std::vector<Record>& records) {
    if (ok) {
      // The list first: if the app ends in between, the old list must not pass for the new one.
      list.store(records);
      StoredStamps().*list.localStamp = StoredStamps().*list.serverStamp;
      CacheTimeService::getInstance().SaveConfig();
    }
    if (callback) callback(ok, message);
  });
}

}  // namespace

// Copies field by field, because assigning the whole reply would also overwrite the local stamps.
// Without a reply the stored stamps stay as they are.
Routine Stamps() {
  return LevelApi::GetCacheTime([](const std::optional<CacheTimeInfo>& reply) {
    if (!reply) return;
    CacheTimeInfo& stamps = StoredStamps();
    stamps.ResTime = reply->ResTime;
    stamps.SceneTime = reply->SceneTime;
    stamps.RiddleTime = reply->RiddleTime;
    CacheTimeService::getInstance().SaveConfig();
  });
}

Routine Levels(Unstamped unstamped, ActionCallback callback) {
  const List<LevelInfo> levels = {
      .isStored = !LevelService::getInstance().GetList().empty(),
      .localStamp = &CacheTimeInfo::LocalSceneTime,
      .serverStamp = &CacheTimeInfo::SceneTime,
      .request = LevelApi::GetList,
      .store = [](const std::vector<LevelInfo>& records) { LevelService::getInstance().SetList(records); }};
  co_await Refresh(levels, unstamped, std::move(callback));
}

Routine Packs(Unstamped unstamped, ActionCallback callback) {
  const List<LevelResInfo> packs = {.isStored = !LevelResService::getInstance().GetList().empty(),
                                    .localStamp = &CacheTimeInfo::LocalResTime,
                                    .serverStamp = &CacheTimeInfo::ResTime,
                                    .request = LevelApi::GetResList,
                                    .store = [](const std::vector<LevelResInfo>& records) {
                                      LevelResService::getInstance().UpdateList(records);
                                    }};
  co_await Refresh(packs, unstamped, std::move(callback));
}

}  // namespace starpath::ListRefresh

namespace starpath {

STARPATH_REGISTER(DownloadLevelBehaviour);

void DownloadLevelBehaviour::Describe(Class<DownloadLevelBehaviour>& c) {
  using D = DownloadLevelBehaviour;
  c.Operation("RequestCacheTime", &D::RequestCacheTime)
      .Operation("RequestLevelList", &D::RequestLevelList)
      .Operation("RequestLevelResList", &D::RequestLevelResList)
      .Operation("BackgroundDownloadRes", &D::BackgroundDownloadRes)
      .Operation("StopBgDownload", &D::StopBgDownload)
      .Operation("CheckVersion", &D::CheckVersion);
}

void DownloadLevelBehaviour::OnStart() {
  RequestCacheTime();
  RequestLevelList();
  RequestLevelResList();
}

}  // namespace starpath
