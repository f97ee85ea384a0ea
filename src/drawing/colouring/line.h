#pragma once

#include "engine/render/line_renderer.h"
#include "engine/scene/template.h"

namespace starpath {

// A stroke of the colouring book's line tool, on an object that also has a LineRenderer. Points come from
// the finger while it is the tool's stroke; one closer than `offsetBetweenPoints` to the last is left out
// (the second is always taken), and the band may be smoothed into curves. A stroke that throws drips starts
// one at most every 0.15 s. Once the finger lifts the tool removes this component and the band stays.
class Line : public Component {
 public:
  static void Describe(Class<Line>& c);

  static constexpr double kDripInterval = 0.15;
  static constexpr int kStrokeOrder = 30;
  static constexpr float kBezierScale = 0.3f;

  PicturePtr material;  // The band's picture.
  Gradient color;
  TemplatePtr paintLinePrefab;
  float startWidth = 0.2f;
  float endWidth = 0.2f;
  float offsetBetweenPoints = 0.05f;
  float pointZPosition = 0;
  int sortingOrder = 0;
  bool useBezier = false;
  bool createPaintLines = false;
  // Whether the drips have round ends, as the tool's strokes do.
  bool roundedDrips = true;
  std::vector<Vec3> points;

  void AddPoint(Vec3 point);
  void SetMaterial(PicturePtr picture);
  void SetWidth(float start, float end);
  void SetColor(const Gradient& gradient);
  // Always 30: every stroke draws above the parts, in the order of its making within the tree.
  void SetSortingOrder(int order);
  int GetPointsCount() const { return static_cast<int>(points.size()); }
  void BezierInterpolate();
  void CreatePaintLine(Vec3 point);

  // The last smoothed points of any stroke.
  static inline std::vector<Vec3> bezierDrawingPoints;

 private:
  void OnCreate() override;

  Ref<LineRenderer> renderer_;
  double previousTime_ = 0;
};

// A drip of paint that a stroke throws: a short band from where it fell that runs down and thins out, and
// goes with its stroke. It settles, and stops lerping, once it is within a thousandth of a unit (a tenth of
// a design pixel) of its end and its width.
class PaintLine : public Component {
 public:
  static void Describe(Class<PaintLine>& c);

  static constexpr float kSettled = 1e-3f;

  bool isLerping = false;
  float startWidth = 0, endWidth = 0, targetWidth = 0;
  float widthLerpSpeed = 0, moveLerpSpeed = 0;
  Vec3 firstPoint{0}, secondPoint{0}, targetPoint{0};

  Ref<LineRenderer> Renderer() const { return renderer_; }
  void Begin();

 private:
  void OnCreate() override;
  void OnFrame() override;

  Ref<LineRenderer> renderer_;
};

}  // namespace starpath
