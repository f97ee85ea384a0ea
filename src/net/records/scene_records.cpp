/*
 * Registers the two marker components by which a scene numbers objects.
 */
#include "net/records/scene_records.h"

namespace starpath {

STARPATH_REGISTER(BridgeInfo);
STARPATH_REGISTER(DianChiInfo);

}  // namespace starpath
