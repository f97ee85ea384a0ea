#include "host/desktop_activity.h"

#include "engine/log/log.h"

namespace starpath {

void DesktopActivity::LogDebug(const std::string& text) {
  Log::Warning("{}", text);
}

}  // namespace starpath
