#pragma once

#include <deque>

#include "core/app/singleton.h"
#include "startup/loading/base_load.h"

namespace starpath {

// The queue through which every module is entered and left. GoLoading puts up the next controller's
// presentation, which calls LoadScene once it is on screen.
class LoadingManager : public Referable, public Singleton<LoadingManager> {
 public:
  static void Describe(Class<LoadingManager>& c);

  // With `checkRepeat`, a controller is dropped when one for the same scene is waiting. Starts nothing.
  void AddScene(std::unique_ptr<BaseLoad> scene, bool checkRepeat);
  // Drops those that are waiting.
  void RemoveScene() { sceneQueue.clear(); }
  bool HaveScene() const { return !sceneQueue.empty(); }

  // Makes the first waiting controller the current one, if there is one, and presents it.
  void GoLoading();
  // Starts the current controller, unless it has been started.
  void LoadScene();
  // Runs the current controller's ActionBack.
  void GoBack() const;
  // It stays current when its scene is up. None before the first GoLoading.
  Ref<BaseLoad> GetCurrent() const { return currentItem.get(); }

 private:
  std::deque<std::unique_ptr<BaseLoad>> sceneQueue;
  std::unique_ptr<BaseLoad> currentItem;
  bool started_ = false;
};

}  // namespace starpath
