#pragma once

#include "engine/physics/contact_book.h"

namespace starpath {

// Moves the rigid bodies by one step, and returns what touches after it. For this folder's own use.
const std::vector<TouchingPair>& Simulate();

}  // namespace starpath
