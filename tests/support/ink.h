#pragma once

#include "engine/base/math.h"
#include "engine/render/bitmap.h"

namespace starpath {

// The bounds of what is bright on a dark screen. Like `within`, they are in pixels from its middle.
Rect InkBounds(const Bitmap& screen, const Rect& within = Rect::Around(Vec2(1e6f)));

}  // namespace starpath
