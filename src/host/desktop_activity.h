#pragma once

#include "core/host/host_activity.h"

namespace starpath {

// The host activity of a Linux desktop.
class DesktopActivity : public HostActivity {
 public:
  void LogDebug(const std::string& text) override;
};

}  // namespace starpath
