#include "net/api/assist_service.h"

#include "engine/log/log.h"

namespace starpath {

std::optional<AssistService> AssistService::instance;

AssistService& AssistService::getInstance() {
  return instance ? *instance : instance.emplace();
}

void AssistService::DestoryInstance() {
  instance.reset();
  Log::Info("AssistService DestoryInstance");
}

}  // namespace starpath
