#pragma once

#include "engine/physics/box2d.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace starpath {

// The solver's copy of a rigid body with its colliders, or of one collider that has no rigid body.
// The scene is the truth: each step the copy is brought in line with it. The solver knows no scale,
// so a collider's fixtures are made anew when it is stretched, or moved within its body.
class SolverBody {
 public:
  static Collider* ColliderOf(b2Fixture& fixture);

  SolverBody(b2World& world, Component& owner);
  SolverBody(const SolverBody&) = delete;
  ~SolverBody();

  // Before the step, in this order. Each returns whether something changed.
  bool FollowObject();
  bool Carry(Collider& collider);
  bool DropOthers();

  // Around the step, for a rigid body.
  void ReadSettings();
  void MoveObject();

  bool IsOrphan() const { return !owner_; }
  b2Body& Body() { return *body_; }

 private:
  struct Pose {
    Vec2 position;
    float radians = 0;
    bool operator==(const Pose&) const = default;
  };

  // What a collider's fixtures are made from, but for their place.
  struct Recipe {
    std::shared_ptr<const Shape> shape;
    bool isTrigger = false;
    float bounce = 0;
    float friction = RigidBody::kDefaultFriction;
    bool operator==(const Recipe&) const = default;
  };

  struct Part {
    Ref<Collider> collider;
    Recipe recipe;
    Affine toBody;
    std::vector<b2Fixture*> fixtures;
    bool carried = false;
  };

  Pose ObjectPose() const;
  void Build(Part& part);
  void Clear(Part& part);
  void SpreadMass();

  Ref<Component> owner_;
  Ref<RigidBody> rigid_;
  b2Body* body_;
  std::optional<Pose> seen_;  // Of the object, when it last agreed with the body.
  Affine fromWorld_;
  float radiansBeforeStep_ = 0;
  bool held_ = false;  // Something else set its height in this step.
  std::vector<Part> parts_;
};

}  // namespace starpath
