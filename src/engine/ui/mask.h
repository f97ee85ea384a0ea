#pragma once

#include "engine/render/drawable.h"

namespace starpath {

// Confines its object's children, for the eye and for the pointer. It shows nothing itself.
class Mask : public Drawable {
 public:
  static void Describe(Class<Mask>& c);

  // Stretched over the rectangle, it lets through where it is more than half opaque. Without it the whole
  // rectangle does, which is cheaper; that one must not be turned.
  PicturePtr shape;

  void Draw(Painter& painter) override { painter.PushMask(shape, Object()->LocalRect()); }
  bool Contains(Vec2 local) const override;
  bool ClipsChildren() const override { return true; }
};

}  // namespace starpath
