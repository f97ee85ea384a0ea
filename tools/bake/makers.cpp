/*
 * Makes pictures, sounds and videos into a cache and gives the content of any recipe. FillCache
 * first takes every digest, since the digest names the cache file, then makes the files that don't
 * exist yet on several threads. ContentOf reads made kinds back from the cache and builds the
 * other kinds directly, so for made kinds it must come after FillCache.
 */
#include "bake/makers.h"

#include <algorithm>
#include <map>

#include "bake/documents.h"
#include "bake/faults.h"
#include "bake/picture/picture.h"
#include "bake/sound/sound.h"
#include "bake/video/video.h"
#include "engine/base/crypto.h"

namespace starpath::bake {
namespace {

// Makes the assets that are slow to make, and therefore cached. Is called from several threads.
struct Maker {
  std::string_view stamp;  // Changes with the maker's code.
  Bytes (*make)(const Recipe&, SoundLengths&);
  // Makers of a lower turn start first: the slowest, and those that others learn from.
  int turn = 1;
};

const Maker* FindMaker(const Recipe& recipe) {
  // The stamps are string literals that join into one, so a change to any of them changes the
  // digest and with it the cache file. The turns start videos first, then pictures and sounds, and
  // video timings last.
  static const std::map<std::string, Maker> makers = {
      {"picture",
       {PICTURE_MAKER_STAMP, [](const Recipe& recipe, SoundLengths&) { return MakePicture(recipe); }}},
      {"sound", {SOUND_MAKER_STAMP, [](const Recipe& recipe, SoundLengths&) { return MakeSound(recipe); }}},
      // A video is made of pictures and sounds, so it is made again when their makers change.
      {"video", {VIDEO_MAKER_STAMP PICTURE_MAKER_STAMP SOUND_MAKER_STAMP, MakeVideo, 0}},
      {"video-timing", {VIDEO_MAKER_STAMP SOUND_MAKER_STAMP, MakeVideoTiming, 2}},
  };
  const auto found = makers.find(recipe.kind);
  return found == makers.end() ? nullptr : &found->second;
}

fs::path CacheFile(const fs::path& cache, const Recipe& recipe) {
  // The recipe's path gives only the extension, so recipes with the same digest and extension
  // share one file.
  return cache / (recipe.digest + fs::path(recipe.path).extension().string());
}

void TakeDigests(std::vector<Recipe>& recipes, const fs::path& cache) {
  std::vector<const Recipe*> all;
  for (const Recipe& recipe : recipes) all.push_back(&recipe);
  // Each worker writes only the digest of its own recipe, so no lock is needed.
  ForEachInParallel(all, [&](size_t i) {
    Recipe& recipe = recipes[i];
    const Maker* maker = FindMaker(recipe);
    // What a maker produces doesn't exist yet, so its stamp and details are hashed instead. Other
    // kinds are hashed by their content, which ContentOf gets without the cache. A kind that
    // nobody knows is first reported here, through WriteDocument.
    recipe.digest = Md5(maker ? Bytes(maker->stamp) + recipe.details.dump() : ContentOf(recipe, cache));
  });
}

}  // namespace

int FillCache(std::vector<Recipe>& recipes, const BakeOptions& options) {
  CreateFolders(options.cache);
  TakeDigests(recipes, options.cache);
  std::set<fs::path> seen;
  std::vector<const Recipe*> missing;
  for (const Recipe& recipe : recipes) {
    const fs::path file = CacheFile(options.cache, recipe);
    // The set of seen files keeps two threads from making the same file: of two recipes that share
    // one, only the first is listed.
    if (FindMaker(recipe) && seen.insert(file).second && !fs::exists(file)) missing.push_back(&recipe);
  }
  // Turns only order the starts. A later turn may begin while an earlier one is still being made.
  std::ranges::stable_sort(missing, {}, [](const Recipe* recipe) { return FindMaker(*recipe)->turn; });

  SoundLengths lengths(options.cache / "lengths", SOUND_MAKER_STAMP);
  std::mutex progress;
  int made = 0;
  ForEachInParallel(missing, [&](size_t i) {
    const Recipe& recipe = *missing[i];
    ReplaceFile(CacheFile(options.cache, recipe), FindMaker(recipe)->make(recipe, lengths));
    // The slow making is done outside the lock. Under it are the count and the callback, which
    // keeps the calls apart and their numbers rising. A recipe whose maker throws is not counted.
    const std::lock_guard lock(progress);
    ++made;
    if (options.onProgress) options.onProgress(made, missing.size());
  });
  return made;
}

Bytes ContentOf(const Recipe& recipe, const fs::path& cache) {
  if (FindMaker(recipe)) return ReadFile(CacheFile(cache, recipe));
  if (recipe.kind == "copy") return ReadFile(recipe.details.at("from").get<std::string>());
  if (recipe.kind == "text" || recipe.kind == "script") return recipe.details.at("text");
  if (recipe.kind == "pack") return recipe.details.dump();
  return WriteDocument(recipe);
}

}  // namespace starpath::bake
