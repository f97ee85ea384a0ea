/*
 * Writes a bake's files and then deletes whatever was neither written nor kept. RemoveTheRest must
 * come after all calls of Write and Keep, as it goes by the paths they noted.
 */
#include "bake/output_folder.h"

#include <vector>

namespace starpath::bake {

OutputFolder::OutputFolder(fs::path folder) : folder_(std::move(folder)) {
  CreateFolders(folder_);
}

void OutputFolder::Write(const fs::path& name, const Bytes& content) {
  Keep(name);
  const fs::path file = folder_ / name;
  // Comparing sizes first spares reading a file that must differ.
  if (fs::exists(file) && fs::file_size(file) == content.size() && ReadFile(file) == content) return;
  CreateFolders(file.parent_path());
  WriteFile(file, content);
}

void OutputFolder::Keep(const fs::path& name) {
  const std::lock_guard lock(mutex_);
  // The folders above are wanted too: "a/b/c.png" also keeps "a/b" and "a", which would otherwise
  // be removed with all they hold.
  for (fs::path part = name; !part.empty(); part = part.parent_path()) wanted_.insert(folder_ / part);
}

void OutputFolder::RemoveTheRest() {
  // The paths are collected first so that nothing is deleted under the iterator. One that went
  // with its folder is no error to remove_all.
  std::vector<fs::path> stale;
  for (const auto& entry : fs::recursive_directory_iterator(folder_)) {
    if (!wanted_.contains(entry.path())) stale.push_back(entry.path());
  }
  for (const fs::path& path : stale) fs::remove_all(path);
}

}  // namespace starpath::bake
