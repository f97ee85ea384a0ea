#pragma once

#include "engine/assets/assets.h"
#include "engine/routine/routine.h"

// Sounds and pictures from the network, kept in files that never expire.
namespace starpath::MediaCache {

using Media = std::shared_ptr<Asset>;

// Both run on a worker.
struct Format {
  // Gives null, or throws, for bytes of another format.
  Media (*decode)(const Bytes& encoded);
  // What the cache keeps of a download that has been decoded.
  Bytes (*toKeep)(Bytes downloaded);
};

// A 32-bit hash of the address as a signed number, and the extension.
std::string FileName(const std::string& url, std::string_view extension);

// Delivers what `file` holds. When that is missing or damaged it downloads `url`, and keeps that in the
// file if it decodes. A failure is silent and delivers nothing.
Routine Fetch(std::string url, fs::path file, Format format, std::function<void(const Media&)> deliver);

}  // namespace starpath::MediaCache
