/*
 * Keeps one Box2D body in line with its owner component and carries the solver's results back.
 * FollowObject takes over the object's pose, Carry places each collider's fixtures relative to it,
 * and DropOthers removes the parts that were not carried since its last call. For a rigid body,
 * ReadSettings then hands over mass and velocities, and MoveObject writes the outcome to the
 * component and its object. The pose in seen_ links one step to the next: a difference from it
 * means that something other than the solver moved the object.
 */
#include "engine/physics/solver_body.h"

#include <algorithm>

namespace starpath {
namespace {

// A tenth of a design pixel each way. The solver cannot weigh what is much smaller.
constexpr float kLeastArea = 1e-6f;
// Less than this is rounding: in units for places, as a share for axes.
constexpr float kTolerance = 1e-4f;
// The least inertia for a unit of mass, so that rounding never makes it negative.
constexpr float kLeastInertia = 1e-3f;

// The tolerance grows with the first axis: at length 100 the ends may lie 0.01 apart, at length 0
// they must be equal.
bool AreAlike(Vec2 axis, Vec2 other) {
  return glm::distance(axis, other) <= kTolerance * glm::length(axis);
}

bool AreAlike(const Affine& a, const Affine& b) {
  return AreAlike(a.x, b.x) && AreAlike(a.y, b.y) && glm::distance(a.origin, b.origin) <= kTolerance;
}

// A circle stays one when the y axis is the x axis turned by a quarter, either way. With x = (2,
// 0), both (0, 2) and the mirrored (0, -2) pass, while (0, 3) would make an ellipse.
bool KeepsCircles(const Affine& transform) {
  const Vec2 across(-transform.x.y, transform.x.x);
  return AreAlike(across, transform.y) || AreAlike(-across, transform.y);
}

// Filled in here, because the solver's own way merges close corners and aborts when too few are left.
std::optional<b2PolygonShape> PlacePiece(Outline corners, const Affine& toBody) {
  for (Vec2& corner : corners) corner = toBody(corner);
  corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
  // Mirroring turns the winding round. Reversing restores it, which both the area test and the
  // outward normals rely on.
  if (toBody.Determinant() < 0) std::ranges::reverse(corners);
  // std::unique compares neighbours only, so the last corner may still equal the first. That edge
  // would have no length and could not be normalized.
  if (SignedArea(corners) < kLeastArea || corners.front() == corners.back()) return {};

  b2PolygonShape polygon;
  polygon.m_count = static_cast<int>(corners.size());
  // The shape's arrays are of fixed size, so a piece may have at most b2_maxPolygonVertices
  // corners.
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vec2 edge = glm::normalize(corners[(i + 1) % corners.size()] - corners[i]);
    polygon.m_vertices[i] = ToBox2D(corners[i]);
    // Points outward for counterclockwise corners: a bottom edge running along (1, 0) gets (0,
    // -1).
    polygon.m_normals[i] = {edge.y, -edge.x};
    polygon.m_centroid += ToBox2D(corners[i] / static_cast<float>(corners.size()));
  }
  return polygon;
}

}  // namespace

Collider* SolverBody::ColliderOf(b2Fixture& fixture) {
  return reinterpret_cast<Collider*>(fixture.GetUserData().pointer);
}

SolverBody::SolverBody(b2World& world, Component& owner)
    : owner_(&owner), rigid_(dynamic_cast<RigidBody*>(&owner)) {
  // A default definition makes a static body, which is what a lone collider keeps. ReadSettings
  // changes the type for rigid bodies.
  const b2BodyDef still;
  body_ = world.CreateBody(&still);
}

SolverBody::~SolverBody() {
  // Destroying the body destroys its fixtures too, so the parts need no Clear here.
  body_->GetWorld()->DestroyBody(body_);
}

SolverBody::Pose SolverBody::ObjectPose() const {
  const Affine toWorld = Affine::Flatten(owner_->Object()->WorldMatrix());
  return {toWorld.origin, std::atan2(toWorld.x.y, toWorld.x.x)};
}

bool SolverBody::FollowObject() {
  const Pose pose = ObjectPose();
  const bool moved = seen_ != pose;
  // Must be worked out before seen_ is overwritten. On the first call there is nothing to compare
  // with, so the body counts as moved but not as held.
  held_ = seen_ && seen_->position.y != pose.position.y;
  seen_ = pose;
  if (moved) body_->SetTransform(ToBox2D(pose.position), pose.radians);
  // A rigid body needs this even when `moved` is false: the last step moved it, and MoveObject
  // updated seen_ but not fromWorld_.
  if (moved || rigid_) fromWorld_ = Affine::Of(pose.position, glm::degrees(pose.radians)).Inverse();
  return moved;
}

bool SolverBody::Carry(Collider& collider) {
  Recipe recipe{collider.LocalShape(), collider.isTrigger};
  if (rigid_) {
    recipe.bounce = rigid_->bounce;
    recipe.friction = std::max(0.0f, rigid_->friction);
  }
  const Affine toBody = fromWorld_ * collider.ShapeToWorld();

  const auto known =
      std::ranges::find(parts_, &collider, [](const Part& part) { return part.collider.Get(); });
  Part& part = known != parts_.end() ? *known : parts_.emplace_back();
  // Set before the early return, or DropOthers would remove a part that has not changed.
  part.carried = true;
  // toBody is stored only on a rebuild, so slow drift adds up against the placed fixtures until it
  // passes the tolerance.
  if (part.recipe == recipe && AreAlike(part.toBody, toBody)) return false;

  part.collider = &collider;
  part.recipe = std::move(recipe);
  part.toBody = toBody;
  Build(part);
  return true;
}

