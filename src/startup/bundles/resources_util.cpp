/*
 * Takes the kind of asset by name in the registered Load operation and passes it on to the typed
 * ResourcesUtil::Load.
 */
#include "startup/bundles/resources_util.h"

#include "engine/animator/animator_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/template.h"
#include "engine/skeleton/skeleton.h"
#include "engine/ui/text/font.h"

namespace starpath {
namespace {

// Tries one type, then recurses on the rest: the sixth of six is reached after five mismatches,
// and a name that fits none throws ValueError.
template <class Kind, class... Others>
Value LoadOneOf(const std::string& path, const std::string& kind) {
  if (kind == Class<Kind>::Info().name) return ToValue(ResourcesUtil::Load<Kind>(path));
  if constexpr (sizeof...(Others) > 0) return LoadOneOf<Others...>(path, kind);
  throw ValueError("'" + kind + "' is no kind of asset");
}

}  // namespace

STARPATH_REGISTER(ResourcesUtil);

void ResourcesUtil::Describe(Class<ResourcesUtil>& c) {
  c.Operation("Load", &LoadOneOf<Picture, AudioClip, Template, Skeleton, AnimatorController, Font>);
}

}  // namespace starpath
