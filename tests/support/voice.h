#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/files.h"

namespace starpath::Voice {

// Each text, said by Festival's diphone voice of a man (a voice that the course never speaks in) at the
// scorer's rate, into its own file of raw 16-bit samples in the folder, in one run of Festival. Returns the
// files, in the order of the texts.
std::vector<fs::path> Say(const std::vector<std::string>& texts, const fs::path& folder);

std::vector<int16_t> ReadRaw(const fs::path& file);
void WriteRaw(const fs::path& file, const std::vector<int16_t>& sound);

// Throws std::runtime_error with its output when the program fails.
void RunOrThrow(const std::vector<std::string>& command);

}  // namespace starpath::Voice
