// The transform and the rectangle of a SceneObject.

#include <glm/gtx/euler_angles.hpp>
#include <glm/matrix.hpp>

#include "engine/scene/scene_object.h"

namespace starpath {

void SceneObject::Moved() {
  // A marked object has only marked descendants, so the walk can stop here. UpdatePlace keeps this
  // true by bringing the parent up to date before clearing its own mark.
  if (std::exchange(moved_, true)) return;
  for (const auto& child : children_) child->Moved();
}

Rect SceneObject::AnchorSpan() const {
  if (!parent_) return {};
  return {parent_->LocalRect().At(anchors_.min), parent_->LocalRect().At(anchors_.max)};
}

void SceneObject::UpdatePlace() const {
  const Rect span = AnchorSpan();
  // A span 100 wide with a margin of 20 gives a width of 120; a pivot of 0.5 puts the edges at -60
  // and 60.
  rect_ = Rect::Around(span.Size() + marginSize_, pivot_);

  const Vec3 radians = glm::radians(angles_);
  Mat4 local = radians == Vec3(0) ? Mat4(1) : glm::eulerAngleYXZ(radians.y, radians.x, radians.z);
  // Scaling the columns applies the scale before the rotation, along the object's own axes.
  for (int axis = 0; axis < 3; ++axis) local[axis] *= scale_[axis];
  local[3] = {offset_ + Vec3(span.At(pivot_), 0), 1};
  worldMatrix_ = parent_ ? parent_->WorldMatrix() * local : local;
  moved_ = false;
}

const Mat4& SceneObject::WorldMatrix() const {
  if (moved_) UpdatePlace();
  return worldMatrix_;
}

const Rect& SceneObject::LocalRect() const {
  if (moved_) UpdatePlace();
  return rect_;
}

Vec3 SceneObject::ToLocal(Vec3 world) const {
  Mat4 matrix = WorldMatrix();
  // Objects are hidden by scaling them to nothing, and flat ones have no depth. Such axes count as unscaled.
  for (int axis = 0; axis < 3; ++axis) {
    if (matrix[axis] == glm::vec4(0)) matrix[axis][axis] = 1;
  }
  // A substituted axis can still line up with another column, leaving no inverse; then only the
  // translation is undone.
  if (glm::determinant(matrix) == 0) return world - Position();
  return glm::inverse(matrix) * glm::vec4(world, 1);
}

void SceneObject::SetPosition(Vec3 position) {
  SetLocalPosition(parent_ ? parent_->ToLocal(position) : position);
}

Vec3 SceneObject::LocalPosition() const {
  return offset_ + Vec3(AnchorSpan().At(pivot_), 0);
}

void SceneObject::SetLocalPosition(Vec3 position) {
  // The inverse of LocalPosition: if the pivot's place between the anchors is x = 50, a local x of
  // 70 is stored as 20.
  const Vec3 offset = position - Vec3(AnchorSpan().At(pivot_), 0);
  if (std::exchange(offset_, offset) != offset) Moved();
}

Vec3 SceneObject::Angles() const {
  // Angles are summed axis by axis, not taken from the matrix. SetAngles subtracts the same sum.
  return parent_ ? parent_->Angles() + angles_ : angles_;
}

void SceneObject::SetAngles(Vec3 degrees) {
  SetLocalAngles(parent_ ? degrees - parent_->Angles() : degrees);
}

void SceneObject::SetLocalAngles(Vec3 degrees) {
  if (std::exchange(angles_, degrees) != degrees) Moved();
}

Vec3 SceneObject::Scale() const {
  return parent_ ? parent_->Scale() * scale_ : scale_;
}

void SceneObject::SetLocalScale(Vec3 scale) {
  if (std::exchange(scale_, scale) != scale) Moved();
}

void SceneObject::SetSize(Vec2 size) {
  // Measured against the present span; with the anchors apart, the size still follows later
  // changes of the parent's rectangle.
  SetMarginSize(size - AnchorSpan().Size());
}

void SceneObject::SetMarginSize(Vec2 size) {
  if (std::exchange(marginSize_, size) != size) Moved();
}

void SceneObject::SetAnchors(Vec2 min, Vec2 max) {
  if (std::exchange(anchors_, {min, max}) != Rect{min, max}) Moved();
}

void SceneObject::SetPivot(Vec2 pivot) {
  if (std::exchange(pivot_, pivot) != pivot) Moved();
}

void SceneObject::SetAnchoredPosition(Vec2 position) {
  const Vec3 offset(position, offset_.z);
  if (std::exchange(offset_, offset) != offset) Moved();
}

void SceneObject::SetOffsets(Vec2 lowerLeft, Vec2 upperRight) {
  SetMarginSize(upperRight - lowerLeft);
  // With anchors 0 and 1 in a parent 200 wide, offsets 10 and -10 give margin -20 and, for a
  // central pivot, position 0: edges at -90 and 90.
  SetAnchoredPosition(Rect{lowerLeft, upperRight}.At(pivot_));
}

}  // namespace starpath
