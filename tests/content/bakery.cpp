/*
 * Sets up a content folder of its own, with copies of the real files that a test needs, and bakes
 * from it; output and cache stay beside it from one bake to the next.
 */
#include "content/bakery.h"

namespace starpath {

Bakery::Bakery() {
  Include("lib");
  Include("scripts");
}

void Bakery::Include(const std::string& file) {
  const fs::path copy = folder_ / "content" / file;
  CreateFolders(copy.parent_path());
  // No option to overwrite is given, so including a file that is already there throws.
  fs::copy(fs::path(STARPATH_CONTENT_DIR) / file, copy, fs::copy_options::recursive);
}

void Bakery::Add(const std::string& file, std::string_view text) {
  const fs::path path = folder_ / "content" / file;
  CreateFolders(path.parent_path());
  WriteFile(path, text);
}

bake::BakeReport Bakery::Bake(const std::string& description) {
  Add("sample.lua", description);
  return bake::Bake({.content = folder_ / "content",
                     .out = Out(),
                     .cache = folder_ / "cache",
                     .scriptKey = STARPATH_SCRIPT_KEY_FILE});
}

std::string Bakery::Fault(const std::string& description) {
  try {
    // Only a BakeError becomes a message; any other exception passes on and fails the test.
    Bake(description);
    return "";
  } catch (const bake::BakeError& error) {
    return error.what();
  }
}

fs::path Bakery::PackFile(int level, const std::string& type) const {
  // Reads the index that a bake wrote, so a bake must have succeeded first.
  for (const Json& entry : Json::parse(ReadFile(Out() / "packs/index.json"))) {
    if (entry["level"] == level && entry["type"] == type)
      return Out() / "packs" / entry["file"].get<std::string>();
  }
  throw std::runtime_error("There is no such pack");
}

}  // namespace starpath
