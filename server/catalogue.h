#pragma once

#include <optional>

#include "server/database.h"

namespace starpath::server {

// The levels and packs that were baked into a folder. It reads the folder anew each time, so a new bake
// shows without a restart.
class Catalogue {
 public:
  // A pack's address is `packAddress` followed by the name of its file.
  Catalogue(Database& database, fs::path content, std::string packAddress);

  Json Levels() const;
  Json Packs();
  // A stamp for each of the two lists, which rises whenever the list is not what it was.
  Json Stamps(int64_t now);

  // None unless the pack is listed.
  std::optional<fs::path> PackFile(std::string_view name) const;
  fs::path PrivacyPage() const { return content_ / "resources/Web/privacy.html"; }

 private:
  Json Index() const;
  // What is counted under `name`: `least` at first, and more each time that `state` is another.
  int64_t Revision(std::string_view name, std::string_view state, int64_t least);

  Database& database_;
  fs::path content_;
  std::string packAddress_;
};

}  // namespace starpath::server