bool SolverBody::DropOthers() {
  for (Part& part : parts_) {
    // The fixtures must go first, as a part holds only plain pointers to them.
    if (!part.carried) Clear(part);
  }
  const bool dropped = std::erase_if(parts_, std::not_fn(&Part::carried)) > 0;
  for (Part& part : parts_) part.carried = false;
  return dropped;
}

void SolverBody::Clear(Part& part) {
  for (b2Fixture* fixture : std::exchange(part.fixtures, {})) body_->DestroyFixture(fixture);
}

void SolverBody::Build(Part& part) {
  Clear(part);
  b2FixtureDef definition;
  definition.userData.pointer = reinterpret_cast<uintptr_t>(part.collider.Get());
  definition.restitution = part.recipe.bounce;
  definition.friction = part.recipe.friction;
  definition.isSensor = part.recipe.isTrigger;
  // The solver would pair triggers only with dynamic bodies, so their overlaps are looked up after the step.
  if (part.recipe.isTrigger) definition.filter.maskBits = 0;
  const auto add = [&](const b2Shape& shape) {
    definition.shape = &shape;
    part.fixtures.push_back(body_->CreateFixture(&definition));
  };

  const Shape& shape = *part.recipe.shape;
  // A round shape that is stretched unevenly or skewed falls through to its polygon pieces.
  if (shape.Radius() > 0 && KeepsCircles(part.toBody)) {
    b2CircleShape circle;
    circle.m_p = ToBox2D(part.toBody.origin);
    circle.m_radius = shape.Radius() * glm::length(part.toBody.x);
    return add(circle);
  }
  for (const Outline& piece : shape.Pieces()) {
    if (const auto polygon = PlacePiece(piece, part.toBody)) add(*polygon);
  }
}

// Evenly over the solid fixtures.
void SolverBody::SpreadMass() {
  float area = 0, inertia = 0;
  Vec2 center;
  for (const b2Fixture* fixture = body_->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
    if (fixture->IsSensor()) continue;
    b2MassData piece;
    // With a density of 1 the mass is the area, and the inertia is taken about the body's origin.
    fixture->GetShape()->ComputeMass(&piece, 1);
    area += piece.mass;
    inertia += piece.I;
    center += FromBox2D(piece.center) * piece.mass;
  }
  area = std::max(area, kLeastArea);
  center /= area;
  const float aboutOrigin = glm::dot(center, center);
  // Inertia for a unit of mass. SetMassData subtracts the share that comes from the centre's
  // distance to the origin, and what is left must be positive. With the centre at (2, 0) that
  // share is 4, so the floor is 4 + 0.001 * 5 = 4.005.
  inertia = std::max(inertia / area, aboutOrigin + kLeastInertia * (1 + aboutOrigin));
  const b2MassData mass{rigid_->SafeMass(), ToBox2D(center), rigid_->SafeMass() * inertia};
  body_->SetMassData(&mass);
}

// The order matters. Changing the type or the fixed rotation makes the solver recompute the mass,
// so SpreadMass follows them. SetMassData may adjust the linear velocity when the centre shifts,
// so the velocities come after it.
void SolverBody::ReadSettings() {
  body_->SetType(rigid_->type == BodyType::Dynamic ? b2_dynamicBody : b2_kinematicBody);
  body_->SetFixedRotation(rigid_->fixedRotation);
  SpreadMass();
  // While something else sets the object's height, gravity would only build up speed against it.
  body_->SetGravityScale(held_ ? 0 : rigid_->gravityScale);
  body_->SetLinearDamping(std::max(0.0f, rigid_->linearDamping));
  body_->SetAngularDamping(std::max(0.0f, rigid_->angularDamping));
  body_->SetLinearVelocity(ToBox2D(rigid_->velocity));
  body_->SetAngularVelocity(rigid_->fixedRotation ? 0 : glm::radians(rigid_->angularVelocity));
  radiansBeforeStep_ = body_->GetAngle();
}

void SolverBody::MoveObject() {
  rigid_->velocity = FromBox2D(body_->GetLinearVelocity());
  rigid_->angularVelocity = glm::degrees(body_->GetAngularVelocity());

  SceneObject& object = *rigid_->Object();
  const Vec2 position = FromBox2D(body_->GetPosition());
  if (position != seen_->position) object.SetPosition({position, object.Position().z});
  const ObjectRef parent = object.Parent();
  const bool mirrored = parent && Affine::Flatten(parent->WorldMatrix()).Determinant() < 0;
  // Only the turn made in this step is added. From 0.5 to 0.6 radians the object turns by about
  // 5.7 degrees, or by -5.7 under a mirrored parent, where the sense of rotation is reversed.
  object.Rotate(glm::degrees(body_->GetAngle() - radiansBeforeStep_) * (mirrored ? -1 : 1));
  // Read back from the object rather than the body, so that rounding on the way does not look like
  // an outside move in the next FollowObject.
  seen_ = ObjectPose();
}

}  // namespace starpath
