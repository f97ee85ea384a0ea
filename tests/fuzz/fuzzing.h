#pragma once

// What the fuzzing programs share. Each is a libFuzzer program of its own; see ./check fuzz.

#include <cstddef>
#include <cstdint>
#include <string>

#include <fmt/core.h>

#include "engine/base/temp_folder.h"

namespace starpath::fuzzing {

inline std::string Text(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// A folder for the whole run, emptied by whoever uses it.
inline const TempFolder& Scratch() {
  static const TempFolder folder;
  return folder;
}

}  // namespace starpath::fuzzing
