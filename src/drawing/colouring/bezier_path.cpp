/*
 * Builds cubic segments from a list of points and flattens them by recursive halving. Interpolate
 * must run first, as it fills the control points and the curve count that the other methods read.
 * Neighbouring segments share an end point, so segment k starts at control point 3k.
 */
#include "drawing/colouring/bezier_path.h"

namespace {

constexpr float kMinimumSquareDistance = 0.01f;
// The cosine of the angle at the midpoint: -1 is a straight line, and -0.99 about 172 degrees.
constexpr float kDivisionThreshold = -0.99f;

}  // namespace

void BezierPath::Interpolate(const std::vector<Point>& points, float scale) {
  controlPoints.clear();
  if (points.size() >= 2) {
    for (size_t i = 0; i < points.size(); ++i) {
      const Point& p = points[i];
      if (i == 0) {
        controlPoints.push_back(p);
        controlPoints.push_back(p + scale * (points[1] - p));
      } else if (i == points.size() - 1) {
        controlPoints.push_back(p - scale * (p - points[i - 1]));
        controlPoints.push_back(p);
      } else {
        const Point& before = points[i - 1];
        const Point& after = points[i + 1];
        const Point between = after - before;
        // Neighbours at the same place give no direction, and normalizing a zero vector would give
        // NaN.
        const Point tangent = glm::length(between) > 0 ? glm::normalize(between) : Point(0);
        controlPoints.push_back(p - scale * tangent * glm::length(p - before));
        controlPoints.push_back(p);
        controlPoints.push_back(p + scale * tangent * glm::length(after - p));
      }
    }
  }
  // n points give 3n - 2 control points: 4 points make 10, so (10 - 1) / 3 = 3 curves. With none,
  // -1 / 3 truncates to 0.
  curveCount = (static_cast<int>(controlPoints.size()) - 1) / 3;
}

BezierPath::Point BezierPath::CalculateBezierPoint(int curve, float t) const {
  const size_t first = static_cast<size_t>(curve) * 3;
  const Point &p0 = controlPoints[first], &p1 = controlPoints[first + 1];
  const Point &p2 = controlPoints[first + 2], &p3 = controlPoints[first + 3];
  const float u = 1 - t;
  return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

std::vector<BezierPath::Point> BezierPath::GetDrawingPoints2() const {
  std::vector<Point> drawn;
  for (int curve = 0; curve < curveCount; ++curve) {
    std::vector<Point> points = FindDrawingPoints(curve);
    // This point already ended the curve before.
    if (curve != 0 && !points.empty()) points.erase(points.begin());
    drawn.insert(drawn.end(), points.begin(), points.end());
  }
  return drawn;
}

std::vector<BezierPath::Point> BezierPath::FindDrawingPoints(int curve) const {
  std::vector<Point> points{CalculateBezierPoint(curve, 0), CalculateBezierPoint(curve, 1)};
  FindDrawingPoints(curve, 0, 1, points, 1);
  return points;
}

int BezierPath::FindDrawingPoints(int curve, float t0, float t1, std::vector<Point>& points,
                                  int insertAt) const {
  const Point left = CalculateBezierPoint(curve, t0);
  const Point right = CalculateBezierPoint(curve, t1);
  const Point reach = left - right;
  if (glm::dot(reach, reach) < kMinimumSquareDistance) return 0;
  const float tMid = (t0 + t1) / 2;
  const Point mid = CalculateBezierPoint(curve, tMid);
  const Point toLeft = left - mid, toRight = right - mid;
  const float leftLength = glm::length(toLeft), rightLength = glm::length(toRight);
  const float straightness =
      leftLength > 0 && rightLength > 0 ? glm::dot(toLeft / leftLength, toRight / rightLength) : -1;
  // The first halving, at t = 0.5, goes on even when it looks straight, because the middle of an
  // S-shaped curve can lie on the line between its ends.
  if (straightness <= kDivisionThreshold && std::abs(tMid - 0.5f) >= 0.0001f) return 0;
  int added = FindDrawingPoints(curve, t0, tMid, points, insertAt);
  // The left half's points go in ahead of the midpoint: with insertAt 1 and 2 added, it lands at
  // index 3 and the right half starts at 4.
  points.insert(points.begin() + insertAt + added, mid);
  ++added;
  added += FindDrawingPoints(curve, tMid, t1, points, insertAt + added);
  return added;
}
