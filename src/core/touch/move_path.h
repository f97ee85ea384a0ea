#pragma once

#include "engine/physics/physics.h"

namespace starpath {

// Keeps a dragged item on a path: the colliders of one layer. The one named "movePathEnd" is its end.
class MovePath : public Component {
 public:
  static constexpr float kDefaultRaycastDistance = 1;

  static void Describe(Class<MovePath>& c);

  ObjectRef moveItem;
  std::string layerName;
  float raycastDistance = 0;  // How far from the path the finger may stray.
  std::function<void(ObjectRef)> OnMoveComplete;

  // Puts the item where the path is found from this point of the world, or reports the end.
  void Move(Vec3 touchPostion);

 protected:
  std::optional<RayHit> Look(Vec2 from, Vec2 direction) const;

 private:
  virtual std::optional<RayHit> FindPath(Vec2 touch) = 0;
  void OnStart() override;

  std::string pathLayer;
};

// For a straight path, which is looked for on both sides of the finger.
class LinearMovePath : public MovePath {
 public:
  enum class LinearMoveType { Horizontal, Vertical };

  static void Describe(Class<LinearMovePath>& c);

  LinearMoveType moveType = LinearMoveType::Horizontal;

 private:
  std::optional<RayHit> FindPath(Vec2 touch) override;
};

inline EnumNames NamesOf(LinearMovePath::LinearMoveType) {
  return {"Horizontal", "Vertical"};
}

// For a curve, which is looked for on the line through the finger and `targetPoint`.
class RadialMovePath : public MovePath {
 public:
  static void Describe(Class<RadialMovePath>& c);

  Vec2 targetPoint;
  bool bothway = false;  // Look away from the point even when the path is found towards it.
  Vec2 direction;        // From the last touch to the point.

 private:
  std::optional<RayHit> FindPath(Vec2 touch) override;
};

}  // namespace starpath
