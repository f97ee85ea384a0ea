#pragma once

namespace starpath {

// Drops the waiting loads and returns to the map through a LoadMain, storing no progress.
void BackToMap(bool clearResources);

}  // namespace starpath
