#pragma once

#include <string>

#include "bake/baker.h"
#include "engine/base/temp_folder.h"

namespace starpath {

// Bakes one description, "content/sample.lua", beside the real shared library.
class Bakery {
 public:
  Bakery();

  // Adds a file of the real content, such as "art/kit.lua".
  void Include(const std::string& file);

  bake::BakeReport Bake(const std::string& description);
  // The message with which the bake fails; empty when it does not.
  std::string Fault(const std::string& description);

  fs::path Resources() const { return folder_ / "out/resources"; }

 private:
  TempFolder folder_;
};

}  // namespace starpath
