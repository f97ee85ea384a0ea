#pragma once

#include "engine/physics/shape.h"
#include "engine/scene/component.h"

namespace starpath {

class RigidBody;

// An area that queries find and that touches others. It is given in its object's own space, and moves,
// turns and stretches with it. It counts while it runs, is not scaled to nothing, and its rigid body,
// if it has one, is simulated.
class Collider : public Component {
 public:
  static void Describe(Class<Collider>& c);

  // Those that run, in the order in which they began to.
  static const std::vector<Ref<Collider>>& Running();

  Vec2 offset;
  bool isTrigger = false;  // Notices what overlaps it, and stops nothing.

  // The running one on its object, or the nearest above.
  Ref<RigidBody> Body() const;
  bool Contains(Vec2 worldPoint) const;

  // Replaced, never changed, so that the same pointer means the same shape.
  const std::shared_ptr<const Shape>& LocalShape() const { return shape_; }
  Affine ShapeToWorld() const;
  bool Counts() const;

 protected:
  explicit Collider(Shape shape) { SetShape(std::move(shape)); }
  void SetShape(Shape shape) { shape_ = std::make_shared<Shape>(std::move(shape)); }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  std::shared_ptr<const Shape> shape_;
};

class BoxCollider : public Collider {
 public:
  static void Describe(Class<BoxCollider>& c);

  BoxCollider() : Collider(Shape::Box(kDefaultSize)) {}

  Vec2 Size() const { return size_; }
  void SetSize(Vec2 size) { SetShape(Shape::Box(size_ = size)); }

 private:
  static constexpr Vec2 kDefaultSize{1, 1};
  Vec2 size_ = kDefaultSize;
};

// An uneven scale makes it an ellipse.
class CircleCollider : public Collider {
 public:
  static void Describe(Class<CircleCollider>& c);

  CircleCollider() : Collider(Shape::Circle(kDefaultRadius)) {}

  float Radius() const { return radius_; }
  void SetRadius(float radius) { SetShape(Shape::Circle(radius_ = radius)); }

 private:
  static constexpr float kDefaultRadius = 0.5f;
  float radius_ = kDefaultRadius;
};

// Any number of corners, convex or not, in either direction.
class PolygonCollider : public Collider {
 public:
  static void Describe(Class<PolygonCollider>& c);

  PolygonCollider() : Collider({}) {}

  const Outline& Points() const { return points_; }
  void SetPoints(Outline points) { SetShape(Shape::Polygon(points_ = std::move(points))); }

 private:
  Outline points_;
};

}  // namespace starpath
