/*
 * Builds folder paths as strings to which callers append names directly, and converts between
 * local paths and file addresses.
 */
#include "core/files/path_helper.h"

#include "engine/base/folders.h"
#include "engine/log/log.h"

namespace starpath::PathHelper {

std::string GetSaveDirectory() {
  // Joining with an empty name adds the trailing slash.
  return Folders::Data() / "";
}

std::string GetConfigPath() {
  return GetSaveDirectory() + ConfigDirectory + "/";
}

std::string GetStreamingDirectory() {
  return Folders::Streaming() / "";
}

void InitPath() {
  Log::Guard([] { CreateFolders(GetConfigPath()); });
}

std::string AddFileProtocol(const std::string& path) {
  return path.starts_with(Folders::Streaming().string()) ? path : GlobalConst::FileProtocolAndroid + path;
}

std::string RemoveFileProtocol(std::string address) {
  constexpr std::string_view kProtocol = GlobalConst::FileProtocolAndroid;
  if (address.starts_with(kProtocol)) address.erase(0, kProtocol.size());
  return address;
}

}  // namespace starpath::PathHelper
