#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/base/math.h"

namespace starpath {

using Outline = std::vector<Vec2>;

// Positive for corners in counter-clockwise order.
float SignedArea(std::span<const Vec2> corners);

// An area of the plane: a circle about the origin, or what an outline encloses. One that has no area
// is empty, and nothing hits it.
class Shape {
 public:
  static Shape Box(Vec2 size);
  static Shape Circle(float radius);
  // Convex or not, in either direction.
  static Shape Polygon(Outline corners);

  bool Empty() const { return pieces_.empty(); }
  // Zero unless it is a circle.
  float Radius() const { return radius_; }
  // Convex, counter-clockwise, and small enough for the solver. Those of a circle only come close to it.
  const std::vector<Outline>& Pieces() const { return pieces_; }

  bool Contains(Vec2 point) const;
  // How far along the line it is first met, from 0 to 1.
  std::optional<float> Entry(Vec2 from, Vec2 to) const;

 private:
  float radius_ = 0;
  Outline corners_;
  std::vector<Outline> pieces_;
};

}  // namespace starpath
