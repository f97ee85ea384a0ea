#pragma once

#include "engine/base/files.h"

// A safely written file has a companion with the same content. The companion is written first, and then
// the file is replaced in one step, so at any moment the file is whole.
namespace starpath::SafeFile {

inline fs::path CompanionOf(const fs::path& file) {
  return file.string() + ".temp";
}

// Throws FileError; the file is then as it was.
void Write(const fs::path& file, std::string_view content);

// Gives the file's text to `parse`, which throws if it cannot use it. Then the companion is tried. If
// that fails too, the file is kept aside under another name and an error is logged. Returns whether
// `parse` succeeded; a missing or empty file is simply false.
bool Read(const fs::path& file, const std::function<void(const std::string&)>& parse);

}  // namespace starpath::SafeFile
