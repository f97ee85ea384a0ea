#pragma once

#include <mutex>
#include <set>

#include "engine/base/files.h"

namespace starpath::bake {

// A folder that is to hold just what this bake puts or keeps in it. Any thread may use it.
class OutputFolder {
 public:
  explicit OutputFolder(fs::path folder);

  const fs::path& Path() const { return folder_; }

  // Leaves the file alone if it already has that content.
  void Write(const fs::path& name, const Bytes& content);
  void Keep(const fs::path& name);
  void RemoveTheRest();

 private:
  fs::path folder_;
  std::mutex mutex_;
  std::set<fs::path> wanted_;
};

}  // namespace starpath::bake
