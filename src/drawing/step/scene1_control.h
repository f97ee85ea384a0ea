#pragma once

#include <map>

#include "drawing/step/draw_base.h"
#include "engine/paint/render_texture.h"

namespace starpath {

// The step drawing: the child paints the word's animal piece by piece. Each step shows the outline of one
// piece; once four fifths of its checkpoints have been painted over, at the end of a stroke, the painting
// becomes the piece's picture on the animal, and the next step begins.
//
// scene1_control.cpp holds the canvas: the drawing layer, the brush and the eraser, the smoothing of a
// stroke, the coverage, the capture and the change of step. scene1_flow.cpp holds the visit around it: the
// start voice with the legend and the hint hand, and after the last step the animal that comes alive behind a
// widening window, the child saying the word, and the feeding.
class Scene1Control : public Base {
 public:
  using DescribedBase = Component;
  static void Describe(Class<Scene1Control>& c);

  static constexpr float kBrushUnits = 15;  // Canvas units.
  static constexpr int kDabsPerDrag = 50;
  static constexpr float kSmoothing = 3;
  static constexpr float kFade = 1;

  void SetBrushColor(Color color);
  void SetEraser();

  void PointerDown(const PointerEvent& event);
  void DragUpdate(const PointerEvent& event);
  void DragEnd(const PointerEvent& event);
  void Paint(Vec2 point);

  // What the flow of the visit reads.
  DrawStatus Status() const { return drawStatus; }
  int CurrentStep() const { return curStep; }
  const std::vector<Vec2>& TotalCheckPoint() const { return totalCheckPoint; }
  const std::vector<Vec2>& CheckPoint() const { return checkPoint; }
  const RenderTexturePtr& PaintRenderTex() const { return paintRenderTex; }
  float BrushSize() const { return brushSize; }

  Routine SaveTextureAndClearCanvas();
  Routine FadeNext();
  Routine DrawComplete();

  Routine Begin();
  Routine ShowBoxPanel();
  Routine Scene2Start();
  Routine StartSpeak();
  Routine AnswerComplete();
  Routine DownMicroPanel();
  Routine AnimalEatFood();
  void DrawResume();
  void OralEvaluationResult(const std::string& score);
  void YinLangChange(const std::string& animation);

  static constexpr float kReadingTime = 6;
  static constexpr float kStopReadingAt = 5;
  static constexpr float kHintTime = 3;

  std::vector<Vec3> gestureMovePath;
  bool isStartAudioStop = false;
  bool isGuestStop = false;
  float bg2Size = 0;
  bool bg2DoShow = false;
  bool RecordEnable = false;
  bool startRead = false;
  float readTime = 0;
  bool StopOral = false;

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override;
  void StartFlow();
  void TapWhileDrawing();
  void RunTheEnd();
  void StartOralEvaluation();
  static void PlayOn(const Ref<Armature>& figure, const char* animation, int times);

  void InitDrawingPlaneCanvas();
  void UpdateBrushMaterial();
  void InitDrawParam();
  std::vector<Vec2> GetTextureNoTransparent(const PicturePtr& texture) const;
  void SaveTexture();
  void PlaceEraser(Vec2 pointer);
  TexelArea DabArea(Vec2 uv) const;

  float radio = 1;
  float brushSize = 0;
  Color color{0, 1, 0, 1};
  DrawStatus drawStatus = DrawStatus::Normal;
  bool canDraw = false;
  int curStep = 0;
  int totalStep = 0;
  std::string replaceStr;
  std::vector<PicturePtr> spriteList;
  LayerEdges drawPanelEdge;
  std::vector<Vec2> totalCheckPoint;
  std::vector<Vec2> checkPoint;
  Vec3 secondPoint{0};
  Vec3 eraserOffset{0};
  RenderTexturePtr paintRenderTex;
  ObjectRef sourceLayer;
  ObjectRef gugu, endMask;
  Ref<Armature> armatureEndMask;
};

}  // namespace starpath
