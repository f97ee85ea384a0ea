#pragma once

#include <string>
#include <vector>

#include "engine/base/files.h"
#include "engine/base/json.h"

namespace starpath::bake {

// One asset that the content asks for through `bake.asset{kind = ..., path = ..., ...}`.
struct Recipe {
  std::string kind;
  std::string path;  // Of the file to make, with its extension.
  std::string at;    // The file and line of the description.
  Json details;      // All other keys of the table.

  std::string pack = {};    // Such as "Level2/Game"; empty for what is built in.
  bool loose = false;       // Lies beside the pack's bundles.
  std::string digest = {};  // Stands for the file's content, once the cache is filled.
};

// A fault in the content. Its message has one line per fault, each starting with file and line.
struct BakeError : std::runtime_error {
  using runtime_error::runtime_error;
};

// Runs every Lua description below the folder, and returns what they ask for. The level scripts are left
// out, and the shared library runs only where it is required.
std::vector<Recipe> RunDescriptions(const fs::path& content);

}  // namespace starpath::bake
