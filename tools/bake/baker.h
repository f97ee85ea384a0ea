#pragma once

#include <functional>

#include "bake/recipe.h"

namespace starpath::bake {

struct BakeOptions {
  fs::path content;    // The descriptions.
  fs::path out;        // Receives "resources/", "streaming/" and "packs/".
  fs::path cache;      // Pictures and sounds, kept by the digest of their recipes.
  fs::path scriptKey;  // The file of the private key that signs the level scripts.
  // Told after each picture or sound that had to be made, from any thread but never from two at once.
  std::function<void(int made, int toMake)> onProgress = {};
};

struct BakeReport {
  int assets = 0;
  int made = 0;  // Pictures and sounds that were not in the cache.
  int packs = 0;
  int zipped = 0;  // Packs that were new or had changed.
};

// Brings the output folder in line with the content. Throws BakeError.
BakeReport Bake(const BakeOptions& options);

}  // namespace starpath::bake
