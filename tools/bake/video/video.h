#pragma once

#include "bake/recipe.h"

namespace starpath::bake {

// An MP4 file (H.264 in yuv420p and AAC, kFramesPerSecond) of the recipe's background, layers and
// sounds, as content/lib/video.lua describes them. The same recipe always gives the same bytes.
// Safe to call from several threads. Throws std::runtime_error.
Bytes MakeVideo(const Recipe& recipe);

// The video's timing file: JSON with "wordName", "audioPath" and the "pauseList" of its entries, whose
// times are texts of seconds with one decimal.
Bytes MakeVideoTiming(const Recipe& recipe);

}  // namespace starpath::bake
