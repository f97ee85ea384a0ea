/*
 * Checks a pack against its own scripts and resources before it is used. CheckPack loads the
 * scripts into a domain, mounts the pack's files as a source, and puts each file through the
 * document check and the search for script names. The mount lasts only for the check.
 */
#include "bake/pack/check.h"

#include <fmt/core.h>

#include <map>

#include "bake/documents.h"
#include "bake/faults.h"
#include "bake/makers.h"
#include "engine/assets/assets.h"
#include "startup/scripts/behaviour_adapter.h"

namespace starpath::bake {
namespace {

// What the pack's resource bundle will hold.
class PackResources : public AssetSource {
 public:
  PackResources(const Pack& pack, fs::path cache) : cache_(std::move(cache)) {
    for (const Recipe& file : pack.files) {
      // Loose files and scenes can't be found by name here. The map points into the pack, which
      // must outlive this source.
      if (!file.loose && file.kind != "scene") files_[file.path] = &file;
    }
  }

  bool Has(const std::string& name) const override { return files_.contains(name); }
  Bytes Read(const std::string& name) const override { return ContentOf(*files_.at(name), cache_); }

 private:
  fs::path cache_;
  std::map<std::string, const Recipe*> files_;
};

// Faults::Try keeps the text of a BakeError as it is, so equal ones merge into one line. Other
// errors go on unchanged and can be given a recipe's place there.
std::shared_ptr<ScriptDomain> LoadScripts(const Pack& pack) try {
  const auto domain = std::make_shared<ScriptDomain>();
  ScriptBehaviourAdapter::Install(domain);
  domain->Load(pack.Source());
  return domain;
} catch (const ScriptError& error) {
  // A fault in a script is reported once, however many packs hold it.
  if (std::string_view(error.what()).starts_with("content/")) throw BakeError(error.what());
  throw;
}

void CheckScriptNames(const Json& json, const ScriptDomain& domain) {
  if (!json.is_structured()) return;
  if (json.contains("class") && json["class"] == "ScriptHostBehaviour") {
    // Creating the behaviour is the test of whether a script defines it. The first unknown name
    // ends the search in that file.
    if (const std::string name = json.value("scriptName", ""); !domain.Create(name)) {
      throw BakeError(fmt::format("{}: no script of the pack defines '{}'", json.value(kPlaceKey, ""), name));
    }
  }
  for (const Json& element : json) CheckScriptNames(element, domain);
}

}  // namespace

void CheckPack(const Pack& pack, const fs::path& cache) {
  // The scripts load before the mount, so a fault in them leaves nothing mounted.
  const std::shared_ptr<ScriptDomain> domain = LoadScripts(pack);
  const SourcePtr resources = std::make_shared<PackResources>(pack, cache);
  Faults faults;
  Assets::Mount(resources);
  for (const Recipe& file : pack.files) {
    faults.Try(file, [&] {
      CheckDocument(file);
      CheckScriptNames(file.details, *domain);
    });
  }
  // Faults in the files were gathered, not thrown, so the unmount is reached before ThrowIfAny
  // throws.
  Assets::Unmount(resources);
  faults.ThrowIfAny();
}

}  // namespace starpath::bake
