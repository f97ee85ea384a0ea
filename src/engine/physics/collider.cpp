/*
 * Keeps the list of running colliders and works out, for each, its carrying body, its place in the
 * world and whether it counts. Transforms and bodies are looked up at every call, so a moved
 * object is seen at once.
 */
#include "engine/physics/collider.h"

#include "engine/physics/contact_book.h"
#include "engine/physics/rigid_body.h"

namespace starpath {
namespace {

std::vector<Ref<Collider>> running;

}  // namespace

STARPATH_REGISTER(Collider);
STARPATH_REGISTER(BoxCollider);
STARPATH_REGISTER(CircleCollider);
STARPATH_REGISTER(PolygonCollider);

void Collider::Describe(Class<Collider>& c) {
  c.Field("offset", &Collider::offset).Field("isTrigger", &Collider::isTrigger);
  c.Property("body", &Collider::Body).Operation("Contains", &Collider::Contains);
}

void BoxCollider::Describe(Class<BoxCollider>& c) {
  c.Extends<Collider>().Property("size", &BoxCollider::Size, &BoxCollider::SetSize);
}

void CircleCollider::Describe(Class<CircleCollider>& c) {
  c.Extends<Collider>().Property("radius", &CircleCollider::Radius, &CircleCollider::SetRadius);
}

void PolygonCollider::Describe(Class<PolygonCollider>& c) {
  c.Extends<Collider>().Property("points", &PolygonCollider::Points, &PolygonCollider::SetPoints);
}

const std::vector<Ref<Collider>>& Collider::Running() {
  return running;
}

Ref<RigidBody> Collider::Body() const {
  return RigidBody::Carrying(*Object());
}

bool Collider::Contains(Vec2 worldPoint) const {
  // The point is taken into the shape's space, so scaling needs no other shape. Where the
  // transform has no usable inverse, Counts makes the answer false.
  return shape_->Contains(ShapeToWorld().Inverse()(worldPoint)) && Counts();
}

Affine Collider::ShapeToWorld() const {
  Affine toWorld = Affine::Flatten(Object()->WorldMatrix());
  // The offset is turned and scaled too: at scale 2, an offset of 1 lies 2 units away.
  toWorld.origin = toWorld(offset);
  return toWorld;
}

bool Collider::Counts() const {
  const Affine toWorld = ShapeToWorld();
  // Refuses determinants that are zero, subnormal, infinite or NaN, so callers may invert
  // ShapeToWorld once this has passed.
  if (!IsRunning() || !std::isnormal(toWorld.Determinant())) return false;
  const Ref<RigidBody> body = Body();
  return std::isfinite(glm::length(toWorld.origin)) && (!body || body->TakesPart());
}

void Collider::OnEnable() {
  running.emplace_back(this);
}

void Collider::OnDisable() {
  std::erase(running, Ref(this));
}

void Collider::OnDestroy() {
  ContactBook::EndAllOf(*this);
}

}  // namespace starpath
