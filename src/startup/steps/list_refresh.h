#pragma once

#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "net/api/json_data_helper.h"

// Brings the stored stamps and lists up to date with the server. A failure changes nothing.
namespace starpath::ListRefresh {

// What to make of a list that was stored while the server's stamp was unknown.
enum class Unstamped { IsCurrent, IsOutdated };

// Learns when the server's lists last changed.
Routine Stamps();

// These two take no time when there is a list and it is current. They call back once, if there is a
// callback: with success when the list is current now.
Routine Levels(Unstamped unstamped, ActionCallback callback = {});
Routine Packs(Unstamped unstamped, ActionCallback callback = {});

}  // namespace starpath::ListRefresh

namespace starpath {

// Brings the stamps, the level list and the pack list up to date as soon as its object starts, all three
// side by side. Whether a list is current is judged by the stamps that were stored before this began.
class DownloadLevelBehaviour : public Component {
 public:
  static void Describe(Class<DownloadLevelBehaviour>& c);

  void RequestCacheTime() { Start(ListRefresh::Stamps()); }
  void RequestLevelList() { Start(ListRefresh::Levels(ListRefresh::Unstamped::IsCurrent)); }
  void RequestLevelResList() { Start(ListRefresh::Packs(ListRefresh::Unstamped::IsCurrent)); }
  // This one neither downloads nor checks the version.
  void BackgroundDownloadRes() {}
  void StopBgDownload() {}
  void CheckVersion() {}

 private:
  void OnStart() override;
};

}  // namespace starpath
