#pragma once

#include "bake/pack/pack.h"

namespace starpath::bake {

// Loads the pack's scripts and reads its documents, as the app would with this pack on top of the assets
// that are mounted. Throws BakeError. Main thread only.
void CheckPack(const Pack& pack, const fs::path& cache);

}  // namespace starpath::bake
