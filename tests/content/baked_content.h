#pragma once

#include <string>
#include <vector>

#include "engine/base/temp_folder.h"

namespace starpath {

// The content as the bake left it: what is built in, and the resources of every level's packs as the level
// popup unpacks them. Level 1's modules come with the app, in the streaming folder.
class BakedContent {
 public:
  struct Pack {
    int level;
    std::string type;  // As the pack index names it: "game", "learn", "ren", "ting", "pin" or "draw".
    fs::path resources;
    std::vector<fs::path> scenes;  // The files "Scenes/<Module>Scene_<n>.json".
  };

  // Unpacks the resources of every pack once for the process.
  static const BakedContent& Get();

  const std::vector<Pack>& Packs() const { return packs_; }
  const Pack* Find(int level, std::string_view type) const;
  // Whether a module of the level finds an asset of that name (with its extension): in the module's own
  // resources, which are looked in first, or built in. A level without that module finds nothing.
  bool Has(int level, std::string_view type, const std::string& name) const;
  static bool IsBuiltIn(const std::string& name);

 private:
  BakedContent();

  TempFolder folder_;
  std::vector<Pack> packs_;
};

// The levels as the server lists them, in the order of the map.
struct CourseLevel {
  int id;
  std::string text;  // "a", "7" or "cat".
  enum Kind { Letter, Digit, Word } kind;
};
std::vector<CourseLevel> CourseLevels();

}  // namespace starpath
