#pragma once

#include "bake/baker.h"

namespace starpath::bake {

// Gives each recipe its digest, and makes the pictures and sounds that the cache lacks. Returns how many.
int FillCache(std::vector<Recipe>& recipes, const BakeOptions& options);

// The file that a recipe asks for, once the cache is filled.
Bytes ContentOf(const Recipe& recipe, const fs::path& cache);

}  // namespace starpath::bake
