/*
 * Evaluates a smooth curve through nodes, and finds points on it by the distance travelled.
 * MeasuredCurve samples PointOnCurve once into a table of growing distances, then searches that
 * table to get back to a fraction.
 */
#include "engine/tween/path.h"

#include <glm/gtx/spline.hpp>

namespace starpath {

STARPATH_REGISTER(NodePath);

Vec3 PointOnCurve(std::span<const Vec3> nodes, float fraction) {
  if (nodes.empty()) throw std::invalid_argument("A path needs at least one node");
  const size_t stretches = nodes.size() - 1;
  // Written as a negation so that NaN also ends here, and is not cast to an index.
  if (stretches == 0 || !(fraction > 0)) return nodes.front();
  // With 4 nodes, the fraction 0.5 gives place 1.5, halfway between nodes 1 and 2.
  const float place = std::min(fraction, 1.0f) * stretches;
  const auto i = static_cast<size_t>(place);
  if (i >= stretches) return nodes.back();

  // Beyond each end lies the mirror image of its neighbour.
  const Vec3 from = nodes[i], to = nodes[i + 1];
  const Vec3 before = i > 0 ? nodes[i - 1] : 2.0f * from - to;
  const Vec3 after = i + 1 < stretches ? nodes[i + 2] : 2.0f * to - from;
  return glm::catmullRom(before, from, to, after, place - i);
}

MeasuredCurve::MeasuredCurve(std::vector<Vec3> nodes) : nodes_(std::move(nodes)) {
  constexpr size_t kSamplesPerNode = 24;
  const size_t samples = nodes_.size() * kSamplesPerNode;
  Vec3 last = PointOnCurve(nodes_, 0);
  for (size_t i = 1; i <= samples; ++i) {
    const Vec3 point = PointOnCurve(nodes_, static_cast<float>(i) / samples);
    distances_.push_back(Length() + glm::distance(std::exchange(last, point), point));
  }
}

Vec3 MeasuredCurve::PointAtDistance(float distance) const {
  if (distance <= 0) return nodes_.front();
  // Finds the first entry that is strictly greater, so the division below is never by zero, even
  // where coinciding nodes repeat a distance.
  const auto after = std::ranges::upper_bound(distances_, distance);
  if (after == distances_.end()) return nodes_.back();
  const auto before = std::prev(after);
  const float sample = (before - distances_.begin()) + (distance - *before) / (*after - *before);
  return PointOnCurve(nodes_, sample / (distances_.size() - 1));
}

void NodePath::Describe(Class<NodePath>& c) {
  c.Field("nodes", &NodePath::nodes);
}

}  // namespace starpath
