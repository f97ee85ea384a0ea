/*
 * Finds the program's own folder and the one for saved data; SetData must run before Data means
 * anything.
 */
#include "engine/base/folders.h"

#include <cstdlib>

namespace starpath::Folders {
namespace {

fs::path data;

// Unset, empty and relative values all count as missing.
fs::path FromEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  return value && *value == '/' ? value : "";
}

}  // namespace

const fs::path& Programs() {
  static const fs::path programs = fs::read_symlink("/proc/self/exe").parent_path();
  return programs;
}

const fs::path& Data() {
  return data;
}

void SetData(const fs::path& folder) {
  // Comes first because canonical needs an existing folder. The absolute result outlasts a change
  // of working directory.
  CreateFolders(folder);
  data = fs::canonical(folder);
}

fs::path UserData(std::string_view name) {
  if (const fs::path home = FromEnvironment("XDG_DATA_HOME"); !home.empty()) return home / name;
  if (const fs::path home = FromEnvironment("HOME"); !home.empty()) return home / ".local/share" / name;
  throw std::runtime_error("Neither XDG_DATA_HOME nor HOME says where to save; give --data-dir");
}

}  // namespace starpath::Folders
