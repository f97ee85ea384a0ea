#pragma once

#include <fmt/core.h>

#include "engine/base/device.h"

namespace starpath {

// The model and the memory, as logins and exception reports name them.
inline std::string HardwareText() {
  return fmt::format("设备型号：{} 内存：{}", Device::Model(), Device::MemoryMegabytes());
}

}  // namespace starpath
