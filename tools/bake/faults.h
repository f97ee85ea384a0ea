#pragma once

#include <functional>
#include <mutex>
#include <set>

#include "bake/recipe.h"

namespace starpath::bake {

// Gathers the faults of a whole stage, so that one bake reports them all. Any thread may use it.
class Faults {
 public:
  // What `work` throws is put down to the recipe, unless it is a BakeError, which has its own place.
  void Try(const Recipe& recipe, const std::function<void()>& work);
  void ThrowIfAny() const;

 private:
  void Add(std::string line);

  std::mutex mutex_;
  std::set<std::string> lines_;
};

// Both go on after a fault, and throw one BakeError for all of them at the end.
void ForEach(const std::vector<Recipe>& recipes, const std::function<void(const Recipe&)>& work);
void ForEachInParallel(const std::vector<const Recipe*>& recipes,
                       const std::function<void(size_t index)>& work);

}  // namespace starpath::bake
