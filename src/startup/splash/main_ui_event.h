#pragma once

#include "engine/scene/component.h"

namespace starpath {

// The handler of a button that leads to the number games.
class MainUiEvent : public Component {
 public:
  static void Describe(Class<MainUiEvent>& c);

  void GotoMain();
};

}  // namespace starpath
