/*
 * Turns the descriptions into built-in resources and packs. The recipes pass through in a fixed
 * order: their paths are checked, FillCache gives them digests and makes what is missing, and
 * Group sorts them by pack. The built-in files are then written, mounted and checked before the
 * packs are published. Group compares digests, so it can't come before FillCache.
 */
#include "bake/baker.h"

#include <map>

#include "bake/documents.h"
#include "bake/faults.h"
#include "bake/makers.h"
#include "bake/output_folder.h"
#include "bake/pack/publisher.h"
#include "engine/assets/assets.h"

namespace starpath::bake {
namespace {

// By the name of their pack, which is empty for what is built in.
using Groups = std::map<std::string, std::vector<Recipe>>;

void CheckPath(const Recipe& recipe) {
  const fs::path path = recipe.path;
  // A path such as "a/../b.png" is refused, since Group compares paths as strings and would not
  // see that it is the same file as "b.png".
  if (!StaysInside(recipe.path) || path != path.lexically_normal()) {
    throw std::runtime_error("the path must be plain and relative");
  }
}

// Several descriptions may ask for the same file; it is kept once.
Groups Group(std::vector<Recipe> recipes) {
  Groups groups;
  std::map<std::tuple<std::string, bool, std::string>, size_t> places;
  Faults faults;
  for (Recipe& recipe : recipes) {
    std::vector<Recipe>& group = groups[recipe.pack];
    // The size of the group is the index that a new recipe is about to get. For a repeated one
    // emplace changes nothing, and first->second still leads to the earlier recipe. Loose and
    // bundled files of one path count as different places.
    const auto [first, isNew] =
        places.emplace(std::tuple(recipe.pack, recipe.loose, recipe.path), group.size());
    if (isNew) {
      group.push_back(std::move(recipe));
    } else if (const Recipe& earlier = group[first->second]; earlier.digest != recipe.digest) {
      faults.Try(recipe, [&] { throw std::runtime_error("is already made at " + earlier.at); });
    }
  }
  faults.ThrowIfAny();
  return groups;
}

void BakeResources(const std::vector<Recipe>& recipes, const BakeOptions& options) {
  OutputFolder resources(options.out / "resources");
  ForEach(recipes,
          [&](const Recipe& recipe) { resources.Write(recipe.path, ContentOf(recipe, options.cache)); });
  // Leftovers go before the folder is mounted, or a document could pass the check by naming an
  // asset that only an earlier bake made. The documents are checked last because they may name any
  // file written above.
  resources.RemoveTheRest();

  Assets::UnmountAll();
  Assets::Mount(OpenFolder(resources.Path()));
  ForEach(recipes, CheckDocument);
}

}  // namespace

BakeReport Bake(const BakeOptions& options) {
  std::vector<Recipe> recipes = RunDescriptions(options.content);
  ForEach(recipes, CheckPath);
  BakeReport report{.made = FillCache(recipes, options)};

  Groups groups = Group(std::move(recipes));
  // With nothing built in, this makes an empty group and the bake goes on. The entry is then
  // erased so that the loop below meets only real packs.
  const std::vector<Recipe> builtIn = std::move(groups[""]);
  groups.erase("");
  BakeResources(builtIn, options);
  report.assets = builtIn.size();

  std::vector<Pack> packs;
  for (auto& [name, group] : groups) report.assets += packs.emplace_back(std::move(group)).files.size();
  report.packs = packs.size();
  report.zipped = PublishPacks(packs, builtIn, options);
  return report;
}

}  // namespace starpath::bake
