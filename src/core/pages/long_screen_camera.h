#pragma once

#include "engine/scene/component.h"

namespace starpath {

// Shifts its camera so that the left edge of the design is at the left edge of the screen, however wide.
class LongScreenCamera : public Component {
 private:
  void OnCreate() override;
};

}  // namespace starpath
