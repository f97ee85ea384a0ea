/*
 * Wraps the engine's file, zip and MD5 calls and decides how failures reach the caller.
 * WriteToFile reports through a stored flag, LoadFile and GetMD5Hash through an empty string, and
 * Upzip lets exceptions out. CheckZipMd5 relies on GetMD5Hash and so gives false for an unreadable
 * file.
 */
#include "core/files/file_util.h"

#include "core/app/user_default_key.h"
#include "core/files/path_helper.h"
#include "core/host/host_activity.h"
#include "engine/assets/zip.h"
#include "engine/base/crypto.h"
#include "engine/log/log.h"
#include "engine/settings/safe_file.h"
#include "engine/settings/stored_settings.h"

namespace starpath::FileUtil {

void WriteToFile(const std::string& content, const std::string& savePath, bool isSafe) {
  // Cleared first, so that afterwards the flag tells of this write alone.
  StoredSettings::SetInt(UserDefaultKey::UpdateResListFail, 0);
  const std::string text = content + "\n";
  bool written = false;
  try {
    WriteFile(isSafe ? SafeFile::CompanionOf(savePath) : fs::path(savePath), text);
    written = true;
    if (isSafe) ReplaceFile(savePath, text);
  } catch (const FileError& error) {
    // `written` tells the steps apart: it is still false if the first write failed, and true if
    // the replacement did.
    written ? Log::Exception(error) : Log::Info("WriteToFile Exception ex={}", error.what());
    AndroidDebug::AndroidLog(fmt::format("write resList fail{}", error.what()));
    StoredSettings::SetInt(UserDefaultKey::UpdateResListFail, 1);
  }
}

std::string LoadFile(const std::string& filePath) {
  try {
    return ReadFile(PathHelper::RemoveFileProtocol(filePath));
  } catch (const FileError&) {
    return "";
  }
}

void Upzip(const std::string& zipPath, const std::string& extractPath) {
  ZipReader(zipPath).ExtractTo(extractPath);
}

bool IsDirectory(std::string_view path) {
  return path.ends_with('/');
}

std::string GetMD5Hash(const std::string& fileName) {
  try {
    return Md5OfFile(fileName);
  } catch (const FileError& error) {
    Log::Error("GetMD5HashFromFile() fail,error:{}", error.what());
    return "";
  }
}

bool CheckZipMd5(const std::string& filePath) {
  // Without a slash, npos + 1 wraps to 0 and keeps the whole name. "packs/ab12.zip" gives
  // "ab12.zip", and then "ab12".
  const std::string fileName = filePath.substr(filePath.rfind('/') + 1);
  const std::string expected = fileName.substr(0, fileName.rfind('.'));
  const std::string actual = GetMD5Hash(filePath);
  // An unreadable file hashes to an empty string, which would otherwise match a file named just
  // ".zip".
  if (!actual.empty() && actual == expected) return true;
  Log::Info("效验失败，fileName={},fileMd5={},fileCode = {}", fileName, expected, actual);
  return false;
}

std::optional<std::string> CheckDiskFullException(const std::exception& error) {
  if (std::string_view(error.what()).find("Disk full") == std::string_view::npos) return {};
  return "手机存储空间不足，请先释放存储空间！";
}

}  // namespace starpath::FileUtil
