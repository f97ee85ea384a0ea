#pragma once

#include "bake/recipe.h"
#include "bake/video/sound_lengths.h"

namespace starpath::bake {

// An MP4 file (H.264 in yuv420p and AAC, kFramesPerSecond) of the recipe's background, layers and
// sounds, as content/lib/video.lua describes them. The same recipe always gives the same bytes.
// Notes the lengths of its sounds. Safe to call from several threads. Throws std::runtime_error.
Bytes MakeVideo(const Recipe& recipe, SoundLengths& lengths);

// The video's timing file: JSON with "wordName", "audioPath" and the "pauseList" of its entries, whose
// times are texts of seconds with one decimal. Made after its video, it knows the lengths of the sounds.
Bytes MakeVideoTiming(const Recipe& recipe, SoundLengths& lengths);

}  // namespace starpath::bake
