/*
 * Ties an overlay to a change of scene. A subclass plays the effect and calls FinishShowTransition
 * when the screen is covered, which starts the load. The message LoadSceneComplete then leads to
 * HideTransition, and the subclass ends with FinishHideTransition.
 */
#include "startup/transitions/transition.h"

#include "core/events/messages.h"
#include "core/events/messenger.h"
#include "core/ui/game_manager.h"
#include "startup/loading/loading_manager.h"

namespace starpath {

STARPATH_REGISTER(Transition);

void Transition::Describe(Class<Transition>& c) {
  c.Field("audioDub", &Transition::audioDub)
      .Field("IsShow", &Transition::IsShow)
      .Field("tips", &Transition::tips)
      .Operation("ShowComplete", &Transition::ShowComplete)
      .Operation("FinishShowTransition", &Transition::FinishShowTransition)
      .Operation("BeginLoadScene", &Transition::BeginLoadScene)
      .Operation("LoadSceneComplete", &Transition::LoadSceneComplete)
      .Operation("HideTransition", &Transition::HideTransition)
      .Operation("HideComplete", &Transition::HideComplete)
      .Operation("FinishHideTransition", &Transition::FinishHideTransition);
}

void Transition::OnStart() {
  GameManager::Instance().IsShowTransition = true;
  // The overlay must outlive the scene it was made in to cover the change.
  Object()->KeepAcrossScenes();
  TransitionInit();
  Messenger<>::AddListener(MsgConst::LoadSceneComplete, this, &Transition::LoadSceneComplete);
}

void Transition::OnDestroy() {
  Messenger<>::RemoveListener(MsgConst::LoadSceneComplete, this, &Transition::LoadSceneComplete);
}

void Transition::FinishShowTransition() {
  // Set before the load starts, so that a completion announced during LoadScene is not ignored.
  IsShow = true;
  BeginLoadScene();
}

void Transition::BeginLoadScene() {
  LoadingManager::getInstance().LoadScene();
}

void Transition::LoadSceneComplete() {
  // Until then the news is of an earlier load, and hiding would drop ours.
  if (IsShow) HideTransition();
}

// Clears the flag as the hiding begins, not when the object is gone. An override must call this
// version too.
void Transition::HideTransition() {
  GameManager::Instance().IsShowTransition = false;
  if (tips) tips->SetActive(false);
}

}  // namespace starpath
