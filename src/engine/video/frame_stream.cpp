/*
 * Runs a decoding thread that fills a short queue, which Take empties up to the moment asked for.
 * Both sides share the queue and two flags under one mutex. One condition variable wakes either
 * side: the decoder when there is room or it must stop, and Take when a picture has come or the
 * stream is over.
 */
#include "engine/video/frame_stream.h"

#include <pthread.h>

#include "engine/log/log.h"

namespace starpath {
namespace {

// Each is a whole picture of texels: at 1664x768, five mebibytes.
constexpr size_t kPicturesAhead = 2;

}  // namespace

// The thread is the last member, so what Decode uses is built before it starts.
FrameStream::FrameStream(std::unique_ptr<VideoFile> file, std::string name)
    : file_(std::move(file)), name_(std::move(name)), thread_(&FrameStream::Decode, this) {}

FrameStream::~FrameStream() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  if (thread_.joinable()) thread_.join();
}

std::optional<Bitmap> FrameStream::Take(double seconds) {
  std::optional<Bitmap> latest;
  std::unique_lock lock(mutex_);
  for (;;) {
    // With pictures at 0.00, 0.04 and 0.08, asking for 0.05 drops the first and returns the
    // second. The third stays, and its presence proves that no later picture is due.
    while (!ahead_.empty() && ahead_.front().seconds <= seconds) {
      latest = std::move(ahead_.front().texels);
      ahead_.pop_front();
      changed_.notify_all();
    }
    if (!ahead_.empty() || over_) return latest;
    changed_.wait(lock);
  }
}

void FrameStream::Decode() {
  pthread_setname_np(pthread_self(), kThreadName);
  for (;;) {
    {
      std::unique_lock lock(mutex_);
      changed_.wait(lock, [this] { return stopping_ || ahead_.size() < kPicturesAhead; });
      if (stopping_) return;
    }
    std::optional<VideoPicture> next;
    try {
      // Decoded outside the lock, so that Take can use the queue meanwhile.
      next = file_->NextPicture();
    } catch (const std::exception& error) {
      // The last good picture stays until the video's time is up.
      Log::Warning("The video '{}' breaks off: {}", name_, error.what());
    }
    {
      const std::lock_guard lock(mutex_);
      if (next) {
        ahead_.push_back(std::move(*next));
      } else {
        over_ = true;
      }
    }
    changed_.notify_all();
    if (!next) return;
  }
}

}  // namespace starpath
