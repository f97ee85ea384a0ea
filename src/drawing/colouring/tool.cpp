#include "drawing/colouring/tool.h"

namespace starpath {

STARPATH_REGISTER(Tool);

void Tool::Describe(Class<Tool>& c) {
  c.Field("feature", &Tool::feature);
}

}  // namespace starpath
