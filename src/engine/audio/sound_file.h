#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/base/files.h"

namespace starpath {

// All sound is mixed in mono at this rate.
inline constexpr int kMixRate = 44100;
using Samples = std::vector<int16_t>;

// Reads Ogg, MP3 and WAV from memory, telling them apart by their content, and writes MP3. All functions may
// run on any thread, and throw std::runtime_error for anything else or for a damaged file.
namespace SoundFile {

// In seconds. Nothing is decoded.
float Measure(std::string_view encoded);
Samples Decode(std::string_view encoded);

// Mono sound at `rate` samples a second, as an MP3 file.
Bytes EncodeMp3(std::span<const int16_t> sound, int rate);

}  // namespace SoundFile
}  // namespace starpath
