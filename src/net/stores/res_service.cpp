/*
 * Compares pack versions, names and deletes downloaded zips, and copies a listed release into a
 * local pack.
 */
#include "net/stores/res_service.h"

#include "core/app/data_converter.h"
#include "engine/log/log.h"

namespace starpath::PackRules {
namespace {

float NumberOf(const std::string& version) {
  constexpr float kLowest = 0.1f;
  // Anything lower counts as 0.1, so "0" and "0.1" are equally old and neither replaces the other.
  return std::max(DataConverter::ToFloat(version, kLowest), kLowest);
}

}  // namespace

bool IsNewer(const std::string& version, const std::string& localVersion) {
  return NumberOf(version) > NumberOf(localVersion);
}

std::string ZipNameOf(const std::string& fileUrl) {
  // Without a slash, rfind gives npos, and adding 1 wraps to 0: the whole address is the name.
  const std::string name = fileUrl.substr(fileUrl.rfind('/') + 1);
  return name != "." && StaysInside(name) ? name : "";
}

void TakeRelease(ResInfo& pack, const ResInfo& listed) {
  pack.LevelFile = listed.LevelFile;
  pack.Version = listed.Version;
  pack.FileSize = listed.FileSize;
}

void DeleteZip(const std::string& path) {
  std::error_code failure;
  if (!fs::exists(path, failure)) return;
  fs::remove(path, failure);
  if (failure) Log::Error("Delete {} error:{}", path, failure.message());
}

}  // namespace starpath::PackRules
