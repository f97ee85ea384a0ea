#pragma once

#include "bake/recipe.h"
#include "engine/assets/zip.h"

namespace starpath::bake {

// All that the descriptions have put into one module of one level.
struct Pack {
  // Takes the pack's recipes, among them its own, of the kind "pack".
  explicit Pack(std::vector<Recipe> recipes);

  const std::string& Name() const { return heading.pack; }  // Such as "Level2/Game".
  int Level() const { return heading.details.at("level"); }
  std::string ServerType() const { return heading.details.at("type"); }

  // The scripts as one text.
  std::string Source() const;
  // What the module's folder holds, with the bundles zipped and the source signed. Folders come before
  // their files.
  std::vector<ZipEntry> Layout(const fs::path& cache, std::string_view scriptKey) const;

  Recipe heading;
  std::vector<Recipe> files;
  std::vector<Recipe> scripts;  // In the order in which they run.
};

// Changes whenever one of the files would, or their order.
std::string DigestOf(const std::vector<Recipe>& recipes);

}  // namespace starpath::bake
