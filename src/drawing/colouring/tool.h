#pragma once

#include "engine/scene/component.h"

namespace starpath {

enum class ToolFeature { Line, Fill, Stamp, Hand };

inline EnumNames NamesOf(ToolFeature) {
  return {"Line", "Fill", "Stamp", "Hand"};
}

// A button of the colouring book's tool bar: what the finger does while it is chosen.
class Tool : public Component {
 public:
  static void Describe(Class<Tool>& c);

  ToolFeature feature = ToolFeature::Line;
};

}  // namespace starpath
