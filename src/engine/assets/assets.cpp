/*
 * Finds assets by name in the mounted sources and shares each one for as long as somebody uses it.
 * Fetch completes the name, picks the source, and makes the asset only if the cache has no living
 * one for that source, type and name. The cache holds weak pointers, so it keeps nothing alive.
 * One mutex guards both the cache and the list of sources, and is let go while an asset is being
 * made.
 */
#include "engine/assets/assets.h"

#include <atomic>
#include <mutex>

#include "engine/jobs/jobs.h"
#include "engine/log/log.h"

namespace starpath {
namespace {

// By owner rather than by address, so that a new source is never taken for one that has gone.
using Shelf = std::map<std::pair<std::type_index, std::string>, std::weak_ptr<Asset>>;
using Cache = std::map<std::weak_ptr<const AssetSource>, Shelf, std::owner_less<>>;

std::mutex mutex;
std::vector<SourcePtr> mounted;
Cache cache;

std::atomic<bool> prepareAhead = false;
std::atomic<int> preparing = 0;

SourcePtr SourceOf(const std::string& name, const SourcePtr& only) {
  if (only) return only->Has(name) ? only : nullptr;
  const std::lock_guard lock(mutex);
  // Searched from the back, so a source mounted later hides files of the same name in earlier
  // ones.
  const auto found =
      std::find_if(mounted.rbegin(), mounted.rend(), [&](auto& source) { return source->Has(name); });
  return found == mounted.rend() ? nullptr : *found;
}

}  // namespace

void Assets::Mount(SourcePtr source) {
  const std::lock_guard lock(mutex);
  // Mounting a source again moves it to the front of the search instead of listing it twice.
  std::erase(mounted, source);
  mounted.push_back(std::move(source));
  std::erase_if(cache, [](const auto& entry) { return entry.first.expired(); });
}

void Assets::Unmount(const SourcePtr& source) {
  const std::lock_guard lock(mutex);
  std::erase(mounted, source);
}

void Assets::UnmountAll() {
  const std::lock_guard lock(mutex);
  mounted.clear();
}

std::shared_ptr<Asset> Assets::Fetch(const Kind& kind, std::string_view path, const SourcePtr& only) {
  AssetFile file{nullptr, std::string(path)};
  if (!fs::path(path).has_extension()) file.name += kind.extension;
  file.source = SourceOf(file.name, only);
  if (!file.source) return nullptr;

  std::unique_lock lock(mutex);
  // The reference outlives the unlocking below: map entries do not move, and Mount only drops
  // those of sources that are gone, while `file` keeps this one alive.
  std::weak_ptr<Asset>& slot = cache[file.source][{kind.type, file.name}];
  if (auto held = slot.lock()) return held;
  lock.unlock();  // Assets load other assets.

  std::shared_ptr<Asset> asset;
  try {
    asset = kind.make(&file);
  } catch (const std::exception& error) {
    ReportDamage(path, error);
    // The empty asset goes into the cache too, so the error is not repeated while somebody holds
    // it.
    asset = kind.make(nullptr);
  }
  asset->path_ = path;
  lock.lock();
  slot = asset;
  return asset;
}

void Assets::Prepare(std::function<void()> work) {
  if (!prepareAhead) return;
  // Counted before the job is handed over, so that IsPreparing also covers work that still waits
  // for a worker.
  ++preparing;
  Jobs::Run([work = std::move(work)] {
    Log::Guard(work);
    --preparing;
  });
}

void Assets::PrepareAhead(bool on) {
  prepareAhead = on;
}

bool Assets::IsPreparing() {
  return preparing > 0;
}

void Assets::ReportMissing(std::string_view path) {
  Log::Error("Missing asset {}", path);
}

void Assets::ReportDamage(std::string_view path, const std::exception& error) {
  Log::Error("Damaged asset {}: {}", path, error.what());
}

}  // namespace starpath
