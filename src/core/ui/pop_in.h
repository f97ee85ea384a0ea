#pragma once

#include "engine/scene/component.h"

namespace starpath {

// Has its object spring into view each time that it is shown. Only the look changes, so buttons on it can
// be touched from the first frame.
class PopIn : public Component {
 private:
  void OnEnable() override;
  void OnLateFrame() override;
  void Show();

  float progress_ = 0;
};

}  // namespace starpath
