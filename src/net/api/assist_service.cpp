#include "net/api/assist_service.h"

#include "core/ui/game_manager.h"
#include "engine/log/log.h"
#include "net/account/membership.h"
#include "net/records/json_helper.h"
#include "net/stores/module_progress_service.h"

namespace starpath {
namespace {

constexpr int kReportedLevel = 1;

std::vector<ModuleProgressInfo> CurrentModuleProgress() {
  ModuleProgressService& store = ModuleProgressService::getInstance();
  if (Membership::Instance().IsLogin) return CopyOf(store.GetList());
  return store.GetGuestList().value_or(std::vector<ModuleProgressInfo>());
}

}  // namespace

void AssistService::DestoryInstance() {
  Singleton::DestoryInstance();
  Log::Info("AssistService DestoryInstance");
}

void AssistService::AnonyStat() const {
  std::vector<ModuleProgressInfo> records = CurrentModuleProgress();
  if (records.empty()) return;
  std::erase_if(records, [](const ModuleProgressInfo& record) { return record.Course != kReportedLevel; });
  GameManager::Instance().Start(dal.AnonyStat(JsonHelper::ToJson(records)));
}

}  // namespace starpath
