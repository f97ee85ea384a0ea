/*
 * Wraps the system's file calls so that failures become FileErrors naming the action and the path.
 * Descriptor owns a file opened for reading or syncing, OutputFile one opened for writing.
 * ReplaceFile builds on these: it fills a neighbouring file, syncs it, renames it over the old one
 * and syncs the folder, in that order.
 */
#include "engine/base/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>
#include <vector>

namespace starpath {
namespace {

constexpr size_t kBlockSize = 256 * 1024;

std::string Explain(std::error_code reason) {
  // A used-up quota counts as a full disk too.
  const bool full = reason.value() == ENOSPC || reason.value() == EDQUOT;
  return full ? "Disk full" : reason.message();
}

class Descriptor {
 public:
  Descriptor(const fs::path& path, int flags) : value_(open(path.c_str(), flags | O_CLOEXEC)) {
    if (value_ < 0) throw FileError("open", path, errno);
  }
  Descriptor(const Descriptor&) = delete;
  ~Descriptor() { close(value_); }
  int Get() const { return value_; }

 private:
  int value_;
};

}  // namespace

FileError::FileError(std::string_view action, const fs::path& path, std::error_code reason)
    : runtime_error(fmt::format("Cannot {} {}: {}", action, path.string(), Explain(reason))) {}

FileError::FileError(std::string_view action, const fs::path& path, int errorNumber)
    : FileError(action, path, std::error_code(errorNumber, std::generic_category())) {}

OutputFile::OutputFile(fs::path path, Mode mode, Access access) : path_(std::move(path)) {
  const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (mode == Mode::Append ? O_APPEND : O_TRUNC);
  // The access counts only when this creates the file, and the process's umask may narrow it.
  descriptor_ = open(path_.c_str(), flags, access == Access::OwnerOnly ? 0600 : 0666);
  if (descriptor_ < 0) throw FileError("create", path_, errno);
}

OutputFile::~OutputFile() {
  if (descriptor_ >= 0) close(descriptor_);
}

// One write may take only part of the data: if 4 of 10 bytes go out, the loop continues with the
// other 6. An interrupted call is repeated.
void OutputFile::Write(std::string_view data) {
  while (!data.empty()) {
    const ssize_t written = write(descriptor_, data.data(), data.size());
    if (written < 0 && errno != EINTR) throw FileError("write", path_, errno);
    if (written > 0) data.remove_prefix(written);
  }
}

void OutputFile::Sync() {
  if (fsync(descriptor_) != 0) throw FileError("write", path_, errno);
}

void OutputFile::Close() {
  // The descriptor is given up before the result is known, so the destructor cannot close the same
  // number again after a failure.
  if (close(std::exchange(descriptor_, -1)) != 0) throw FileError("write", path_, errno);
}

bool StaysInside(std::string_view name) {
  const fs::path path(name);
  // Compares whole path components, so "a..b" passes while "a/../b" is refused. A zero byte would
  // cut the name short in system calls.
  return path.is_relative() && name.find('\0') == name.npos && std::ranges::count(path, "..") == 0;
}

// `take` sees a block only during its call, since the next read overwrites it. An empty file gives
// no call.
void ReadFileInBlocks(const fs::path& path, const std::function<void(std::string_view)>& take) {
  const Descriptor file(path, O_RDONLY);
  std::vector<char> block(kBlockSize);
  while (const ssize_t count = read(file.Get(), block.data(), block.size())) {
    if (count < 0 && errno != EINTR) throw FileError("read", path, errno);
    if (count > 0) take({block.data(), static_cast<size_t>(count)});
  }
}

// Into room of the file's size, read straight into it: a picture is often megabytes.
Bytes ReadFile(const fs::path& path) {
  const Descriptor file(path, O_RDONLY);
  struct stat facts {};
  if (fstat(file.Get(), &facts) != 0) throw FileError("read", path, errno);
  // A byte more than the file, so that the read that finds its end needs no more room; one that has grown
  // since is read to its end all the same.
  Bytes content(static_cast<size_t>(std::max<off_t>(facts.st_size, 0)) + 1, '\0');
  size_t filled = 0;
  for (;;) {
    // For 5000 bytes the room is 5001: one read may fill 5000, and the next finds the end in the
    // spare byte. Files that report size 0 but have content grow from here.
    if (filled == content.size()) content.resize(content.size() + kBlockSize);
    const ssize_t count = read(file.Get(), content.data() + filled, content.size() - filled);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) throw FileError("read", path, errno);
    if (count == 0) break;
    filled += static_cast<size_t>(count);
  }
  content.resize(filled);
  return content;
}

void WriteFile(const fs::path& path, std::string_view content) {
  OutputFile file(path);
  file.Write(content);
  file.Close();
}

void ReplaceFile(const fs::path& path, std::string_view content, OutputFile::Access access) {
  // In the same folder, and so on the same file system, which rename needs to swap the files in
  // one step.
  const fs::path fresh = path.string() + ".new";
  try {
    OutputFile file(fresh, OutputFile::Mode::Truncate, access);
    file.Write(content);
    // Must come before the rename, or a power cut could leave the new name on incomplete content.
    file.Sync();
    file.Close();
    if (rename(fresh.c_str(), path.c_str()) != 0) throw FileError("replace", path, errno);
  } catch (const FileError&) {
    unlink(fresh.c_str());
    throw;
  }
  // The new name is durable only once its folder is.
  SyncFolder(fs::absolute(path).parent_path());
}

void CreateFolders(const fs::path& path) {
  std::error_code failure;
  fs::create_directories(path, failure);
  if (failure) throw FileError("create", path, failure);
}

void SyncFolder(const fs::path& path) {
  const Descriptor folder(path, O_RDONLY | O_DIRECTORY);
  // Some file systems cannot sync a folder, and need not.
  if (fsync(folder.Get()) != 0 && errno != EINVAL) throw FileError("sync", path, errno);
}

}  // namespace starpath
