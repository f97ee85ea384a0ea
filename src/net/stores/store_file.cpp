/*
 * Writes a store file, folder first, and deletes it with its companion.
 */
#include "net/stores/store_file.h"

#include "core/files/file_util.h"
#include "engine/log/log.h"

namespace starpath::StoreFile {

void Write(const std::string& path, const std::string& text) {
  std::error_code reportedByTheWrite;
  // With an error code this does not throw; the write still runs.
  fs::create_directories(fs::path(path).parent_path(), reportedByTheWrite);
  FileUtil::WriteToFile(text, path);
}

void Delete(const std::string& path) {
  Log::Guard([&] {
    fs::remove(path);
    fs::remove(SafeFile::CompanionOf(path));
  });
}

}  // namespace starpath::StoreFile
