#pragma once

#include "engine/render/painter.h"
#include "engine/scene/component.h"

namespace starpath {

// A component that is seen. On its own it is drawn by sorting order, and within one order from far to
// near. Below a DrawGroup it is drawn in the order of the tree, parents first.
class Drawable : public Component {
 public:
  static void Describe(Class<Drawable>& c);

  Color color;
  int sortingOrder = 0;
  bool catchesPointer = false;  // Takes pointer events, and keeps them from what lies below.

  // The painter is set to the object's own space.
  virtual void Draw(Painter& painter) = 0;
  // Whether a point of that space is on it.
  virtual bool Contains(Vec2 local) const { return Object()->LocalRect().Contains(local); }
  // One that says so pushes a clip or mask in Draw; it is popped after the object's children.
  // Works only below a DrawGroup.
  virtual bool ClipsChildren() const { return false; }
};

// Has all that is on and below its object drawn as one thing, at one place in the sorting order.
// A group below another takes its own place.
class DrawGroup : public Component {
 public:
  static void Describe(Class<DrawGroup>& c);

  int sortingOrder = 0;

  // An overlay is drawn over what the cameras show, and its world is the screen, in pixels.
  virtual bool IsOverlay() const { return false; }
};

// A picture in the world, at 100 design pixels to the unit.
class SpriteRenderer : public Drawable {
 public:
  static void Describe(Class<SpriteRenderer>& c);

  PicturePtr sprite;

  void Draw(Painter& painter) override;
  bool Contains(Vec2 local) const override;
};

}  // namespace starpath
