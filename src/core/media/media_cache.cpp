/*
 * Fetches media through a file cache. Fetch tries the file with ReadKept, and only if that gives
 * null does it download and call DecodeAndKeep. Reading, decoding and writing happen on workers,
 * between which the routine passes the result in a shared pointer.
 */
#include "core/media/media_cache.h"

#include <mutex>

#include "engine/base/crypto.h"
#include "engine/http/http.h"
#include "engine/log/log.h"
#include "engine/routine/waits.h"

namespace starpath::MediaCache {
namespace {

constexpr float kTimeout = 60;
constexpr size_t kHashDigits = 8;

Media ReadKept(const fs::path& file, Format format) try {
  return format.decode(ReadFile(file));
} catch (const std::runtime_error&) {
  // A damaged file counts as a missing one, so Fetch downloads it again.
  return nullptr;
}

Media DecodeAndKeep(const Bytes& downloaded, const fs::path& file, Format format) {
  // Two downloads of one address would share a temporary file.
  static std::mutex writing;
  Media media;
  try {
    // Decoded before anything is written, so if keeping the file fails, the media is still
    // returned and delivered.
    media = format.decode(downloaded);
    if (!media) return nullptr;
    const Bytes kept = format.toKeep(downloaded);
    const std::lock_guard lock(writing);
    CreateFolders(file.parent_path());
    ReplaceFile(file, kept);
  } catch (const std::runtime_error& error) {
    Log::Info("Exception={}", error.what());
  }
  return media;
}

}  // namespace

std::string FileName(const std::string& url, std::string_view extension) {
  // Eight hex digits fill 32 bits, and the cast makes the upper half negative: "ffffffff" becomes
  // -1, and the name "-1.png".
  const auto hash = static_cast<int32_t>(std::stoul(Md5(url).substr(0, kHashDigits), nullptr, 16));
  return fmt::format("{}{}", hash, extension);
}

Routine Fetch(std::string url, fs::path file, Format format, std::function<void(const Media&)> deliver) {
  const auto media = std::make_shared<Media>();
  co_await OnWorker([=] { *media = ReadKept(file, format); });
  if (!*media) {
    const HttpTransfer transfer({.url = url, .timeout = kTimeout});
    co_await transfer;
    if (!transfer.Response().Succeeded()) co_return;
    co_await OnWorker([=, body = transfer.Response().body] { *media = DecodeAndKeep(body, file, format); });
  }
  if (*media) deliver(*media);
}

}  // namespace starpath::MediaCache
