/*
 * Turns a stream of points into a drawn band and lets drips run from it. Line keeps the raw points
 * and hands the whole list to the LineRenderer on its object after each accepted point, smoothed
 * if asked. From time to time an accepted point also starts a drip, a child object whose PaintLine
 * is filled in by CreatePaintLine and started with Begin. From then on the drip moves by itself in
 * OnFrame until it settles.
 */
#include "drawing/colouring/line.h"

#include "drawing/colouring/bezier_path.h"
#include "engine/base/random.h"
#include "engine/base/time.h"

namespace starpath {

STARPATH_REGISTER(Line);
STARPATH_REGISTER(PaintLine);

void Line::Describe(Class<Line>& c) {
  c.Field("material", &Line::material)
      .Field("color", &Line::color)
      .Field("paintLinePrefab", &Line::paintLinePrefab);
  c.Field("startWidth", &Line::startWidth).Field("endWidth", &Line::endWidth);
  c.Field("offsetBetweenPoints", &Line::offsetBetweenPoints).Field("pointZPosition", &Line::pointZPosition);
  c.Field("sortingOrder", &Line::sortingOrder).Field("useBezier", &Line::useBezier);
  c.Field("createPaintLines", &Line::createPaintLines).Field("roundedDrips", &Line::roundedDrips);
  c.Operation("AddPoint", &Line::AddPoint).Operation("SetWidth", &Line::SetWidth);
  c.Property("pointsCount", &Line::GetPointsCount);
}

void Line::OnCreate() {
  renderer_ = Object()->Get<LineRenderer>();
  points.clear();
  // Counting from creation, the first drip comes 0.15 s into the stroke at the earliest.
  previousTime_ = Time::Seconds();
  if (!renderer_) return;
  renderer_->picture = material;
  renderer_->startWidth = startWidth;
  renderer_->endWidth = endWidth;
}

void Line::AddPoint(Vec3 point) {
  if (!renderer_) return;
  // Flattened before the distance is measured, so that the depth of the incoming point does not
  // count.
  point.z = pointZPosition;
  if (points.size() >= 2 && glm::distance(points.back(), point) < offsetBetweenPoints) return;
  points.push_back(point);
  // Reached only by accepted points, so a finger that rests throws no drips.
  if (createPaintLines && Time::Seconds() - previousTime_ >= kDripInterval) {
    previousTime_ = Time::Seconds();
    CreatePaintLine(point);
  }
  renderer_->SetPositions(points);
  if (useBezier) BezierInterpolate();
}

void Line::BezierInterpolate() {
  // The curve is made anew from all raw points each time, so smoothing never builds on smoothed
  // points. The result replaces the raw positions that AddPoint has just set.
  BezierPath path;
  path.Interpolate(points, kBezierScale);
  bezierDrawingPoints = path.GetDrawingPoints2();
  if (renderer_) renderer_->SetPositions(bezierDrawingPoints);
}

void Line::SetMaterial(PicturePtr picture) {
  material = std::move(picture);
  if (renderer_) renderer_->picture = material;
}

void Line::SetWidth(float start, float end) {
  startWidth = start;
  endWidth = end;
  if (!renderer_) return;
  renderer_->startWidth = start;
  renderer_->endWidth = end;
}

void Line::SetColor(const Gradient& gradient) {
  color = gradient;
  if (renderer_) renderer_->colorGradient = gradient;
}

void Line::SetSortingOrder(int) {
  sortingOrder = kStrokeOrder;
  if (renderer_) renderer_->sortingOrder = kStrokeOrder;
}

void Line::CreatePaintLine(Vec3 point) {
  if (!paintLinePrefab) return;
  const ObjectRef drip = Instantiate(paintLinePrefab, Object());
  const Ref<PaintLine> paint = drip ? drip->Get<PaintLine>() : nullptr;
  // A template without a PaintLine gives nothing to animate, so its copy is removed again.
  if (!paint) {
    if (drip) drip->Destroy();
    return;
  }
  drip->name = "PaintLine";
  if (const Ref<LineRenderer> band = paint->Renderer()) {
    band->picture = material;
    band->colorGradient = color;
    band->sortingOrder = renderer_ ? renderer_->sortingOrder : sortingOrder;
    // Zero cap vertices make the ends flat; otherwise the template's own count stays.
    band->capVertices = roundedDrips ? band->capVertices : 0;
  }
  const float fall = Random::Float(0.2f, 1.3f);
  // For a stroke 0.2 wide the drip is 0.04 to 0.14 wide; one of 0.1 thins to between 0.01 and 0.04
  // at its lower end.
  const float width = Random::Float(0.2f * startWidth, 0.7f * startWidth);
  paint->startWidth = paint->endWidth = width;
  paint->targetWidth = Random::Float(0.1f * paint->startWidth, 0.4f * paint->startWidth);
  paint->widthLerpSpeed = paint->moveLerpSpeed = Random::Float(0.1f, 6.0f);
  // Both ends start on the same point, so the drip grows from nothing. Begin comes last because it
  // copies these values to the renderer.
  paint->firstPoint = paint->secondPoint = point;
  paint->targetPoint = point - Vec3(0, fall, 0);
  paint->Begin();
}

void PaintLine::Describe(Class<PaintLine>& c) {
  c.Field("isLerping", &PaintLine::isLerping).Field("targetWidth", &PaintLine::targetWidth);
}

void PaintLine::OnCreate() {
  renderer_ = Object()->Get<LineRenderer>();
}

void PaintLine::Begin() {
  if (renderer_) {
    renderer_->SetPositions({firstPoint, secondPoint});
    renderer_->startWidth = startWidth;
    renderer_->endWidth = endWidth;
  }
  isLerping = true;
}

void PaintLine::OnFrame() {
  if (!isLerping) return;
  // Each step covers a fraction of what is left, and the cap at 1 prevents overshooting. At a
  // fraction of 0.1, a distance of 1 shrinks to 0.9, then 0.81, and falls below 0.001 after 66
  // steps. As it would only creep closer, the values then snap to their targets.
  const float move = std::min(moveLerpSpeed * Time::kStep, 1.0f);
  secondPoint.x = glm::mix(secondPoint.x, targetPoint.x, move);
  secondPoint.y = glm::mix(secondPoint.y, targetPoint.y, move);
  endWidth = glm::mix(endWidth, targetWidth, std::min(widthLerpSpeed * Time::kStep, 1.0f));
  if (glm::distance(Vec2(secondPoint), Vec2(targetPoint)) < kSettled &&
      std::abs(endWidth - targetWidth) < kSettled) {
    secondPoint = {targetPoint.x, targetPoint.y, secondPoint.z};
    endWidth = targetWidth;
    isLerping = false;
  }
  if (!renderer_) return;
  // Only the lower end moves; point 0 stays where the drip began.
  renderer_->SetPosition(1, secondPoint);
  renderer_->startWidth = startWidth;
  renderer_->endWidth = endWidth;
}

}  // namespace starpath
