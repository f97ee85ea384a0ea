#pragma once

#include "engine/base/time.h"
#include "engine/scene/component.h"

namespace starpath {

enum class BodyType {
  Dynamic,    // Falls, is pushed and collides.
  Kinematic,  // Moves only by its velocity, and pushes dynamic ones aside.
};

inline EnumNames NamesOf(BodyType) {
  return {"Dynamic", "Kinematic"};
}

// Lets physics move its object. The colliders on and below the object are its shape.
// Code and tweens may move the object too: the body follows and keeps its velocity, and does not fall
// while its height is being set. Units are those of the world, and seconds.
class RigidBody : public Component {
 public:
  static constexpr float kGravity = -9.81f;
  static constexpr float kDefaultFriction = 0.4f;

  static void Describe(Class<RigidBody>& c);

  static const std::vector<Ref<RigidBody>>& Running();
  // The running one on the object, or the nearest above.
  static Ref<RigidBody> Carrying(const SceneObject& object);

  BodyType type = BodyType::Dynamic;
  bool simulated = true;  // Otherwise it hangs where it is, and its colliders do not count.
  float gravityScale = 1;
  float mass = 1;
  float linearDamping = 0;
  float angularDamping = 0.05f;
  bool fixedRotation = false;
  float bounce = 0;  // The share of its speed that it keeps in a collision.
  float friction = kDefaultFriction;
  Vec2 velocity;
  float angularVelocity = 0;

  // Pushes for the length of one step.
  void AddForce(Vec2 force) { AddImpulse(force * Time::kStep); }
  // Both do nothing to a body that is kinematic or not simulated.
  void AddImpulse(Vec2 impulse);

  // The mass, kept above zero.
  float SafeMass() const;
  // Whether it is simulated, and its object can be moved: not so below one that is scaled to nothing.
  bool TakesPart() const;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace starpath
