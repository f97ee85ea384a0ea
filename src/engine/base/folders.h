#pragma once

#include "engine/base/files.h"

// Where the program's files are.
namespace starpath::Folders {

// Where the running program and its siblings are.
const fs::path& Programs();
// What the baker wrote: "share" beside that.
inline fs::path Share() {
  return Programs().parent_path() / "share";
}
inline fs::path Resources() {
  return Share() / "resources";
}
// Built-in files that are read by their paths rather than as assets.
inline fs::path Streaming() {
  return Share() / "streaming";
}

// What is saved. The Engine sets it.
const fs::path& Data();
void SetData(const fs::path& folder);
// `name` below $XDG_DATA_HOME, or below where that defaults to.
fs::path UserData(std::string_view name);

}  // namespace starpath::Folders
