#pragma once

#include <map>

#include "drawing/colouring/history.h"
#include "engine/scene/template.h"

namespace starpath {

// The figures of the colouring book, one shown at a time: a figure has "Parts" (what a fill colours),
// "Figure" (the outline drawing) and "Animal" (what comes alive at the finish). The first figure is the
// word's, from the level's pack; the scene may give more after it. One instance in a scene; a second one
// removes itself.
class ShapesManager : public Component {
 public:
  static void Describe(Class<ShapesManager>& c);

  struct Shape {
    static void Describe(Record<Shape>& r);

    TemplatePtr gamePrefab;
    ObjectRef instance;  // The figure, once it is made.
  };

  static inline Ref<ShapesManager> instance;

  std::vector<Shape> shapes;
  int lastSelectedShape = 0;

 private:
  void OnCreate() override;
  void OnDestroy() override;
};

// Makes the figures under its container, hidden, when it is created.
class ShapesCanvas : public Component {
 public:
  static void Describe(Class<ShapesCanvas>& c);

  static inline Ref<ShapesCanvas> instance;

  ObjectRef shapesContainer;
  std::string TargetWord;

  void InstantiateShapes();

 private:
  void OnCreate() override;
  void OnDestroy() override;
};

// The canvas on which the child draws. One instance in a scene; a second one removes itself. (A canvas of
// this engine always has a camera: the main one.)
class DrawCanvas : public Component {
 public:
  static void Describe(Class<DrawCanvas>& c);

  static inline Ref<DrawCanvas> instance;

 private:
  void OnCreate() override;
  void OnDestroy() override;
};

// What the child has made of one figure, on an object of the layer "MiddleCamera" named after it with
// " Contents": its strokes and stamps as children, the colour and drawing order of each part, and the
// running drawing order of strokes and stamps. The same object carries the figure's History, and a
// CachedGroup at the strokes' drawing order, so that strokes and stamps are drawn above the parts in the
// order of their making, those that have settled from a page.
class DrawingContents : public Component {
 public:
  static void Describe(Class<DrawingContents>& c);

  std::map<std::string, Color> shapePartsColors;
  std::map<std::string, int> shapePartsSortingOrder;
  int currentSortingOrder = 0;

 private:
  void OnStart() override { currentSortingOrder = 0; }
};

// The drawing contents of every figure, in the order of the figures, for one visit of the colouring book.
struct Area {
  static inline std::vector<Ref<DrawingContents>> shapesDrawingContents;
};

}  // namespace starpath
