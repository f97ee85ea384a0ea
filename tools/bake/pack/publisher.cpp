/*
 * Checks the packs and then writes them out, leaving out work whose result the ledger recalls. The
 * ledger is keyed by a digest over a pack's recipes, the script key and the maker's stamp. Check
 * has to run before Write: it sets the surroundings that the ledger stores, and it throws before
 * Write starts if a pack is not sound. Write makes the packs in parallel, and then does the index,
 * the ledger and the removal one after the other.
 */
#include "bake/pack/publisher.h"

#include <fmt/core.h>

#include <atomic>

#include "bake/faults.h"
#include "bake/output_folder.h"
#include "bake/pack/check.h"
#include "engine/base/crypto.h"

namespace starpath::bake {
namespace {

constexpr int kBuiltInLevel = 1;

// Changes whenever this program is built anew, and with it the classes that documents may name.
std::string ProgramStamp() {
  return std::to_string(
      static_cast<int64_t>(fs::last_write_time("/proc/self/exe").time_since_epoch().count()));
}

// Remembers from one bake to the next, in a ledger in the cache, what each pack's digest was zipped as and
// against what it was found sound.
class Publisher {
 public:
  Publisher(const std::vector<Pack>& packs, const BakeOptions& options)
      : packs_(packs),
        cache_(options.cache),
        scriptKey_(ReadFile(options.scriptKey)),
        ledgerFile_(cache_ / (Md5(fs::absolute(options.out).string()) + ".ledger")),
        streaming_(options.out / "streaming/Levels"),
        zips_(options.out / "packs"),
        zipNames_(packs.size()) {
    // A damaged ledger does not throw here but parses to a discarded value, which the next line
    // replaces with an empty object. All packs are then checked and zipped anew.
    if (fs::exists(ledgerFile_)) ledger_ = nlohmann::json::parse(ReadFile(ledgerFile_), nullptr, false);
    if (!ledger_.is_object()) ledger_ = nlohmann::json::object();
    for (const Pack& pack : packs) {
      digests_.push_back(Md5(PACK_MAKER_STAMP + scriptKey_ + pack.heading.digest + DigestOf(pack.files) +
                             DigestOf(pack.scripts)));
    }
  }

  void Check(const std::vector<Recipe>& builtIn) {
    surroundings_ = Md5(ProgramStamp() + DigestOf(builtIn));
    Faults faults;
    for (size_t i = 0; i < packs_.size(); ++i) {
      // A change to a built-in asset or to this program alters the surroundings, so every pack is
      // checked again, even one that did not change itself.
      if (Recall(i, "soundIn") == surroundings_) continue;
      faults.Try(packs_[i].heading, [&] { CheckPack(packs_[i], cache_); });
    }
    faults.ThrowIfAny();
  }

  int Write() {
    std::vector<const Recipe*> headings;
    for (const Pack& pack : packs_) headings.push_back(&pack.heading);
    // The calls run side by side: each sets only its own place in zipNames_, and the counter they
    // share is atomic.
    ForEachInParallel(headings,
                      [&](size_t i) { packs_[i].Level() == kBuiltInLevel ? Unpack(packs_[i]) : Zip(i); });
    WriteIndex();
    WriteLedger();
    streaming_.RemoveTheRest();
    zips_.RemoveTheRest();
    return zipped_;
  }

 private:
  std::string Recall(size_t i, const char* key) const {
    const auto entry = ledger_.find(digests_[i]);
    return entry == ledger_.end() ? "" : entry->value(key, "");
  }

  void Unpack(const Pack& pack) {
    for (const ZipEntry& entry : pack.Layout(cache_, scriptKey_)) {
      if (!entry.name.ends_with('/')) streaming_.Write(fs::path(pack.Name()) / entry.name, entry.content);
    }
  }

  void Zip(size_t i) {
    // With nothing recalled the name is empty, and the path below is then the folder itself, which
    // is no regular file, so the pack is zipped. The same happens when a recalled zip has been
    // deleted.
    std::string& name = zipNames_[i] = Recall(i, "zip");
    if (!fs::is_regular_file(zips_.Path() / name)) {
      // The index keeps the drafts of parallel calls apart. The final name comes from the zip's
      // bytes, so it can only be given once the draft is complete.
      const fs::path draft = zips_.Path() / fmt::format("{}.draft", i);
      WriteZip(draft, packs_[i].Layout(cache_, scriptKey_));
      name = Md5OfFile(draft) + ".zip";
      fs::rename(draft, zips_.Path() / name);
      ++zipped_;
    }
    zips_.Keep(name);
  }

  void WriteIndex() {
    std::vector<Json> index;
    for (size_t i = 0; i < packs_.size(); ++i) {
      if (packs_[i].Level() == kBuiltInLevel) continue;
      index.push_back(
          {{"level", packs_[i].Level()}, {"type", packs_[i].ServerType()}, {"file", zipNames_[i]}});
    }
    // Packs of the same level keep the order in which they were passed in.
    std::ranges::stable_sort(index, {}, [](const Json& entry) { return entry["level"].get<int>(); });
    zips_.Write("index.json", Json(index).dump());
  }

  void WriteLedger() const {
    auto ledger = nlohmann::json::object();
    for (size_t i = 0; i < packs_.size(); ++i) {
      // Built from the current packs alone, so digests that are no longer in use drop out.
      nlohmann::json& entry = ledger[digests_[i]];
      entry["soundIn"] = surroundings_;
      if (!zipNames_[i].empty()) entry["zip"] = zipNames_[i];
    }
    if (ledger != ledger_) WriteFile(ledgerFile_, ledger.dump());
  }

  const std::vector<Pack>& packs_;
  // Must stay above ledgerFile_, whose initialiser reads it: members are set up in the order of
  // their declaration.
  fs::path cache_;
  std::string scriptKey_;
  fs::path ledgerFile_;
  nlohmann::json ledger_;
  std::string surroundings_;  // All else that decides whether a pack is sound.
  OutputFolder streaming_;
  OutputFolder zips_;
  std::vector<std::string> digests_;
  std::vector<std::string> zipNames_;
  std::atomic<int> zipped_ = 0;
};

}  // namespace

int PublishPacks(const std::vector<Pack>& packs, const std::vector<Recipe>& builtIn,
                 const BakeOptions& options) {
  Publisher publisher(packs, options);
  publisher.Check(builtIn);
  return publisher.Write();
}

}  // namespace starpath::bake
