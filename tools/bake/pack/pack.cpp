/*
 * Sorts a pack's recipes into heading, scripts and files, and lays them out as the entries of the
 * module's zip. Layout fills two archives side by side: a loose file goes straight into the
 * module, a scene gets a bundle of its own, and the rest share one bundle, which joins the module
 * after the last file. The signed scripts are added last, yet the entries leave the module in the
 * order of their names.
 */
#include "bake/pack/pack.h"

#include <fmt/core.h>

#include <map>
#include <set>

#include "bake/makers.h"
#include "engine/base/crypto.h"
#include "engine/script/script_domain.h"
#include "engine/script/signature.h"

namespace starpath::bake {
namespace {

const std::string kBundleFolder = "resource_android/";
const std::string kResourceRoot = "Assets/Resources/";
const std::string kScriptFile = "dll/Level.dll";

// Pictures, sounds, videos and bundles are compressed already.
bool IsText(const fs::path& name) {
  static const std::set<fs::path> kExtensions = {".dll", ".glsl", ".json", ".txt"};
  return kExtensions.contains(name.extension());
}

// The entries of a zip, in the order of their names.
class Archive {
 public:
  // Puts in the folders above the name first: "a/b/c.txt" adds "a/", "a/b/" and then the file. A
  // folder may come again and is left as it is, while a second file of the same name throws.
  void Add(const std::string& name, Bytes content = {}) {
    for (size_t end = name.find('/'); end != name.npos; end = name.find('/', end + 1)) {
      contents_.emplace(name.substr(0, end + 1), Bytes());
    }
    if (name.ends_with('/')) return;
    if (!contents_.emplace(name, std::move(content)).second)
      throw std::runtime_error("holds " + name + " twice");
  }

  std::vector<ZipEntry> Entries() && {
    std::vector<ZipEntry> entries;
    for (auto& [name, content] : contents_) entries.push_back({name, std::move(content), IsText(name)});
    return entries;
  }

  Bytes Zipped() && { return starpath::Zipped(std::move(*this).Entries()); }

 private:
  std::map<std::string, Bytes> contents_;
};

}  // namespace

Pack::Pack(std::vector<Recipe> recipes) {
  for (Recipe& recipe : recipes) {
    if (recipe.kind == "pack") {
      heading = std::move(recipe);
    } else {
      (recipe.kind == "script" ? scripts : files).push_back(std::move(recipe));
    }
  }
}

std::string Pack::Source() const {
  std::string source;
  for (const Recipe& script : scripts) {
    source += fmt::format("{}{}\n{}\n", ScriptDomain::kFileMark, script.path, ContentOf(script, {}));
  }
  return source;
}

std::vector<ZipEntry> Pack::Layout(const fs::path& cache, std::string_view scriptKey) const {
  Archive module;
  Archive resources;
  resources.Add(kResourceRoot);  // A zip needs an entry, and a module its bundle.
  for (const Recipe& file : files) {
    if (file.loose) {
      module.Add(file.path, ContentOf(file, cache));
    } else if (file.kind == "scene") {
      Archive scene;
      scene.Add(file.path, ContentOf(file, cache));
      // The stem alone names the bundle: "a/Main.scene" becomes "resource_android/Main". Two
      // scenes with the same stem therefore clash, and the second throws.
      module.Add(kBundleFolder + fs::path(file.path).stem().string(), std::move(scene).Zipped());
    } else {
      resources.Add(kResourceRoot + file.path, ContentOf(file, cache));
    }
  }
  module.Add(kBundleFolder + heading.details.at("bundle").get<std::string>(), std::move(resources).Zipped());
  module.Add(kScriptFile, SignScript(Source(), scriptKey));
  return std::move(module).Entries();
}

std::string DigestOf(const std::vector<Recipe>& recipes) {
  std::string list;
  for (const Recipe& recipe : recipes) {
    // Kind, looseness and path count too, so a file that merely moves also changes the digest.
    list += fmt::format("{} {} {} {}\n", recipe.kind, recipe.loose, recipe.digest, recipe.path);
  }
  return Md5(list);
}

}  // namespace starpath::bake
