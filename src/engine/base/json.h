#pragma once

#include <nlohmann/json.hpp>

namespace starpath {

// Keeps keys in the order in which they were written, which the stored files rely on.
using Json = nlohmann::ordered_json;

}  // namespace starpath
