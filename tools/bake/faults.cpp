/*
 * Runs work over many recipes and collects what goes wrong, so that one BakeError can list it all.
 * The loops wrap each piece of work in Faults::Try and call ThrowIfAny once the work is over.
 */
#include "bake/faults.h"

#include <fmt/format.h>

#include <atomic>
#include <thread>

namespace starpath::bake {

void Faults::Try(const Recipe& recipe, const std::function<void()>& work) {
  try {
    work();
  } catch (const BakeError& error) {
    Add(error.what());
  } catch (const std::exception& error) {
    Add(fmt::format("{}: {}: {}", recipe.at, recipe.path, error.what()));
  }
}

void Faults::ThrowIfAny() const {
  if (!lines_.empty()) throw BakeError(fmt::format("{}", fmt::join(lines_, "\n")));
}

void Faults::Add(std::string line) {
  const std::lock_guard lock(mutex_);
  // The set sorts the lines and keeps equal ones once, so the report doesn't depend on which
  // thread came first.
  lines_.insert(std::move(line));
}

void ForEach(const std::vector<Recipe>& recipes, const std::function<void(const Recipe&)>& work) {
  Faults faults;
  for (const Recipe& recipe : recipes) faults.Try(recipe, [&] { work(recipe); });
  faults.ThrowIfAny();
}

void ForEachInParallel(const std::vector<const Recipe*>& recipes, const std::function<void(size_t)>& work) {
  Faults faults;
  std::atomic<size_t> next = 0;
  {
    // hardware_concurrency may return 0, hence the minimum of one worker.
    std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers) {
      worker = std::jthread([&] {
        // The shared counter hands out each index once, so a slow recipe holds up only its own
        // worker.
        for (size_t i = next++; i < recipes.size(); i = next++) faults.Try(*recipes[i], [&] { work(i); });
      });
    }
  }
  // The workers were joined at the end of the block, as ThrowIfAny reads the lines without the
  // lock.
  faults.ThrowIfAny();
}

}  // namespace starpath::bake
