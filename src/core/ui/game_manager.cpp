/*
 * Creates the single app-wide object and hands calls on to the panels and buttons below it.
 * Instance() instantiates the template, and OnCreate then publishes the object in _instance and
 * looks up the child components, which the forwarding methods use without a check. The same object
 * drives the play-time service: it begins the count on creation and on focus, checks it on a timer
 * and pauses it with the app. The transition overlay is made on demand, and ShowTransition and
 * HideTransition share it through one field.
 */
#include "core/ui/game_manager.h"

#include "core/app/data_converter.h"
#include "core/app/user_default_key.h"
#include "core/files/path_helper.h"
#include "core/reporting/exception_behaviour.h"
#include "core/rest/parentalgate_behaviour.h"
#include "core/rest/rest_service.h"
#include "core/ui/game_back_behaviour.h"
#include "core/ui/guide_behaviour.h"
#include "core/ui/waiting_panels.h"
#include "engine/scene/template.h"
#include "engine/settings/stored_settings.h"
#include "startup/loading/loading_type.h"
#include "startup/transitions/transition.h"

namespace starpath {
namespace {

void NoteFirstInstall() {
  // A date that is already stored is kept, so later starts do not overwrite the first one.
  if (!StoredSettings::GetString(UserDefaultKey::FirstInstallTime).empty()) return;
  const int64_t now = DataConverter::TimeToTimeStamp(Calendar::Now());
  StoredSettings::SetString(UserDefaultKey::FirstInstallTime,
                            DataConverter::TimeStampToString(now, "yyyy-MM-dd"));
}

}  // namespace

STARPATH_REGISTER(GameManager);

void GameManager::Describe(Class<GameManager>& c) {
  // One function serves both the Instance property and the GetInstance operation. It wraps the
  // reference in a Ref, which is the form that scripts get.
  const auto instance = +[] { return Ref(&Instance()); };
  const Value none;
  const Value centred = ToValue(TextAlignment::MiddleCenter);
  // Each default list fills the last parameters. Those of ShowMsg and ShowConfirmBox cover even
  // the message, and a call without one opens no box, since the box refuses an empty text. The
  // casts choose between the two overloads of ShowBtnBack.
  c.Property("Instance", instance)
      .Field("IsShowTransition", &GameManager::IsShowTransition)
      .Operation("GetInstance", instance)
      .Operation("DestoryInstance", &DestoryInstance)
      .Operation("Init", &GameManager::Init)
      .Operation("GetExceptionBehaviour", &GameManager::GetExceptionBehaviour)
      .Operation("HavePopupCanvas", &GameManager::HavePopupCanvas)
      .Operation("ShowMsg", &GameManager::ShowMsg, {"", none, centred, "", ""})
      .Operation("ShowConfirmBox", &GameManager::ShowConfirmBox, {"", none, none, centred, "", "", ""})
      .Operation("ShowLoading", &GameManager::ShowLoading)
      .Operation("HideLoading", &GameManager::HideLoading)
      .Operation("ShowParentalgate", &GameManager::ShowParentalgate, {none})
      .Operation("ShowProgress", &GameManager::ShowProgress)
      .Operation("UpdateProgress", &GameManager::UpdateProgress)
      .Operation("CloseProgress", &GameManager::CloseProgress)
      .Operation("ShowBtnBack", static_cast<void (GameManager::*)()>(&GameManager::ShowBtnBack))
      .Operation("ShowBtnBack",
                 static_cast<void (GameManager::*)(Action, Action, bool)>(&GameManager::ShowBtnBack), {false})
      .Operation("HideBtnBack", &GameManager::HideBtnBack)
      .Operation("HideBtnBackNoStatus", &GameManager::HideBtnBackNoStatus)
      .Operation("ShowMathGuide", &GameManager::ShowMathGuide)
      .Operation("HideMathGuide", &GameManager::HideMathGuide)
      .Operation("ShowTransition", &GameManager::ShowTransition)
      .Operation("HideTransition", &GameManager::HideTransition);
}

GameManager& GameManager::Instance() {
  // The result of Instantiate is used only for the name. _instance is set by OnCreate, which must
  // have run before the next line reads it.
  if (!_instance) Instantiate("Prefabs/GameManager")->name = "GameManager";
  return *_instance;
}

void GameManager::DestoryInstance() {
  if (!_instance) return;
  // This object is looked up by name in the scene and goes together with the manager.
  if (const ObjectRef margin = SceneObject::Find("level_margin_bg")) margin->Destroy();
  // The exchange empties _instance before the object is destroyed, so a call to Instance() from
  // then on does not get the old manager.
  std::exchange(_instance, {})->Object()->Destroy();
}

void GameManager::OnCreate() {
  // Set first, so that code reached from the steps below finds this object through Instance() and
  // does not make a second one.
  _instance = this;
  SceneObject& object = *Object();
  object.KeepAcrossScenes();
  PathHelper::InitPath();
  exceptionBehaviour = object.Add<ExceptionBehaviour>();
  // The children are found by name. Renaming one in the template breaks its lookup here, and
  // ShowTransition also relies on btnMathGuide.
  messageBoxBehaviour = object.Child("PanelMessage")->Get<MessageBoxBehaviour>();
  loadingBehaviour = object.Child("PanelLoading")->Get<LoadingBehaviour>();
  gameBackBehaviour = object.Child("btnGameBack")->Get<GameBackBehaviour>();
  parentalgateUI = object.Child("ParentalgateUI")->Get<ParentalgateBehaviour>();
  progressUI = object.Child("PanelProgress")->Get<ProgressBehaviour>();
  guideBehaviour = object.Child("btnMathGuide")->Get<GuideBehaviour>();
  triggerTimer = 0;
  intervalTime = 1;
  NoteFirstInstall();
  // Begins the count at creation, without waiting for a focus event.
  RestService::getInstance().BeginPlay();
}

// The first check comes on the first frame.
void GameManager::OnFrame() {
  // The timer counts down by the fixed step and is set anew after each check. If the step were
  // 0.25, it would go from 1 through 0.75, 0.5 and 0.25 to 0, which gives a check on every fourth
  // frame.
  if (triggerTimer > 0) triggerTimer -= Time::kStep;
  if (triggerTimer > 0) return;
  triggerTimer = intervalTime;
  RestService::getInstance().CheckPlayTime();
}

void GameManager::OnAppFocus(bool hasFocus) {
  // Losing the focus does not pause the count; only OnAppPause does that.
  if (hasFocus) RestService::getInstance().BeginPlay();
}

void GameManager::OnAppPause(bool isPaused) {
  // The end of a pause does nothing here. The count begins again when the focus comes back.
  if (isPaused) RestService::getInstance().PausePlay();
}

bool GameManager::HavePopupCanvas() const {
  // The back button, the guide's button and the transition overlay are not asked, so they do not
  // count as popups.
  return messageBoxBehaviour->IsShowMsgBox() || loadingBehaviour->IsShowLoading() ||
         parentalgateUI->IsShowParentalgate() || progressUI->IsShowProgress();
}

void GameManager::ShowMsg(const std::string& msg, Action actionCancel, TextAlignment textAlign,
                          const std::string& cancelTitle, const std::string& title) {
  // An empty message is only logged, and a box that is already open then stays with its callbacks.
  messageBoxBehaviour->ShowMsgBox(msg, std::move(actionCancel), textAlign, cancelTitle, title);
}

void GameManager::ShowConfirmBox(const std::string& msg, Action actionConfirm, Action actionCancel,
                                 TextAlignment textAlign, const std::string& spriteLeftButton,
                                 const std::string& spriteRightButton, const std::string& title) {
  messageBoxBehaviour->ShowConfirmBox(msg, std::move(actionConfirm), std::move(actionCancel), textAlign,
                                      spriteLeftButton, spriteRightButton, title);
}

void GameManager::DismissPanels() {
  // The loading and progress panels are left alone, since they ask nothing and are closed by their
  // own calls.
  messageBoxBehaviour->Dismiss();
  parentalgateUI->Dismiss();
}

void GameManager::ShowLoading(const std::string& msg) {
  loadingBehaviour->ShowLoading(msg);
}

void GameManager::HideLoading() {
  loadingBehaviour->HideLoading();
}

void GameManager::ShowParentalgate(Action correctAction, Action cancelAction) {
  parentalgateUI->ShowParentalgate(std::move(correctAction), std::move(cancelAction));
}

void GameManager::ShowProgress(const std::string& msg, bool isloading) {
  progressUI->ShowPanel(msg, isloading);
}

void GameManager::UpdateProgress(float progress) {
  progressUI->UpdateProgress(progress);
}

void GameManager::CloseProgress() {
  progressUI->CloseProgress();
}

void GameManager::ShowBtnBack() {
  gameBackBehaviour->ShowBtnBack();
}

void GameManager::ShowBtnBack(Action actionBack, Action actionReset, bool noAlertMsg) {
  // An empty actionBack is allowed: after the question, the button then returns to the map.
  gameBackBehaviour->ShowBtnBack(std::move(actionBack), std::move(actionReset), noAlertMsg);
}

void GameManager::HideBtnBack() {
  gameBackBehaviour->HideBtnBack();
}

void GameManager::HideBtnBackNoStatus() {
  gameBackBehaviour->HideBtnBackNoStatus();
}

void GameManager::ShowMathGuide() {
  guideBehaviour->ShowGuide();
}

void GameManager::HideMathGuide() {
  guideBehaviour->HideGuide();
}

void GameManager::ShowTransition(bool /*autoTranstion*/, LoadingType loadingType) {
  // An overlay that exists is used whatever loadingType says. If it is still on its way in, that
  // is finished at once.
  if (transition) {
    if (transition->IsShow) transition->FinishShowTransition();
  } else if (loadingType == LoadingType::TransitionLearn) {
    // Made as a child of this object, the overlay outlives a change of scene along with it. Other
    // loading types put up nothing.
    const ObjectRef overlay = Instantiate("Prefabs/Loading/TransitionLearn", Object());
    overlay->name = "TransitionLearn";
    // Over the back button and the guide's, and under the panels.
    overlay->SetSiblingIndex(Object()->Child("btnMathGuide")->SiblingIndex() + 1);
    transition = overlay->Get<Transition>();
  }
}

void GameManager::HideTransition() {
  if (!transition) return;
  // An overlay that is still being shown must finish that first, so that hiding starts from a
  // completed state.
  if (transition->IsShow) transition->FinishShowTransition();
  transition->HideTransition();
}

}  // namespace starpath
