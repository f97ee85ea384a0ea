#pragma once

#include "drawing/colouring/shapes.h"
#include "drawing/colouring/tool.h"
#include "engine/routine/routine.h"

namespace starpath {

// The colouring book's controller, on "DrawScene_1" of a word's draw pack: it keeps one set of drawing
// contents for each figure, shows one figure at a time with its contents, and clears a figure on request.
// The components must come in this order: ShapesManager, ShapesCanvas, DrawGameManager. Everything it
// makes lives for one visit: when it goes, the figures and contents are hidden and forgotten, and the next
// visit starts clean.
class DrawGameManager : public Component {
 public:
  static void Describe(Class<DrawGameManager>& c);

  static constexpr auto kTitleClip = "NewDraw/Common/Audios/DrawTitle.mp3";
  static constexpr auto kContentsLayer = "MiddleCamera";

  // Whether the pointer is over the drawing area; the camera's gestures wait for it.
  static inline bool pointerInDrawArea = false;

  std::string TargetWord;
  Ref<Button> BtnFinish;
  ObjectRef drawingArea;  // Where the contents go.
  Ref<Button> undoBtn, redoBtn;
  Ref<Tool> currentTool;

  bool HandToolIsCurrent() const { return currentTool && currentTool->feature == ToolFeature::Hand; }

  void InstantiateDrawingContents();
  void LoadCurrentShape();
  void NextShape();
  void PreviousShape();
  void CleanCurrentShapeScreen();

  // The shown figure and what the child made of it; none before the set-up.
  static ObjectRef CurrentShape();
  static Ref<DrawingContents> CurrentContents();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  Routine PlayTitle();
  void ShowCurrent(bool shown);
  void Move(int by);
};

}  // namespace starpath
