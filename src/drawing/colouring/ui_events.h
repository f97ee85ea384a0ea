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

// Calls its handlers when the back key, escape, is pressed.
class EscapeEvent : public Component {
 public:
  static void Describe(Class<EscapeEvent>& c);

  Signal<> escapeEvent;

 private:
  void OnFrame() override;
};

// Makes, when it is created, each of its templates that no object of the scene is named after yet.
class SingletonManager : public Component {
 public:
  static void Describe(Class<SingletonManager>& c);

  std::vector<TemplatePtr> values;

 private:
  void OnCreate() override;
};

// Keeps the first of its kind, which the scene's sounds share; a later one removes its object.
class AudioSources : public Component {
 public:
  static void Describe(Class<AudioSources>&) {}

  static inline Ref<AudioSources> audioSourcesInstance;

 private:
  void OnCreate() override;
  void OnDestroy() override;
};

// Turns its canvas into one that is part of the world, keeping the rectangle that the canvas had.
class WorldSpaceRender : public Component {
 public:
  static void Describe(Class<WorldSpaceRender>&) {}

 private:
  void OnStart() override;
};

}  // namespace starpath
