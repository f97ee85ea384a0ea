/*
 * Passes named calls from the colouring scene's buttons and pointer areas on to the objects that
 * act on them. Describe binds each name to a method; most methods then look up the scene's
 * DrawGameManager afresh and do nothing if there is none. Undo and redo go to an active History
 * instead, and the zoom to CameraZoom. The trash runs through a ConfirmDialog, which drives its
 * own animator and the veil's, both picked up when it is created.
 */
#include "drawing/colouring/ui_events.h"

#include "drawing/colouring/camera_gestures.h"
#include "engine/log/log.h"

namespace starpath {

STARPATH_REGISTER(UIEvents);
STARPATH_REGISTER(ConfirmDialog);
STARPATH_REGISTER(WhiteArea);

void UIEvents::Describe(Class<UIEvents>& c) {
  c.Operation("ToolClickEvent", &UIEvents::ToolClickEvent);
  c.Operation("ToolContentClickEvent", &UIEvents::ToolContentClickEvent);
  c.Operation("ThicknessSizeEvent", &UIEvents::ThicknessSizeEvent);
  c.Operation("OnPointerEnterDrawArea", &UIEvents::OnPointerEnterDrawArea);
  c.Operation("OnPointerExitDrawArea", &UIEvents::OnPointerExitDrawArea);
  c.Operation("ChangeCursorToArrow", &UIEvents::ChangeCursorToArrow);
  c.Operation("ChangeCursorToCurrentSprite", &UIEvents::ChangeCursorToCurrentSprite);
  c.Operation("NextButtonClickEvent", &UIEvents::NextButtonClickEvent);
  c.Operation("PreviousButtonClickEvent", &UIEvents::PreviousButtonClickEvent);
  c.Operation("ShowTrashConfirmDialog", &UIEvents::ShowTrashConfirmDialog);
  c.Operation("TrashConfirmDialogEvent", &UIEvents::TrashConfirmDialogEvent);
  c.Operation("UndoClickEvent", &UIEvents::UndoClickEvent)
      .Operation("RedoClickEvent", &UIEvents::RedoClickEvent);
  c.Operation("ResetZoom", &UIEvents::ResetZoom);
}

void UIEvents::OnCreate() {
  DrawGameManager::uiEvents = this;
}

// Searches the whole scene on each call and takes the first manager found. Callers must test the
// result, which is null in a scene without one.
Ref<DrawGameManager> UIEvents::Manager() {
  const auto all = SceneObject::World().GetAllBelow<DrawGameManager>();
  return all.empty() ? nullptr : all.front();
}

void UIEvents::ToolClickEvent(const Ref<Tool>& tool) {
  if (const Ref<DrawGameManager> manager = Manager()) manager->ChooseTool(tool);
}

void UIEvents::ToolContentClickEvent(const Ref<ToolContent>& content) {
  if (const Ref<DrawGameManager> manager = Manager()) manager->SelectToolContent(content);
}

void UIEvents::ThicknessSizeEvent(const Ref<ThicknessSize>& size) {
  if (const Ref<DrawGameManager> manager = Manager()) manager->ChooseThickness(size);
}

void UIEvents::ChangeCursorToArrow() {
  if (const Ref<DrawGameManager> manager = Manager()) manager->ChangeCursorToArrow();
}

void UIEvents::ChangeCursorToCurrentSprite() {
  if (const Ref<DrawGameManager> manager = Manager()) manager->ChangeCursorToCurrentSprite();
}

void UIEvents::NextButtonClickEvent() {
  if (const Ref<DrawGameManager> manager = Manager()) manager->NextShape();
}

void UIEvents::PreviousButtonClickEvent() {
  if (const Ref<DrawGameManager> manager = Manager()) manager->PreviousShape();
}

void UIEvents::ShowTrashConfirmDialog() {
  const ObjectRef dialog = SceneObject::Find("TrashConfirmDialog");
  if (const Ref<ConfirmDialog> confirm = dialog ? dialog->Get<ConfirmDialog>() : nullptr) confirm->Show();
}

// A null button does nothing. A button with another name than the two clears nothing, but still
// closes the dialog it sits in, since the lookup upwards does not depend on the name.
void UIEvents::TrashConfirmDialogEvent(const ObjectRef& button) {
  if (!button) return;
  if (button->name == "YesButton") {
    Log::Info("Trash Confirm Dialog : Yes button clicked");
    if (const Ref<DrawGameManager> manager = Manager()) manager->CleanCurrentShapeScreen();
  } else if (button->name == "NoButton") {
    Log::Info("Trash Confirm Dialog : No button clicked");
  }
  if (const Ref<ConfirmDialog> dialog = button->GetAbove<ConfirmDialog>()) dialog->Hide();
}

void UIEvents::UndoClickEvent() {
  // The return ends the loop at the first active history, even if that one has nothing to undo.
  // With none active, the click has no effect.
  for (const Ref<History>& history : SceneObject::World().GetAllBelow<History>()) {
    if (history->Object()->IsActive()) return history->UnDo();
  }
}

void UIEvents::RedoClickEvent() {
  for (const Ref<History>& history : SceneObject::World().GetAllBelow<History>()) {
    if (history->Object()->IsActive()) return history->Redo();
  }
}

void UIEvents::ResetZoom() {
  CameraZoom::ResetZoom();
}

void ConfirmDialog::Describe(Class<ConfirmDialog>& c) {
  c.Operation("Show", &ConfirmDialog::Show).Operation("Hide", &ConfirmDialog::Hide);
}

void ConfirmDialog::OnCreate() {
  animator = Object()->Get<Animator>();
  const ObjectRef veil = SceneObject::Find("whiteArea");
  whiteAreaAnimator = veil ? veil->Get<Animator>() : nullptr;
}

void ConfirmDialog::Show() {
  // The veil has its own test ahead of the dialog's, so it still runs when the dialog has no
  // animator.
  if (whiteAreaAnimator) whiteAreaAnimator->SetTrigger("Running");
  if (!animator) return;
  // Show and Hide each clear the other's parameter before raising their own, so that an "Off" left
  // by the last Hide does not compete with this "On".
  animator->SetBool("Off", false);
  animator->SetTrigger("On");
}

void ConfirmDialog::Hide() {
  if (whiteAreaAnimator) whiteAreaAnimator->SetBool("Running", false);
  if (!animator) return;
  animator->SetBool("On", false);
  animator->SetTrigger("Off");
}

void WhiteArea::Describe(Class<WhiteArea>& c) {
  c.Operation("Show", &WhiteArea::Show).Operation("Hide", &WhiteArea::Hide);
}

void WhiteArea::OnCreate() {
  // The animator is static, so Show and Hide need no instance and act on the veil created last.
  WhiteAreaAnimator = Object()->Get<Animator>();
}

void WhiteArea::Show() {
  if (WhiteAreaAnimator) WhiteAreaAnimator->SetTrigger("Running");
}

void WhiteArea::Hide() {
  if (WhiteAreaAnimator) WhiteAreaAnimator->SetBool("Running", false);
}

}  // namespace starpath
