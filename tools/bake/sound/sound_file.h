#pragma once

#include "bake/sound/pcm.h"
#include "engine/base/files.h"

namespace starpath::bake {

// Reads a file that has one channel at kSampleRate, and throws for any other.
Pcm ReadSound(const fs::path& file);

// The content of an ".ogg" or ".mp3" file. The same sound always gives the same bytes.
Bytes EncodeSound(const Pcm& sound, const std::string& extension);

}  // namespace starpath::bake
