/*
 * Hands the load controllers on, one at a time and in the order they were added. GoLoading moves
 * the first from the queue to currentItem and puts up its presentation; LoadScene then begins it,
 * once. The queue holds only what is waiting, and the current controller lives until the next
 * GoLoading replaces it.
 */
#include "startup/loading/loading_manager.h"

#include <algorithm>

#include "core/ui/game_manager.h"
#include "engine/log/log.h"
#include "engine/scene/conversions.h"
#include "engine/scene/scenes.h"

namespace starpath {

STARPATH_REGISTER(LoadingManager);

void LoadingManager::Describe(Class<LoadingManager>& c) {
  const auto instance = +[] { return Ref(&getInstance()); };
  c.Operation("getInstance", instance)
      .Operation("RemoveScene", &LoadingManager::RemoveScene)
      .Operation("HaveScene", &LoadingManager::HaveScene)
      .Operation("GoLoading", &LoadingManager::GoLoading)
      .Operation("GoBack", &LoadingManager::GoBack)
      .Operation("GetCurrent", &LoadingManager::GetCurrent);
}

void LoadingManager::AddScene(std::unique_ptr<BaseLoad> scene, bool checkRepeat) {
  const std::string name = scene->GetSceneName();
  const auto sameScene = [&](const auto& waiting) { return waiting->GetSceneName() == name; };
  // Only waiting loads are compared, not the current one, so the scene that is up can be queued
  // again.
  if (checkRepeat && !name.empty() && std::ranges::any_of(sceneQueue, sameScene)) return;
  sceneQueue.push_back(std::move(scene));
}

void LoadingManager::GoLoading() {
  if (sceneQueue.empty()) return;
  // The assignment destroys the previous controller, and its destructor stops whatever it was
  // still doing.
  currentItem = std::move(sceneQueue.front());
  sceneQueue.pop_front();
  // Without this reset LoadScene would take the new controller for one that has begun already.
  started_ = false;
  if (currentItem->LoadSceneType == LoadingType::TransitionLearn) {
    GameManager::Instance().ShowTransition(currentItem->AutoTranstion, LoadingType::TransitionLearn);
  } else {
    Scenes::Load("Loading");
  }
}

void LoadingManager::LoadScene() {
  // The flag is set before Begin runs, so a call of LoadScene from inside Begin does nothing.
  if (currentItem && !std::exchange(started_, true)) currentItem->Begin();
}

void LoadingManager::GoBack() const {
  Log::Info("GoBack currentItem={}", currentItem ? currentItem->GetSceneName() : "");
  // A copy, since going back replaces the controller.
  const BaseLoad::Action back = currentItem ? currentItem->ActionBack : nullptr;
  if (!back) return Log::Info("currentItem.ActionBack ==null");
  back();
}

}  // namespace starpath
