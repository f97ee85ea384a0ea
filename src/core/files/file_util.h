#pragma once

#include <exception>
#include <optional>
#include <string>

// The file operations that the stores and the packs share. All but WriteToFile may run on any thread.
namespace starpath::FileUtil {

// Writes the text and a line break. A safe write goes to the ".temp" companion first, and then replaces
// the file in one step. Never throws: a failure is logged and sets UserDefaultKey::UpdateResListFail.
void WriteToFile(const std::string& content, const std::string& savePath, bool isSafe = true);
// Empty when the file cannot be read.
std::string LoadFile(const std::string& filePath);

// Throws on any failure, and for an entry that would lie outside `extractPath`.
void Upzip(const std::string& zipPath, const std::string& extractPath);
bool IsDirectory(std::string_view path);

// Empty, with an error in the log, when the file cannot be read.
std::string GetMD5Hash(const std::string& fileName);
// Whether the file is named after its MD5, as every pack is.
bool CheckZipMd5(const std::string& filePath);

// The text for the user, if a full disk is what caused the error.
std::optional<std::string> CheckDiskFullException(const std::exception& error);

}  // namespace starpath::FileUtil
