/*
 * Tracks the current host activity as a chain through previous_: construction puts an activity on
 * top, and destruction brings back the one before, so they must be destroyed in reverse order.
 */
#include "core/host/host_activity.h"

#include <stdexcept>
#include <utility>

#include "engine/jobs/jobs.h"
#include "engine/scene/scene_object.h"

namespace starpath {
namespace {

HostActivity* current = nullptr;

}  // namespace

HostActivity& HostActivity::Current() {
  return current ? *current : throw std::logic_error("There is no host activity");
}

HostActivity::HostActivity() : previous_(std::exchange(current, this)) {}

void HostActivity::Answer(std::string object, std::string method, std::string text) {
  Jobs::Post([object = std::move(object), method = std::move(method), text = std::move(text)] {
    // Looked up when the job runs, so a receiver destroyed meanwhile is skipped.
    if (const ObjectRef receiver = SceneObject::Find(object)) receiver->Send(method, text);
  });
}

HostActivity::~HostActivity() {
  current = previous_;
}

}  // namespace starpath
