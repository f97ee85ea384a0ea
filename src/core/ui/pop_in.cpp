/*
 * Restarts the scale animation on each enable and steps it until progress reaches 1.
 */
#include "core/ui/pop_in.h"

#include "engine/tween/easing.h"

namespace starpath {
namespace {

constexpr float kSeconds = 0.3f;
constexpr float kFirstScale = 0.7f;

}  // namespace

STARPATH_REGISTER(PopIn);

void PopIn::OnEnable() {
  progress_ = 0;
  Show();
}

void PopIn::OnLateFrame() {
  if (progress_ == 1) return;
  progress_ = std::min(1.0f, progress_ + Time::kStep / kSeconds);
  Show();
}

void PopIn::Show() {
  // The easing overshoots, so the scale passes 1 briefly before it settles there.
  Object()->accent.scale = Vec2(glm::mix(kFirstScale, 1.0f, Ease(EaseType::easeOutBack, progress_)));
}

}  // namespace starpath
