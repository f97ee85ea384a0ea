#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/video/video_file.h"

namespace starpath {

// Decodes a video's pictures on a thread of its own, a few ahead of the one that shows. Destroying it
// stops and joins that thread. Main thread only.
class FrameStream {
 public:
  // What the system calls the decoding thread.
  static constexpr const char* kThreadName = "video decoder";

  // Goes on from where the file is. The name is for the log.
  FrameStream(std::unique_ptr<VideoFile> file, std::string name);
  FrameStream(const FrameStream&) = delete;
  ~FrameStream();

  // The picture that shows at that moment, unless it was taken before: none then. Waits for the decoder
  // when it has not got that far, so that the picture follows the game's clock however fast it runs.
  std::optional<Bitmap> Take(double seconds);

 private:
  void Decode();

  std::unique_ptr<VideoFile> file_;
  std::string name_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<VideoPicture> ahead_;
  bool over_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace starpath
