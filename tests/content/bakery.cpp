#include "content/bakery.h"

namespace starpath {

Bakery::Bakery() {
  CreateFolders(folder_ / "content");
  fs::copy(fs::path(STARPATH_CONTENT_DIR) / "lib", folder_ / "content/lib", fs::copy_options::recursive);
}

void Bakery::Include(const std::string& file) {
  const fs::path copy = folder_ / "content" / file;
  CreateFolders(copy.parent_path());
  fs::copy(fs::path(STARPATH_CONTENT_DIR) / file, copy);
}

bake::BakeReport Bakery::Bake(const std::string& description) {
  WriteFile(folder_ / "content/sample.lua", description);
  return bake::Bake({.content = folder_ / "content", .out = folder_ / "out", .cache = folder_ / "cache"});
}

std::string Bakery::Fault(const std::string& description) {
  try {
    Bake(description);
    return "";
  } catch (const bake::BakeError& error) {
    return error.what();
  }
}

}  // namespace starpath
