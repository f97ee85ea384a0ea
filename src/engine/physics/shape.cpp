/*
 * Builds shapes from outlines and finds where points and lines meet them. Boxes and circles go
 * through Polygon too, which cuts the outline into convex pieces. Contains and Entry do not use
 * those pieces but the true circle or the whole outline, so seams do not matter to them.
 */
#include "engine/physics/shape.h"

#include <algorithm>

#include "engine/physics/box2d.h"

namespace starpath {
namespace {

constexpr int kCornersOfACircle = 24;

// Positive when the way from a over b to c turns left.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
  return b2Cross(ToBox2D(b - a), ToBox2D(c - a));
}

// A corner between its two neighbours.
Outline CornerAt(const Outline& outline, size_t i) {
  const size_t count = outline.size();
  return {outline[(i + count - 1) % count], outline[i], outline[(i + 1) % count]};
}

bool IsConvex(const Outline& outline) {
  for (size_t i = 0; i < outline.size(); ++i) {
    // A straight corner fails as well, so it is cut off before the rest can pass as a piece.
    if (SignedArea(CornerAt(outline, i)) <= 0) return false;
  }
  return true;
}

// Whether cutting the corner off leaves the rest of the outline whole.
bool CanCut(const Outline& corner, const Outline& outline) {
  // A corner without area can go freely, and yields no piece. A negative area marks a dent, which
  // must stay.
  if (const float area = SignedArea(corner); area <= 0) return area == 0;
  return std::ranges::none_of(outline, [&](Vec2 p) {
    // Other corners on the triangle's edge count as inside. Points equal to one of its own corners
    // are skipped, since they would always block the cut.
    return !std::ranges::count(corner, p) && Turn(corner[0], corner[1], p) >= 0 &&
           Turn(corner[1], corner[2], p) >= 0 && Turn(corner[2], corner[0], p) >= 0;
  });
}

// Cuts off triangles until the solver can take the rest whole. Of an outline that crosses itself,
// some may be lost.
std::vector<Outline> ConvexPieces(Outline rest) {
  // The tests below take a positive area for an outward corner, which holds only
  // counter-clockwise.
  if (SignedArea(rest) < 0) std::ranges::reverse(rest);
  std::vector<Outline> pieces;
  // The loop gives up after a full round of refusals, which a self-crossing outline can cause. The
  // L of (0,0), (2,0), (2,1), (1,1), (1,2), (0,2) loses three triangles and leaves a fourth as the
  // convex rest.
  for (size_t i = 0, refused = 0; rest.size() >= 3 && refused < rest.size(); i = (i + 1) % rest.size()) {
    if (rest.size() <= b2_maxPolygonVertices && IsConvex(rest)) {
      pieces.push_back(std::move(rest));
      break;
    }
    Outline corner = CornerAt(rest, i);
    if (!CanCut(corner, rest)) {
      ++refused;
      continue;
    }
    if (SignedArea(corner) > 0) pieces.push_back(std::move(corner));
    rest.erase(rest.begin() + i);
    refused = 0;
  }
  return pieces;
}

std::optional<float> Cast(const b2Shape& shape, Vec2 from, Vec2 to) {
  b2RayCastOutput hit;
  // The largest fraction of 1 ends the ray at `to`. The shape stays untransformed, as callers pass
  // points in its own space.
  if (!shape.RayCast(&hit, {ToBox2D(from), ToBox2D(to), 1}, {b2Vec2_zero, b2Rot(0)}, 0)) return {};
  return hit.fraction;
}

}  // namespace

float SignedArea(std::span<const Vec2> corners) {
  float twice = 0;
  // A fan from the first corner; triangles that reach outside a dent come out negative and cancel.
  // Fewer than three corners give 0.
  for (size_t i = 2; i < corners.size(); ++i) twice += Turn(corners[0], corners[i - 1], corners[i]);
  return twice / 2;
}

Shape Shape::Box(Vec2 size) {
  const Vec2 half = size / 2.0f;
  return Polygon({-half, {half.x, -half.y}, half, {-half.x, half.y}});
}

Shape Shape::Circle(float radius) {
  if (radius <= 0) return {};
  Outline corners;
  for (int i = 0; i < kCornersOfACircle; ++i) {
    corners.push_back(Affine::Of({}, 360.0f * i / kCornersOfACircle).x * radius);
  }
  Shape circle = Polygon(std::move(corners));
  // From here on Contains and Entry use the exact radius rather than the corners.
  circle.radius_ = radius;
  return circle;
}

Shape Shape::Polygon(Outline corners) {
  Shape shape;
  // A corner that is infinite or NaN would make the comparisons in ConvexPieces meaningless.
  if (!std::isfinite(SignedArea(corners))) return shape;
  shape.pieces_ = ConvexPieces(corners);
  if (!shape.Empty()) shape.corners_ = std::move(corners);
  return shape;
}

// Goes by the outline, since rounding can put a point on a seam outside both pieces.
bool Shape::Contains(Vec2 point) const {
  if (radius_ > 0) return glm::length(point) <= radius_;
  bool inside = false;
  for (size_t i = 0; i < corners_.size(); ++i) {
    const Vec2 a = corners_[i], b = corners_[(i + 1) % corners_.size()];
    // Flips for each edge crossed on the way to the right. Testing both ends with the same >
    // counts a corner at the point's height once, not twice, and either direction of the outline
    // works.
    if ((a.y > point.y) != (b.y > point.y) && (Turn(a, b, point) > 0) == (b.y > a.y)) inside = !inside;
  }
  return inside;
}

std::optional<float> Shape::Entry(Vec2 from, Vec2 to) const {
  // Without this, a line from inside an outline would be met only where it leaves.
  if (Contains(from)) return 0;
  if (radius_ > 0) {
    b2CircleShape circle;
    circle.m_radius = radius_;
    return Cast(circle, from, to);
  }
  std::optional<float> first;
  for (size_t i = 0; i < corners_.size(); ++i) {
    b2EdgeShape edge;
    edge.SetTwoSided(ToBox2D(corners_[i]), ToBox2D(corners_[(i + 1) % corners_.size()]));
    const std::optional<float> entry = Cast(edge, from, to);
    if (entry && (!first || entry < first)) first = entry;
  }
  return first;
}

}  // namespace starpath
