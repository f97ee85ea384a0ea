#pragma once

#include "bake/baker.h"
#include "bake/pack/pack.h"

namespace starpath::bake {

// Checks the packs against the built-in assets, which must be mounted. If all are sound, writes level 1 to
// the streaming folder and the others as zips with their index, and removes what is stale. Returns how many
// had to be zipped. Throws BakeError.
int PublishPacks(const std::vector<Pack>& packs, const std::vector<Recipe>& builtIn,
                 const BakeOptions& options);

}  // namespace starpath::bake
