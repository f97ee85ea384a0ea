#include "engine/video/video_file.h"

#include <dlfcn.h>

#include "engine/base/folders.h"

namespace starpath {
namespace {

using Opener = void (*)(const fs::path*, std::unique_ptr<VideoFile>*);

// FFmpeg, and the many libraries that it brings, take longer to load than all the rest of the app; so the
// decoder is a library of its own beside the program, loaded by the first video, on the worker that
// prepares it. It stays loaded.
Opener LoadDecoder() {
  const fs::path library = Folders::Programs() / "libstarpath-ffmpeg.so";
  void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) throw std::runtime_error(std::string("the video decoder cannot be loaded: ") + dlerror());
  void* open = dlsym(handle, "StarpathOpenVideo");
  if (!open) throw std::runtime_error(std::string("the video decoder is not whole: ") + dlerror());
  return reinterpret_cast<Opener>(open);
}

}  // namespace

std::unique_ptr<VideoFile> VideoFile::Open(const fs::path& path) {
  if (!fs::is_regular_file(path)) throw std::runtime_error("there is no such file");
  static const Opener open = LoadDecoder();
  std::unique_ptr<VideoFile> file;
  open(&path, &file);
  return file;
}

}  // namespace starpath
