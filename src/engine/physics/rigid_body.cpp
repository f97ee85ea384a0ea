/*
 * Keeps the list of running bodies, finds the one that carries an object, and turns impulses into
 * velocity. A push moves nothing here: it changes the velocity field at once, so several pushes
 * add up.
 */
#include "engine/physics/rigid_body.h"

namespace starpath {
namespace {

constexpr float kLeastMass = 1e-4f;

std::vector<Ref<RigidBody>> running;

}  // namespace

STARPATH_REGISTER(RigidBody);

void RigidBody::Describe(Class<RigidBody>& c) {
  using Self = RigidBody;
  c.Field("type", &Self::type).Field("simulated", &Self::simulated);
  c.Field("gravityScale", &Self::gravityScale).Field("mass", &Self::mass);
  c.Field("linearDamping", &Self::linearDamping).Field("angularDamping", &Self::angularDamping);
  c.Field("fixedRotation", &Self::fixedRotation);
  c.Field("bounce", &Self::bounce).Field("friction", &Self::friction);
  c.Field("velocity", &Self::velocity).Field("angularVelocity", &Self::angularVelocity);
  c.Operation("AddForce", &Self::AddForce).Operation("AddImpulse", &Self::AddImpulse);
}

const std::vector<Ref<RigidBody>>& RigidBody::Running() {
  return running;
}

Ref<RigidBody> RigidBody::Carrying(const SceneObject& object) {
  if (running.empty()) return {};
  for (const SceneObject* above = &object; above; above = above->Parent().Get()) {
    // A body that is switched off is passed over, and the next running one above carries the
    // object instead.
    if (Ref<RigidBody> body = above->Get<RigidBody>(); body && body->IsRunning()) return body;
  }
  return {};
}

void RigidBody::AddImpulse(Vec2 impulse) {
  if (simulated && type == BodyType::Dynamic) velocity += impulse / SafeMass();
}

float RigidBody::SafeMass() const {
  // The order matters: with a mass of NaN the comparison fails, and std::max returns its first
  // argument.
  return std::max(kLeastMass, mass);
}

bool RigidBody::TakesPart() const {
  const ObjectRef parent = Object()->Parent();
  // Only the parent's scale is tested; an object that is itself scaled to nothing can still be
  // moved.
  if (parent && Affine::Flatten(parent->WorldMatrix()).Determinant() == 0) return false;
  return simulated && IsRunning() && std::isfinite(glm::length(Object()->Position()));
}

void RigidBody::OnEnable() {
  running.emplace_back(this);
}

void RigidBody::OnDisable() {
  std::erase(running, Ref(this));
}

}  // namespace starpath
