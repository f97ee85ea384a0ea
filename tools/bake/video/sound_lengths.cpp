/*
 * Finds a sound's length in memory, then in a file, and renders the sound only as a last resort.
 * The lock guards just the map, never a rendering or file access, so threads do not wait for each
 * other's sounds.
 */
#include "bake/video/sound_lengths.h"

#include <optional>

#include "bake/sound/sound.h"
#include "engine/base/crypto.h"

namespace starpath::bake {

SoundLengths::SoundLengths(fs::path folder, std::string stamp)
    : folder_(std::move(folder)), stamp_(std::move(stamp)) {
  CreateFolders(folder_);
}

Pcm SoundLengths::Render(const Json& piece) {
  Pcm sound = RenderPiece(piece);
  Note(FileOf(piece), sound.size());
  return sound;
}

double SoundLengths::Seconds(const Json& piece) {
  const fs::path file = FileOf(piece);
  std::optional<size_t> samples;
  {
    const std::lock_guard lock(mutex_);
    if (const auto found = noted_.find(file); found != noted_.end()) samples = found->second;
  }
  if (!samples && fs::exists(file)) {
    try {
      samples = std::stoul(ReadFile(file));
    } catch (const std::exception&) {
      // A damaged note is made again.
    }
  }
  if (!samples) samples = Render(piece).size();
  return static_cast<double>(*samples) / kSampleRate;
}

fs::path SoundLengths::FileOf(const Json& piece) const {
  // A new stamp leads to new file names, so lengths noted under the old one are no longer found.
  return folder_ / Md5(stamp_ + piece.dump());
}

void SoundLengths::Note(const fs::path& file, size_t samples) {
  {
    // Two videos may say the same line at once; one of them writes it down.
    const std::lock_guard lock(mutex_);
    // The insertion fails when the length is already noted, and then the file is left to whoever
    // noted it first.
    if (!noted_.emplace(file, samples).second) return;
  }
  ReplaceFile(file, std::to_string(samples));
}

}  // namespace starpath::bake
