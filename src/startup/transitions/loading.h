#pragma once

#include "engine/scene/component.h"

namespace starpath {

// The scene "Loading". It shows the intro that belongs to the queue's current load, or a plain little
// scene, and then starts that load.
class Loading : public Component {
 public:
  static void Describe(Class<Loading>& c);

  ObjectRef btnBack;  // Offered when a module is long in coming.

  // The intro is over.
  void ShowComplete();
  void ShowBtnBack() { btnBack->SetActive(true); }
  void ClickBtnBack();

 private:
  void OnStart() override;
  Routine BeginLoad();
};

}  // namespace starpath
