/*
 * Moves an item along a path by casting short rays from the finger to the path's colliders. Move
 * asks the subclass's FindPath for a hit, which chooses among the rays cast by Look; a hit on the
 * end is reported and leaves the item where it is, and another hit places it there. With no hit
 * the item stays put.
 */
#include "core/touch/move_path.h"

#include "core/touch/touch_util.h"

namespace starpath {
namespace {

constexpr float kItemZ = 1;
constexpr Vec2 kUp{0, 1};
constexpr Vec2 kLeft{-1, 0};

bool IsEnd(const std::optional<RayHit>& hit) {
  return hit && hit->collider->Object()->name == "movePathEnd";
}

}  // namespace

STARPATH_REGISTER(MovePath);
STARPATH_REGISTER(LinearMovePath);
STARPATH_REGISTER(RadialMovePath);

void MovePath::Describe(Class<MovePath>& c) {
  c.Field("moveItem", &MovePath::moveItem).Field("layerName", &MovePath::layerName);
  c.Field("raycastDistance", &MovePath::raycastDistance).Field("OnMoveComplete", &MovePath::OnMoveComplete);
  c.Operation("Move", &MovePath::Move);
}

void MovePath::OnStart() {
  if (raycastDistance <= 0) raycastDistance = kDefaultRaycastDistance;
  // Copied once, so a change of layerName after the start has no effect on the rays.
  pathLayer = layerName;
}

void MovePath::Move(Vec3 touchPostion) {
  const std::optional<RayHit> hit = FindPath(touchPostion);
  if (IsEnd(hit)) {
    Notify(OnMoveComplete, Object());
  } else if (hit && hit->point != Vec2()) {
    moveItem->SetPosition({hit->point, kItemZ});
  }
}

std::optional<RayHit> MovePath::Look(Vec2 from, Vec2 direction) const {
  // Without a layer there is no path, and no ray is cast.
  if (pathLayer.empty()) return {};
  return Physics::CastRay(from, direction, raycastDistance, pathLayer);
}

void LinearMovePath::Describe(Class<LinearMovePath>& c) {
  c.Extends<MovePath>().Field("moveType", &LinearMovePath::moveType);
}

std::optional<RayHit> LinearMovePath::FindPath(Vec2 touch) {
  // A vertical path lies beside the finger, so the rays go sideways; the right is tried only when
  // the left finds nothing.
  if (moveType == LinearMoveType::Vertical) {
    const std::optional<RayHit> left = Look(touch, kLeft);
    return left ? left : Look(touch, -kLeft);
  }
  const std::optional<RayHit> above = Look(touch, kUp);
  const std::optional<RayHit> below = Look(touch, -kUp);
  // With hits on both sides the lower one wins, unless the upper one is the end, which must not be
  // missed.
  return IsEnd(above) || !below ? above : below;
}

void RadialMovePath::Describe(Class<RadialMovePath>& c) {
  c.Extends<MovePath>().Field("targetPoint", &RadialMovePath::targetPoint);
  c.Field("bothway", &RadialMovePath::bothway).Field("direction", &RadialMovePath::direction);
}

std::optional<RayHit> RadialMovePath::FindPath(Vec2 touch) {
  direction = targetPoint - touch;
  const std::optional<RayHit> towards = Look(touch, direction);
  if (towards && !bothway) return towards;
  const std::optional<RayHit> away = Look(touch, -direction);
  // The nearer hit wins: 0.4 towards the point and 0.2 away gives the one away. Without bothway
  // this is reached only when nothing lies towards the point.
  return !away || (towards && towards->distance < away->distance) ? towards : away;
}

}  // namespace starpath
