#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace starpath {

// All sound is mixed in mono at this rate.
inline constexpr int kMixRate = 44100;
using Samples = std::vector<int16_t>;

// Reads Ogg, MP3 and WAV from memory, telling them apart by their content. Both functions may run on any
// thread, and throw std::runtime_error for anything else or for a damaged file.
namespace SoundFile {

// In seconds. Nothing is decoded.
float Measure(std::string_view encoded);
Samples Decode(std::string_view encoded);

}  // namespace SoundFile
}  // namespace starpath
