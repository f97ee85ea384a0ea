#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace starpath {

namespace fs = std::filesystem;

// The content of a file, text or not.
using Bytes = std::string;

// A failed file operation. Its message contains "Disk full" when that is the reason.
class FileError : public std::runtime_error {
 public:
  FileError(std::string_view action, const fs::path& path, std::error_code reason);
  FileError(std::string_view action, const fs::path& path, int errorNumber);
};

// A file open for writing. Every failure is a FileError.
class OutputFile {
 public:
  enum class Mode { Truncate, Append };
  enum class Access { Shared, OwnerOnly };

  explicit OutputFile(fs::path path, Mode mode = Mode::Truncate, Access access = Access::Shared);
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;
  ~OutputFile();

  void Write(std::string_view data);
  // Returns once what was written would survive a power cut.
  void Sync();
  // Some failures only show here, so a writer that cares closes before the destructor does.
  void Close();

 private:
  fs::path path_;
  int descriptor_;
};

// Whether a name from outside, put after a folder, names something below that folder.
bool StaysInside(std::string_view name);

// All of these throw FileError.

Bytes ReadFile(const fs::path& path);
void ReadFileInBlocks(const fs::path& path, const std::function<void(std::string_view)>& take);
void WriteFile(const fs::path& path, std::string_view content);
// Whenever the process dies or the power fails, the file holds all of the old content or all of the new.
void ReplaceFile(const fs::path& path, std::string_view content,
                 OutputFile::Access access = OutputFile::Access::Shared);
void CreateFolders(const fs::path& path);
// Returns once the names in the folder, of what was made, renamed or removed there, would survive a power
// cut. What the files hold is synced file by file.
void SyncFolder(const fs::path& path);

}  // namespace starpath
