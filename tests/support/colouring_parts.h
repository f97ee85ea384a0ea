#pragma once

// What tests need of the parts of a colouring book's figure.
#include "engine/render/drawable.h"
#include "engine/scene/scene_object.h"

namespace starpath {

// The place of the part, in the world, that lies deepest inside it: the opaque texel farthest from any
// transparent one, so that a finger there fills this part and no other.
Vec2 DeepestPointOf(const ObjectRef& part);

}  // namespace starpath
