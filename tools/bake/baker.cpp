#include "bake/baker.h"

#include <fmt/format.h>

#include <atomic>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include "bake/documents.h"
#include "bake/picture/picture.h"
#include "bake/sound/sound.h"
#include "engine/assets/assets.h"
#include "engine/base/crypto.h"

namespace starpath::bake {
namespace {

// Makes the assets that are slow to make, and therefore cached. Is called from several threads.
struct Maker {
  std::string_view stamp;  // Changes with the maker's code.
  Bytes (*make)(const Recipe&);
};

const Maker* FindMaker(const Recipe& recipe) {
  static const std::map<std::string, Maker> makers = {
      {"picture", {PICTURE_MAKER_STAMP, MakePicture}},
      {"sound", {SOUND_MAKER_STAMP, MakeSound}},
  };
  const auto found = makers.find(recipe.kind);
  return found == makers.end() ? nullptr : &found->second;
}

fs::path CacheFile(const fs::path& cache, const Recipe& recipe) {
  const std::string extension = fs::path(recipe.path).extension();
  return cache / (Md5(fmt::format("{}{}", FindMaker(recipe)->stamp, recipe.details.dump())) + extension);
}

// Gathers the faults of a whole stage, so that one bake reports them all.
class Faults {
 public:
  void Try(const Recipe& recipe, const std::function<void()>& work) {
    try {
      work();
    } catch (const BakeError& error) {
      Add(error.what());
    } catch (const std::exception& error) {
      Add(fmt::format("{}: {}: {}", recipe.at, recipe.path, error.what()));
    }
  }

  void ThrowIfAny() const {
    if (!lines_.empty()) throw BakeError(fmt::format("{}", fmt::join(lines_, "\n")));
  }

 private:
  void Add(std::string line) {
    const std::lock_guard lock(mutex_);
    lines_.insert(std::move(line));
  }

  std::mutex mutex_;
  std::set<std::string> lines_;
};

void ForEach(const std::vector<Recipe>& recipes, const std::function<void(const Recipe&)>& work) {
  Faults faults;
  for (const Recipe& recipe : recipes) faults.Try(recipe, [&] { work(recipe); });
  faults.ThrowIfAny();
}

void CheckPaths(const std::vector<Recipe>& recipes) {
  std::map<std::string, std::string> places;
  ForEach(recipes, [&](const Recipe& recipe) {
    const fs::path path = recipe.path;
    if (!StaysInside(recipe.path) || path != path.lexically_normal()) {
      throw std::runtime_error("the path must be plain and relative");
    }
    const auto [first, isNew] = places.emplace(recipe.path, recipe.at);
    if (!isNew) throw std::runtime_error("is already made at " + first->second);
  });
}

int FillCache(const std::vector<Recipe>& recipes, const BakeOptions& options) {
  CreateFolders(options.cache);
  std::map<fs::path, const Recipe*> missing;
  for (const Recipe& recipe : recipes) {
    if (!FindMaker(recipe)) continue;
    if (const fs::path file = CacheFile(options.cache, recipe); !fs::exists(file)) missing[file] = &recipe;
  }

  const std::vector<std::pair<fs::path, const Recipe*>> queue(missing.begin(), missing.end());
  Faults faults;
  std::atomic<size_t> next = 0;
  std::mutex progress;
  int made = 0;
  const auto work = [&] {
    for (size_t i = next++; i < queue.size(); i = next++) {
      const auto& [file, recipe] = queue[i];
      faults.Try(*recipe, [&] { ReplaceFile(file, FindMaker(*recipe)->make(*recipe)); });
      const std::lock_guard lock(progress);
      ++made;
      if (options.onProgress) options.onProgress(made, queue.size());
    }
  };
  {
    std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers) worker = std::jthread(work);
  }
  faults.ThrowIfAny();
  return made;
}

Bytes ContentOf(const Recipe& recipe, const fs::path& cache) {
  if (FindMaker(recipe)) return ReadFile(CacheFile(cache, recipe));
  if (recipe.kind == "copy") return ReadFile(recipe.details.at("from").get<std::string>());
  if (recipe.kind == "text") return recipe.details.at("text");
  return WriteDocument(recipe);
}

void WriteIfChanged(const fs::path& file, const Bytes& content) {
  if (fs::exists(file) && fs::file_size(file) == content.size() && ReadFile(file) == content) return;
  CreateFolders(file.parent_path());
  WriteFile(file, content);
}

void RemoveOtherFiles(const fs::path& folder, const std::set<fs::path>& wanted) {
  std::vector<fs::path> stale;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_directory() && !wanted.contains(entry.path())) stale.push_back(entry.path());
  }
  for (const fs::path& file : stale) fs::remove(file);
}

}  // namespace

BakeReport Bake(const BakeOptions& options) {
  const std::vector<Recipe> recipes = RunDescriptions(options.content);
  CheckPaths(recipes);
  const int made = FillCache(recipes, options);

  const fs::path resources = options.out / "resources";
  CreateFolders(resources);
  std::set<fs::path> written;
  ForEach(recipes, [&](const Recipe& recipe) {
    WriteIfChanged(*written.insert(resources / recipe.path).first, ContentOf(recipe, options.cache));
  });
  RemoveOtherFiles(resources, written);

  Assets::UnmountAll();
  Assets::Mount(OpenFolder(resources));
  ForEach(recipes, CheckDocument);
  return {.assets = static_cast<int>(recipes.size()), .made = made};
}

}  // namespace starpath::bake
