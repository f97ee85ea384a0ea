#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "engine/base/files.h"

struct zip;

namespace starpath {

// An open zip file, with UTF-8 names. Any thread may use it. Failures are runtime errors.
class ZipReader {
 public:
  explicit ZipReader(const fs::path& file);

  bool Has(const std::string& name) const;
  Bytes Read(const std::string& name) const;

  // Writes every entry below the folder, replacing files that are there. An entry becomes a folder or a
  // plain file, whatever it claims to be. If any name would lead out of the folder, nothing is written.
  // Returns once all that was written would survive a power cut, so that the folder may then take the place
  // of another.
  void ExtractTo(const fs::path& folder) const;

 private:
  void ReadInBlocks(uint64_t index, const std::function<void(std::string_view)>& take) const;

  std::unique_ptr<zip, void (*)(zip*)> archive_;
  mutable std::mutex mutex_;
};

struct ZipEntry {
  std::string name;  // Ends in "/" for a folder.
  Bytes content = {};
  bool compress = true;
};

// The same entries always give the same bytes.
Bytes Zipped(const std::vector<ZipEntry>& entries);
void WriteZip(const fs::path& file, const std::vector<ZipEntry>& entries);

}  // namespace starpath
