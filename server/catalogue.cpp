/*
 * Lists the levels and packs found in a content folder and numbers their changes in the database.
 * Packs() gives every pack a version, and Stamps() digests both complete lists, so a new pack
 * version also moves the stamp of the packs. Both get their numbers from Revision, so even these
 * reading calls may write.
 */
#include "server/catalogue.h"

#include <fmt/core.h>

#include "engine/base/crypto.h"

namespace starpath::server {

Catalogue::Catalogue(Database& database, fs::path content, std::string packAddress)
    : database_(database), content_(std::move(content)), packAddress_(std::move(packAddress)) {
  database_.Run("CREATE TABLE IF NOT EXISTS revisions (name TEXT PRIMARY KEY, state TEXT, number INTEGER)");
}

Json Catalogue::Levels() const {
  return Json::parse(ReadFile(content_ / "resources/Web/levels.json"));
}

Json Catalogue::Packs() {
  Json packs = Json::array();
  for (const Json& entry : Index()) {
    const int level = entry.at("level");
    const std::string type = entry.at("type");
    const std::string name = entry.at("file");
    const std::string id = fmt::format("{}-{}", level, type);
    // The app compares versions as decimal numbers, to which 1.10 would be older than 1.9.
    packs.push_back({{"resid", id},
                     {"scene_id", level},
                     {"type", type},
                     {"version", fmt::format("{}.0", Revision(id, name, 1))},
                     {"file", packAddress_ + name},
                     {"filesize", fs::file_size(content_ / "packs" / name)}});
  }
  return packs;
}

Json Catalogue::Stamps(int64_t now) {
  // Starting from the time keeps them ahead of what an app remembers from a database that is gone.
  const int64_t levels = Revision("levels", Md5(Levels().dump()), now);
  const int64_t packs = Revision("packs", Md5(Packs().dump()), now);
  return {{"scene", levels}, {"res", packs}, {"resOther", 0}};
}

std::optional<fs::path> Catalogue::PackFile(std::string_view name) const {
  if (!StaysInside(name)) return std::nullopt;
  // Being in the folder is not enough. The index itself lies there too and is not handed out
  // unless it is listed.
  for (const Json& entry : Index()) {
    if (entry.at("file").get<std::string>() == name) return content_ / "packs" / name;
  }
  return std::nullopt;
}

Json Catalogue::Index() const {
  const fs::path file = content_ / "packs/index.json";
  // A folder without an index counts as one without packs.
  return fs::exists(file) ? Json::parse(ReadFile(file)) : Json::array();
}

int64_t Catalogue::Revision(std::string_view name, std::string_view state, int64_t least) {
  // When the state is the same, the WHERE turns the update into nothing and the number stays. When
  // it differs, 5 becomes 6 with a `least` of 1, but 1000 with a `least` of 1000.
  database_.Run(R"(INSERT INTO revisions VALUES (?1, ?2, ?3)
      ON CONFLICT DO UPDATE SET state = ?2, number = max(number + 1, ?3) WHERE state != ?2)",
                {name, state, least});
  return database_.Run("SELECT number FROM revisions WHERE name = ?", {name})[0]["number"];
}

}  // namespace starpath::server
