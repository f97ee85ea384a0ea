#pragma once

#include <string>

#include "bake/baker.h"
#include "engine/base/temp_folder.h"

namespace starpath {

// Bakes one description, "content/sample.lua", beside the real shared library and level scripts. A bake
// leaves only its own resources mounted, so a test that has a Stage bakes before it makes that.
class Bakery {
 public:
  Bakery();

  // Adds a file of the real content, such as "art/kit.lua".
  void Include(const std::string& file);
  // Adds or replaces a file of the content, such as "scripts/feed.lua".
  void Add(const std::string& file, std::string_view text);

  bake::BakeReport Bake(const std::string& description);
  // The message with which the bake fails; empty when it does not.
  std::string Fault(const std::string& description);

  // Serves as the server's `--content`, if "course.lua" is included.
  fs::path Out() const { return folder_ / "out"; }
  fs::path Resources() const { return Out() / "resources"; }
  // The zip that the index names for a level and a type such as "ren". Throws if there is none.
  fs::path PackFile(int level, const std::string& type) const;

 private:
  TempFolder folder_;
};

}  // namespace starpath
