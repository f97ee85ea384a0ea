#include "core/host/host_activity.h"

#include <stdexcept>
#include <utility>

namespace starpath {
namespace {

HostActivity* current = nullptr;

}  // namespace

HostActivity& HostActivity::Current() {
  return current ? *current : throw std::logic_error("There is no host activity");
}

HostActivity::HostActivity() : previous_(std::exchange(current, this)) {}

HostActivity::~HostActivity() {
  current = previous_;
}

}  // namespace starpath
