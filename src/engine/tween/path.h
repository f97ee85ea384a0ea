#pragma once

#include "engine/scene/component.h"

namespace starpath {

// The point at a fraction, clamped to 0..1, of the Catmull-Rom curve through the nodes. Every stretch
// between two nodes has an equal share of the fractions. Throws std::invalid_argument without nodes.
Vec3 PointOnCurve(std::span<const Vec3> nodes, float fraction);

// The same curve, measured so that it can be travelled at an even pace.
class MeasuredCurve {
 public:
  explicit MeasuredCurve(std::vector<Vec3> nodes);

  float Length() const { return distances_.back(); }
  Vec3 PointAtDistance(float distance) const;

 private:
  std::vector<Vec3> nodes_;
  std::vector<float> distances_{0};  // From the start, at evenly spaced fractions.
};

// Holds the nodes of a curve that is laid out in a scene.
class NodePath : public Component {
 public:
  static void Describe(Class<NodePath>& c);

  std::vector<Vec3> nodes;  // World positions, wherever the object is.
};

}  // namespace starpath
