#pragma once

#include "engine/scene/component.h"

namespace starpath {

// Reports each press on a collider, anywhere in the scene, and each release.
class ClickTouch : public Component {
 public:
  static void Describe(Class<ClickTouch>& c);

  std::function<void(ObjectRef)> MouseDownCallback;
  std::function<void()> MouseUpCallback;

 private:
  void OnFrame() override;
};

}  // namespace starpath
