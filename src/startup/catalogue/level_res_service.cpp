/*
 * Sorts levels into the built-in one and the rest: the first counts as downloaded and unpacked
 * from the start and is found in the streaming folder, while the others begin as waiting and lie
 * under the module's folder. Lookups, first states and item paths all turn on kBuiltInLevel.
 */
#include "startup/catalogue/level_res_service.h"

#include <fmt/format.h>

#include "core/app/app_const.h"
#include "core/ui/game_manager.h"
#include "menu/router/english_helper.h"
#include "startup/steps/list_refresh.h"

namespace starpath {
namespace {

constexpr auto kBuiltInVersion = "1.0";

void SetFirstState(LevelResInfo& pack) {
  const bool builtIn = pack.LevelId == LevelResService::kBuiltInLevel;
  pack.IsUnZiped = builtIn;
  pack.LocalVersion = builtIn ? kBuiltInVersion : "0";
  pack.DownloadStatus = builtIn ? DownloadStatus::DownloadComplete : DownloadStatus::WaitDownload;
}

}  // namespace

LevelResService::LevelResService() {
  ModuleName = AppConst::LevelModuleName;
}

std::shared_ptr<LevelResInfo> LevelResService::GetResInfo(int levelId, LevelResType resType) {
  const auto listed = FindFirst(GetList(), [=](const LevelResInfo& pack) {
    return pack.LevelId == levelId && pack.ResType == resType;
  });
  if (listed || levelId != kBuiltInLevel) return listed;

  // Built afresh on each call that finds nothing listed, so what one caller changes in it does not
  // reach the next.
  const auto builtIn = std::make_shared<LevelResInfo>();
  builtIn->ResId = "0";
  builtIn->LevelId = kBuiltInLevel;
  builtIn->Version = kBuiltInVersion;
  builtIn->ResType = resType;
  SetFirstState(*builtIn);
  return builtIn;
}

void LevelResService::UpdateList(const std::vector<LevelResInfo>& apiList, const NewPackHandler& HandleInfo) {
  ResService::UpdateList(apiList, [&](LevelResInfo& pack, const LevelResInfo& listed) {
    pack.ResType = listed.ResType;
    // SetFirstState looks at LevelId, so that must be filled in before this callback runs.
    SetFirstState(pack);
    if (HandleInfo) HandleInfo(pack, listed);
  });
}

void LevelResService::RequestResList() {
  GameManager::Instance().Start(ListRefresh::Packs(ListRefresh::Unstamped::IsOutdated));
}

bool LevelResService::NoCheckFileExist() const {
  return EnglishHelper::LevelId == kBuiltInLevel;
}

// Level 3 gives the module path plus "Level3/"; level 1 gives the streaming directory, the module
// name and "/Level1/".
std::string LevelResService::GetItemPath(int itemId) const {
  if (itemId != kBuiltInLevel) return GetRealItemPath(itemId);
  return fmt::format("{}{}/Level{}/", PathHelper::GetStreamingDirectory(), ModuleName, itemId);
}

std::string LevelResService::GetRealItemPath(int itemId) const {
  return fmt::format("{}Level{}/", GetModulePath(), itemId);
}

}  // namespace starpath
