#pragma once

#include <memory>
#include <optional>

#include "engine/audio/sound_file.h"
#include "engine/base/files.h"
#include "engine/render/bitmap.h"

namespace starpath {

// One picture of a video, and the moment from which it shows.
struct VideoPicture {
  double seconds = 0;
  Bitmap texels;
};

// A video file, read from its beginning to its end. Its pictures come in the order in which they show.
// One thread at a time may use it, and any thread may be that one.
class VideoFile {
 public:
  struct Facts {
    int width = 0;
    int height = 0;
    double length = 0;  // In seconds.
    int audioTracks = 0;
  };

  // Throws std::runtime_error for a file that is missing, or that holds no picture that can be decoded.
  static std::unique_ptr<VideoFile> Open(const fs::path& path);
  virtual ~VideoFile() = default;

  virtual const Facts& Describe() const = 0;
  // The whole of one audio track, mixed down to the engine's rate and counted from the video's start.
  // Empty when the file has no such track. Throws std::runtime_error when it is damaged.
  virtual Samples DecodeAudio(int track) = 0;
  // None once the pictures are over. Throws std::runtime_error when the rest cannot be decoded.
  virtual std::optional<VideoPicture> NextPicture() = 0;
};

}  // namespace starpath
