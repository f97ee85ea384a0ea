#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/ui/button.h"

namespace starpath {

// The undo and redo of one figure of the colouring book, on the figure's drawing contents: the strokes and
// stamps that were drawn, and the parts that were filled. The elements up to `pointer` are done, those after
// it wait for a redo until a new element takes their place, and the objects of such dropped strokes and
// stamps are destroyed with them. The scene's two buttons follow what can be undone and redone.
class History : public Component {
 public:
  static void Describe(Class<History>& c);

  enum class EType { Object, Color };

  struct Element {
    EType type = EType::Object;
    ObjectRef transform;  // The stroke or stamp, or the filled part.
    Color color;          // Of a fill.
    int sortingOrder = 0;
  };

  int pointer = -1;
  std::vector<Element> pool;
  Ref<Button> undoBtn;
  Ref<Button> redoBtn;

  void AddToPool(Element element);
  void UnDo();
  void Redo();
  // Forgets the last element, whose object stays: a stroke that was thrown away.
  void RemoveLastElement();
  // Forgets everything, when the figure was cleared.
  void CleanPool();
  std::optional<Element> GetLastElement() const;
  int GetPoolSize() const { return static_cast<int>(pool.size()); }
  int GetPointer() const { return pointer; }
  void CheckUnDoRedoButtonsStatus();
  // The nearest element at or before `index` of the same kind and object.
  std::optional<Element> getPreviousElementOf(const Element& element, int index) const;

  static void SetSortingOrder(const ObjectRef& object, int order);
  static void EnableButton(const Ref<Button>& button);
  static void DisableButton(const Ref<Button>& button);
};

}  // namespace starpath
