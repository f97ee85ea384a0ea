/*
 * Decides whether a point of the object's rectangle lies in the mask, by the opacity of the
 * shape's texel there.
 */
#include "engine/ui/mask.h"

namespace starpath {
namespace {

constexpr uint8_t kHalfOpaque = 128;

}  // namespace

STARPATH_REGISTER(Mask);

void Mask::Describe(Class<Mask>& c) {
  c.Extends<Drawable>().Field("shape", &Mask::shape);
}

bool Mask::Contains(Vec2 local) const {
  const Rect& rect = Object()->LocalRect();
  if (rect.Empty() || !rect.Contains(local)) return false;
  if (!shape || shape->Texels().texels.empty()) return true;
  const Vec2 size = shape->TexelSize();
  // A point on the far edge of a shape 64 texels wide would give texel 64; the limit makes it 63.
  const glm::ivec2 texel = glm::min((local - rect.min) / rect.Size() * size, size - 1.0f);
  return shape->Texels().At(texel.x, texel.y).a >= kHalfOpaque;
}

}  // namespace starpath
