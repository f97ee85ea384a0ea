/*
 * Creates a uniquely named folder under the system's temporary path and deletes it on destruction,
 * where errors are ignored.
 */
#include "engine/base/temp_folder.h"

#include <cerrno>
#include <cstdlib>

namespace starpath {

TempFolder::TempFolder() {
  std::string name = fs::temp_directory_path() / "starpath-XXXXXX";
  if (!mkdtemp(name.data())) throw FileError("create", name, errno);
  path_ = name;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

}  // namespace starpath
