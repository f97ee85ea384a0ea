#pragma once

namespace starpath {

// Drops the waiting loads and returns to the map through a LoadMain, storing no progress.
void BackToMap(bool clearResources);

// Queues a LoadMain that records the level's stars from EnglishHelper::Star and releases what the level
// loaded, unless such a load is already queued, and starts the queue.
void ReturnToMapWithStars();

}  // namespace starpath
