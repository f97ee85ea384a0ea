#pragma once

#include "drawing/colouring/draw_game_manager.h"
#include "engine/animator/animator.h"

namespace starpath {

// What the colouring book's buttons and pointer areas call, passed on to the scene's controller, the shown
// figure's history, the view and the trash's dialog.
class UIEvents : public Component {
 public:
  static void Describe(Class<UIEvents>& c);

  void ToolClickEvent(const Ref<Tool>& tool);
  void ToolContentClickEvent(const Ref<ToolContent>& content);
  void ThicknessSizeEvent(const Ref<ThicknessSize>& size);
  static void OnPointerEnterDrawArea() { DrawGameManager::pointerInDrawArea = true; }
  static void OnPointerExitDrawArea() { DrawGameManager::pointerInDrawArea = false; }
  void ChangeCursorToArrow();
  void ChangeCursorToCurrentSprite();
  void NextButtonClickEvent();
  void PreviousButtonClickEvent();
  static void ShowTrashConfirmDialog();
  // From the dialog's "YesButton", which clears the shown figure, or its "NoButton".
  void TrashConfirmDialogEvent(const ObjectRef& button);
  // Of the shown figure: the only history that is switched on.
  static void UndoClickEvent();
  static void RedoClickEvent();
  static void ResetZoom();

 private:
  void OnCreate() override;
  static Ref<DrawGameManager> Manager();
};

// The trash's question, which comes in over a white veil.
class ConfirmDialog : public Component {
 public:
  static void Describe(Class<ConfirmDialog>& c);

  Ref<Animator> animator;
  Ref<Animator> whiteAreaAnimator;  // Of the object "whiteArea".

  void Show();
  void Hide();

 private:
  void OnCreate() override;
};

// The white veil behind a dialog.
class WhiteArea : public Component {
 public:
  static void Describe(Class<WhiteArea>& c);

  static inline Ref<Animator> WhiteAreaAnimator;

  static void Show();
  static void Hide();

 private:
  void OnCreate() override;
};

}  // namespace starpath
