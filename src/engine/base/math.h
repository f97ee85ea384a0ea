#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace starpath {

// Everywhere x points right and y up, on the screen and in pictures too; z points into the screen.
// Angles are in degrees, counter-clockwise.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat4 = glm::mat4;

// Components from 0 to 1; alpha is not multiplied in.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  bool operator==(const Color&) const = default;
};

inline Color Mix(Color from, Color to, float t) {
  return {glm::mix(from.r, to.r, t), glm::mix(from.g, to.g, t), glm::mix(from.b, to.b, t),
          glm::mix(from.a, to.a, t)};
}

struct Rect {
  Vec2 min, max;

  // A rectangle whose pivot, given in fractions of its size, lies at the origin.
  static Rect Around(Vec2 size, Vec2 pivot = Vec2(0.5f)) { return {-size * pivot, size * (1.0f - pivot)}; }

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
  bool Empty() const { return !(min.x < max.x && min.y < max.y); }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  bool operator==(const Rect&) const = default;
};

// A transform of the plane: where the two axes and the origin end up.
struct Affine {
  Vec2 x{1, 0}, y{0, 1}, origin;

  // Scales, then turns, then moves.
  static Affine Of(Vec2 position, float angle = 0, Vec2 scale = Vec2(1)) {
    const Vec2 axis{glm::cos(glm::radians(angle)), glm::sin(glm::radians(angle))};
    return {axis * scale.x, Vec2(-axis.y, axis.x) * scale.y, position};
  }
  // What is seen of a 3D transform when looking along z.
  static Affine Flatten(const Mat4& m) { return {Vec2(m[0]), Vec2(m[1]), Vec2(m[3])}; }

  Vec2 Direction(Vec2 v) const { return x * v.x + y * v.y; }
  Vec2 operator()(Vec2 p) const { return Direction(p) + origin; }
  Affine operator*(const Affine& inner) const {
    return {Direction(inner.x), Direction(inner.y), (*this)(inner.origin)};
  }
  // Zero when the transform collapses the plane, and so has no inverse.
  float Determinant() const { return x.x * y.y - x.y * y.x; }
  Affine Inverse() const {
    Affine inverse{Vec2(y.y, -x.y) / Determinant(), Vec2(-y.x, x.x) / Determinant(), {}};
    inverse.origin = -inverse.Direction(origin);
    return inverse;
  }
  Rect Bounds(const Rect& rect) const {
    const Vec2 reach = (glm::abs(x * rect.Size().x) + glm::abs(y * rect.Size().y)) * 0.5f;
    return {(*this)(rect.Center()) - reach, (*this)(rect.Center()) + reach};
  }
  bool operator==(const Affine&) const = default;
};

}  // namespace starpath
