/*
 * Undo and redo work on one list with a cursor: a step back or forward moves `pointer` by one and
 * reverses or repeats that element's effect. A new element first cuts off what lies after the
 * cursor, so there is a single line of steps. Strokes and stamps are undone by hiding their
 * object, fills by looking back for the same part's previous fill. Each method here that changes
 * the pool or the pointer ends by refreshing the buttons.
 */
#include "drawing/colouring/history.h"

#include "drawing/colouring/shape_part.h"
#include "engine/render/line_renderer.h"

namespace starpath {

STARPATH_REGISTER(History);

void History::Describe(Class<History>& c) {
  c.Field("undoBtn", &History::undoBtn).Field("redoBtn", &History::redoBtn);
  c.Property("pointer", &History::GetPointer).Property("poolSize", &History::GetPoolSize);
  c.Operation("UnDo", &History::UnDo).Operation("Redo", &History::Redo);
  c.Operation("CleanPool", &History::CleanPool).Operation("RemoveLastElement", &History::RemoveLastElement);
}

void History::AddToPool(Element element) {
  // With 5 elements and pointer 2, elements 4 and 3 are dropped and the new one lands at index 3.
  // A dropped fill leaves its transform alone, as that is a part of the figure itself.
  while (GetPoolSize() > pointer + 1) {
    if (pool.back().type == EType::Object && pool.back().transform) pool.back().transform->Destroy();
    pool.pop_back();
  }
  pool.push_back(std::move(element));
  pointer = GetPoolSize() - 1;
  CheckUnDoRedoButtonsStatus();
}

void History::UnDo() {
  if (pointer < 0) return;
  const Element& element = pool[static_cast<size_t>(pointer)];
  if (element.type == EType::Color) {
    const Ref<ShapePart> part = element.transform ? element.transform->Get<ShapePart>() : nullptr;
    // The search starts below the pointer so that the element does not find itself. Without an
    // earlier fill the part goes back to white and its starting order.
    if (const auto earlier = getPreviousElementOf(element, pointer - 1)) {
      if (part) part->SetColor(earlier->color);
      SetSortingOrder(element.transform, earlier->sortingOrder);
    } else if (part) {
      part->ApplyInitialColor();
      part->ApplyInitialSortingOrder();
    }
  } else if (element.transform) {
    // The object is only switched off, so that Redo can show it again.
    if (element.transform->IsSwitchedOn()) element.transform->SetActive(false);
    SetSortingOrder(element.transform, element.sortingOrder);
  }
  --pointer;
  CheckUnDoRedoButtonsStatus();
}

void History::Redo() {
  if (pointer + 1 >= GetPoolSize()) return;
  // The pointer names the last done element, so the one to redo is one further on.
  ++pointer;
  const Element& element = pool[static_cast<size_t>(pointer)];
  if (element.transform) {
    if (element.type == EType::Color) {
      if (const Ref<ShapePart> part = element.transform->Get<ShapePart>()) part->SetColor(element.color);
    } else {
      // Relies on the object still being off since UnDo.
      element.transform->SetActive(!element.transform->IsSwitchedOn());
    }
    SetSortingOrder(element.transform, element.sortingOrder);
  }
  CheckUnDoRedoButtonsStatus();
}

void History::RemoveLastElement() {
  if (pool.empty()) return;
  pool.pop_back();
  --pointer;
  CheckUnDoRedoButtonsStatus();
}

void History::CleanPool() {
  pool.clear();
  pointer = -1;
  CheckUnDoRedoButtonsStatus();
}

std::optional<History::Element> History::GetLastElement() const {
  if (pool.empty()) return {};
  return pool.back();
}

void History::CheckUnDoRedoButtonsStatus() {
  if (pool.empty()) {
    DisableButton(undoBtn);
    DisableButton(redoBtn);
  } else if (pointer == GetPoolSize() - 1) {
    EnableButton(undoBtn);
    DisableButton(redoBtn);
  } else {
    // With 3 elements, pointer 2 allows undo only, 0 allows both and -1 redo only.
    pointer == -1 ? DisableButton(undoBtn) : EnableButton(undoBtn);
    EnableButton(redoBtn);
  }
}

std::optional<History::Element> History::getPreviousElementOf(const Element& element, int index) const {
  if (index < 0 || index >= GetPoolSize()) return {};
  for (int i = index; i >= 0; --i) {
    const Element& earlier = pool[static_cast<size_t>(i)];
    if (earlier.type == element.type && earlier.transform == element.transform) return earlier;
  }
  return {};
}

void History::SetSortingOrder(const ObjectRef& object, int order) {
  if (!object) return;
  // A sprite takes precedence; a line is looked for only without one.
  if (const Ref<SpriteRenderer> sprite = object->Get<SpriteRenderer>()) {
    sprite->sortingOrder = order;
  } else if (const Ref<LineRenderer> line = object->Get<LineRenderer>()) {
    line->sortingOrder = order;
  }
}

void History::EnableButton(const Ref<Button>& button) {
  if (button) button->interactable = true;
}

void History::DisableButton(const Ref<Button>& button) {
  if (button) button->interactable = false;
}

}  // namespace starpath
