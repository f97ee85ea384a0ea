#pragma once

#include "core/ui/message_box_behaviour.h"
#include "engine/loop/app_events.h"

namespace starpath {

class ExceptionBehaviour;
class GameBackBehaviour;
class GuideBehaviour;
class LoadingBehaviour;
class ParentalgateBehaviour;
class ProgressBehaviour;
class Transition;
enum class LoadingType;

// The one object that outlives every scene. It carries the app-wide panels and buttons, which stay as the
// last caller left them, and hosts the routines that must survive a change of scene. It also keeps the
// play-time count going: once a second, and whenever the app gains its focus or is paused.
class GameManager : public Component, public AppListener {
 public:
  using Action = std::function<void()>;

  static void Describe(Class<GameManager>& c);

  // Made from its template on first use.
  static GameManager& Instance();
  static GameManager& GetInstance() { return Instance(); }
  // The next use makes a new one.
  static void DestoryInstance();
  // For callers that only want it to exist.
  void Init() {}

  bool IsShowTransition = false;

  Ref<ExceptionBehaviour> GetExceptionBehaviour() const { return exceptionBehaviour; }

  // Whether a panel keeps touches from the scene.
  bool HavePopupCanvas() const;

  // The last texts are paths of pictures, and empty for the box's own. A new box replaces an open one,
  // whose callbacks are then never called.
  void ShowMsg(const std::string& msg, Action actionCancel = {},
               TextAlignment textAlign = TextAlignment::MiddleCenter, const std::string& cancelTitle = {},
               const std::string& title = {});
  void ShowConfirmBox(const std::string& msg, Action actionConfirm = {}, Action actionCancel = {},
                      TextAlignment textAlign = TextAlignment::MiddleCenter,
                      const std::string& spriteLeftButton = {}, const std::string& spriteRightButton = {},
                      const std::string& title = {});

  void ShowLoading(const std::string& msg);
  void HideLoading();

  // Closes the box and the gate without an answer: what they ask belongs to a scene that is going.
  void DismissPanels();

  // The parents' gate. A wrong answer and its close button call `cancelAction`.
  void ShowParentalgate(Action correctAction, Action cancelAction = {});

  // With a spinner when `isloading`, else with an empty bar.
  void ShowProgress(const std::string& msg, bool isloading);
  void UpdateProgress(float progress);
  void CloseProgress();

  // Keeps the button's callbacks, and has it ask before it leaves.
  void ShowBtnBack();
  void ShowBtnBack(Action actionBack, Action actionReset, bool noAlertMsg = false);
  void HideBtnBack();
  // The button still counts as shown.
  void HideBtnBackNoStatus();

  void ShowMathGuide();
  void HideMathGuide();

  // Puts up the overlay of that type, if it has one, which starts the queue's current load when it covers
  // the screen. An overlay that is already there takes the load over.
  void ShowTransition(bool autoTranstion, LoadingType loadingType);
  void HideTransition();

 private:
  void OnCreate() override;
  void OnFrame() override;
  void OnAppFocus(bool hasFocus) override;
  void OnAppPause(bool isPaused) override;

  static inline Ref<GameManager> _instance;
  Ref<ExceptionBehaviour> exceptionBehaviour;
  Ref<MessageBoxBehaviour> messageBoxBehaviour;
  Ref<LoadingBehaviour> loadingBehaviour;
  Ref<GameBackBehaviour> gameBackBehaviour;
  Ref<ParentalgateBehaviour> parentalgateUI;
  Ref<ProgressBehaviour> progressUI;
  Ref<GuideBehaviour> guideBehaviour;
  float triggerTimer = 0;  // Seconds until the next check of the play time.
  float intervalTime = 1;
  Ref<Transition> transition;
};

}  // namespace starpath
