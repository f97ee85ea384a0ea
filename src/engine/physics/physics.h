#pragma once

#include "engine/physics/collider.h"

namespace starpath {

struct RayHit {
  static void Describe(Record<RayHit>& r);

  Ref<Collider> collider;
  Vec2 point;
  float distance = 0;
};

// Questions about the colliders, triggers included, as they stand at this very moment. Points are those
// of the world. `layer` is that of the colliders' objects; empty means any.
class Physics {
 public:
  static void Describe(Class<Physics>& c);

  // Topmost first: by the sorting order of what is drawn on or above their objects, then the nearer,
  // then the later in the tree.
  static std::vector<Ref<Collider>> CollidersAt(Vec2 point, std::string_view layer = {});
  static Ref<Collider> ColliderAt(Vec2 point, std::string_view layer = {});

  // The first that the ray meets. One that it starts in is met at the origin. The direction may have any
  // length; without any, the ray is just its origin.
  static std::optional<RayHit> CastRay(Vec2 origin, Vec2 direction, float length,
                                       std::string_view layer = {});

  // For the frame loop: moves the rigid bodies, then tells of contacts.
  static void Step();
};

}  // namespace starpath
