/*
 * Answers point and ray queries from the running colliders, and drives the physics step. CastRay
 * first asks the point query, since an origin inside a collider is already a hit. Step passes the
 * pairs from Simulate to the ContactBook, so listeners run only after the simulation has returned.
 */
#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/physics/simulation.h"
#include "engine/render/drawable.h"

namespace starpath {
namespace {

// Far beyond any scene, and short enough to calculate with.
constexpr float kLongestRay = 1e4f;

bool IsOn(const Collider& collider, std::string_view layer) {
  return layer.empty() || collider.Object()->layer == layer;
}

int SortingOrder(const SceneObject& object) {
  // A group above decides, even if a drawable is nearer.
  if (const Ref<DrawGroup> group = object.GetAbove<DrawGroup>()) return group->sortingOrder;
  const Ref<Drawable> drawable = object.GetAbove<Drawable>();
  return drawable ? drawable->sortingOrder : 0;
}

// Greater for what lies on top.
auto Height(const Ref<Collider>& collider) {
  // Sibling indices from the root down, compared from the front: 0, 2 lies above 0, 1, 5, and a
  // child above its parent, whose list is a shorter beginning of its own.
  std::vector<int> placeInTree;
  for (ObjectRef above = collider->Object(); above; above = above->Parent()) {
    placeInTree.insert(placeInTree.begin(), above->SiblingIndex());
  }
  // Negated, so that a smaller z counts as higher.
  return std::tuple(SortingOrder(*collider->Object()), -collider->Object()->Position().z, placeInTree);
}

}  // namespace

STARPATH_REGISTER(Physics);

void RayHit::Describe(Record<RayHit>& r) {
  r.Field("collider", &RayHit::collider).Field("point", &RayHit::point).Field("distance", &RayHit::distance);
}

void Physics::Describe(Class<Physics>& c) {
  c.Operation("CollidersAt", &CollidersAt, {""}).Operation("ColliderAt", &ColliderAt, {""});
  c.Operation("CastRay", &CastRay, {""});
}

std::vector<Ref<Collider>> Physics::CollidersAt(Vec2 point, std::string_view layer) {
  std::vector<Ref<Collider>> found;
  for (const Ref<Collider>& collider : Collider::Running()) {
    if (IsOn(*collider, layer) && collider->Contains(point)) found.push_back(collider);
  }
  // Colliders of equal height, such as two on one object, keep the order in which they began to
  // run.
  std::ranges::stable_sort(found, std::greater(), Height);
  return found;
}

Ref<Collider> Physics::ColliderAt(Vec2 point, std::string_view layer) {
  const std::vector<Ref<Collider>> found = CollidersAt(point, layer);
  return found.empty() ? nullptr : found.front();
}

std::optional<RayHit> Physics::CastRay(Vec2 origin, Vec2 direction, float length, std::string_view layer) {
  if (const Ref<Collider> around = ColliderAt(origin, layer)) return RayHit{around, origin, 0};
  // Such directions cannot be normalized. The negated comparison also turns away a length of NaN.
  if (!std::isnormal(glm::length(direction)) || !(length > 0)) return {};

  // Lets callers pass infinity and still get an end point to calculate with.
  length = std::min(length, kLongestRay);
  const Vec2 end = origin + glm::normalize(direction) * length;
  std::optional<RayHit> first;
  for (const Ref<Collider>& collider : Collider::Running()) {
    if (!IsOn(*collider, layer) || !collider->Counts()) continue;
    // The ray moves into the shape's space. An affine map keeps proportions along a line, so the
    // fraction holds in the world too: 0.25 of a length of 8 is a distance of 2.
    const Affine toShape = collider->ShapeToWorld().Inverse();
    const std::optional<float> entry = collider->LocalShape()->Entry(toShape(origin), toShape(end));
    // Of two at the same distance, the one that began to run earlier stays.
    if (entry && (!first || *entry * length < first->distance)) {
      first = RayHit{collider, glm::mix(origin, end, *entry), *entry * length};
    }
  }
  return first;
}

void Physics::Step() {
  ContactBook::Update(Simulate());
}

}  // namespace starpath
