#pragma once

#include "engine/scene/component.h"

namespace starpath {

// The button that opens a math guide. It silences the scene and hides the back button, both of which the
// guide undoes when it ends.
class GuideBehaviour : public Component {
 public:
  static void Describe(Class<GuideBehaviour>& c);

  void ShowGuide() { Object()->SetActive(true); }
  void HideGuide() { Object()->SetActive(false); }
  void OnClickShowGuide();
};

}  // namespace starpath
