#pragma once

#include <optional>

#include "drawing/colouring/line.h"
#include "drawing/colouring/shapes.h"
#include "drawing/colouring/tool.h"
#include "engine/render/camera.h"
#include "engine/routine/routine.h"
#include "engine/skeleton/armature.h"
#include "engine/ui/text/text.h"

namespace starpath {

class UIEvents;

// The colouring book's controller, on "DrawScene_1" of a word's draw pack: it keeps one set of drawing
// contents for each figure, shows one figure at a time with its contents, and clears a figure on request;
// and each frame it has the current tool draw a stroke, drop a stamp or fill a part into the shown figure's
// contents and history (draw_game_manager_tools.cpp).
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
  // The scene's event hub.
  static inline Ref<UIEvents> uiEvents;

  std::string TargetWord;
  Ref<Button> BtnFinish;
  ObjectRef drawingArea;  // Where the contents go.
  Ref<Button> undoBtn, redoBtn;
  Ref<Tool> currentTool;
  Ref<ToolContent> currentToolContent;
  Ref<ThicknessSize> currentThickness;
  TemplatePtr linePrefab, stampPrefab;
  Ref<Line> currentLine;
  ObjectRef cursor;
  Ref<Camera> drawCamera;      // Maps the pointer onto the drawing.
  ObjectRef CursorZoomOutput;  // The magnifier, shown while a stroke is drawn.
  Vec3 cursorDefaultSize{1}, cursorClickSize{1};

  std::vector<Ref<Tool>> tools;  // Every tool of the scene, found when it starts.
  ObjectRef toolContentsParent;  // The content panel, a grid.
  std::vector<ObjectRef> thicknessSizeImages;
  // The board that holds the grid and, below it, the thicknesses; it is fitted to what the current tool
  // puts there, keeping its top where it is. Without it, nothing is fitted.
  ObjectRef contentsPanel;
  ObjectRef thicknessRow;
  float contentsPadding = 24;  // Round the grid and the thicknesses, inside the board.
  PicturePtr arrowSprite, currentCursorSprite;

  // The finish (draw_game_manager_finish.cpp).
  ObjectRef MaskCanvas;
  Ref<Armature> Animal;
  std::vector<PicturePtr> AnimalTextureList;
  Ref<Armature> DrawFinishAni;
  Ref<Text> TextEn, TextCn, TextEn_1;
  ObjectRef DrawBg;

  static constexpr float kDotReach = 0.015f;  // How far a dot's second point lies, diagonally.
  static constexpr float kArrowTurn = 300;

  bool HandToolIsCurrent() const { return currentTool && currentTool->feature == ToolFeature::Hand; }

  void FitContentsPanel();
  void InstantiateDrawingContents();
  void LoadCurrentShape();
  void NextShape();
  void PreviousShape();
  void CleanCurrentShapeScreen();

  void UseLineFeature();
  void UseStampFeature();
  void UseFillFeature();
  void LineFeatureOnClickBegan();
  void LineFeatureOnClickReleased();
  void StampFeatureOnClickBegan();
  void FillFeatureOnClickBegan();
  void SetCursorClickSize();
  void SetCursorDefaultSize();

  // The tool bar (draw_game_manager_tools.cpp): each tool's contents in the panel, the current tool's shown.
  void InstantiateToolsContents();
  void LoadCurrentToolContents();
  void ChooseTool(const Ref<Tool>& tool);
  void SelectToolContent(const Ref<ToolContent>& content);
  void ChooseThickness(const Ref<ThicknessSize>& size);
  void ChangeThicknessSizeColor();
  void HideToolContents(const Ref<Tool>& tool);
  void ChangeCursorToArrow();
  void ChangeCursorToCurrentSprite();

  // The finish: the parts are photographed one by one and put onto the animal, which comes alive and is
  // named. A second press is let be.
  void SavePicture();
  Routine SavePicActions();
  Routine Capture2(PicturePtr sprite, Vec2 screenPosition, int index, float scaleX, float scaleY);
  // Bilinear, as large as asked.
  static Bitmap ScaleTexture(const Bitmap& source, int width, int height);
  static void ReplaceSlot(const Ref<Armature>& armature, const std::string& slot, const PicturePtr& texture);
  // What the word is shown as, and its Chinese line, if it has one.
  static std::string EnglishOf(const std::string& word);
  static std::optional<std::string> ChineseOf(const std::string& word);

  // The shown figure and what the child made of it; none before the set-up.
  static ObjectRef CurrentShape();
  static Ref<DrawingContents> CurrentContents();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnLateFrame() override;
  void OnDestroy() override;
  // Whether a press begins on the page (the scene's draw area, or no part of a canvas), and not on a button
  // of the bars over it.
  static bool PressIsOnThePage();
  // The pointer on the camera, on the plane z = 0.
  static Vec3 PointerOn(const Ref<Camera>& camera);
  // The shown figure's page keeps its strokes and stamps up to the first that still changes: the stroke that
  // is drawn, or one whose drips still run. That one and all after it are drawn every frame.
  void KeepSettledOnThePage() const;
  // For a stamp or a fill: a press acts, and a release sets the cursor back.
  void UseTap(void (DrawGameManager::*act)());
  // The tools that show a content's picture on their icons show the one at this index.
  void ShowContentOnToolIcons(int index);
  void SetCursorPicture(const PicturePtr& picture);
  // Puts the view back as it was before any zoom or pan, so that the parts are photographed whole.
  void PutTheViewBack();
  Routine Say(const std::string& clip, const Ref<Text>& moving = {}, float by = 0);

  bool finishing_ = false;
  Routine PlayTitle();
  void ShowCurrent(bool shown);
  void Move(int by);
};

}  // namespace starpath
