#pragma once

#include <vector>

#include "engine/base/math.h"

// Smooths a finger's path into cubic Bézier segments through its points, and turns them back into points
// that are dense where the path bends and sparse where it runs straight.
class BezierPath {
 public:
  using Point = starpath::Vec3;

  // Each point gets control points before and after it along the line between its neighbours, `scale`
  // of the way to each.
  void Interpolate(const std::vector<Point>& points, float scale);
  Point CalculateBezierPoint(int curve, float t) const;
  std::vector<Point> GetDrawingPoints2() const;
  std::vector<Point> FindDrawingPoints(int curve) const;

  const std::vector<Point>& ControlPoints() const { return controlPoints; }
  int CurveCount() const { return curveCount; }

 private:
  // Adds the points of the curve between t0 and t1 after `insertAt`, and returns how many.
  int FindDrawingPoints(int curve, float t0, float t1, std::vector<Point>& points, int insertAt) const;

  std::vector<Point> controlPoints;
  int curveCount = 0;
};
