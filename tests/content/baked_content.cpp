/*
 * Unpacks the zipped bundles of the packs into a temporary folder and answers look-ups by level,
 * module type and asset name from the files there. Bundles come from two places: the zips that the
 * pack index lists, then the loose bundles of the streaming folder. Both take the same path
 * through the constructor and differ only in the function that reads a bundle by name. The list of
 * packs is complete once the constructor ends, so pointers into it stay good. The course's levels
 * are read separately, from a built-in file, afresh at each call.
 */
#include "content/baked_content.h"

#include <fmt/format.h>

#include <optional>

#include "engine/assets/zip.h"
#include "engine/base/files.h"
#include "engine/base/folders.h"
#include "engine/base/json.h"

namespace starpath {
namespace {

struct Module {
  const char* type;
  const char* folder;  // Below "streaming/Levels/Level<n>/".
  const char* bundle;  // Below "resource_android/".
};
constexpr Module kModules[] = {
    {"game", "Game", "levelresources"},         {"learn", "Learn", "learnresources"},
    {"ren", "Recognize", "recognizeresources"}, {"ting", "Sing", "singresources"},
    {"pin", "Creator", "creatorresources"},     {"draw", "Draw", "drawresources"},
};

// The comparison is by text, since one side is a string_view. An unknown type throws, which ends
// the unpacking of the whole content.
const Module& ModuleOf(std::string_view type) {
  for (const Module& module : kModules) {
    if (module.type == type) return module;
  }
  throw std::invalid_argument(fmt::format("There is no pack type '{}'", type));
}

// Scenes are tried from 1 to this number and gaps are allowed; a scene numbered higher would not
// be unpacked.
constexpr int kMostScenes = 9;

}  // namespace

const BakedContent& BakedContent::Get() {
  static const BakedContent content;
  return content;
}

BakedContent::BakedContent() {
  // `read` gives the bundle of that name below "resource_android/", or nothing.
  const auto unpack = [&](int level, const Module& module, const auto& read) {
    const fs::path folder = folder_ / fmt::format("{}-{}", level, module.type);
    const auto extract = [&](const std::string& name, const Bytes& bundle) {
      // One scratch file serves every bundle, each overwriting the last, so a bundle must be
      // extracted before the next is written.
      const fs::path zip = folder_ / "bundle.zip";
      WriteFile(zip, bundle);
      ZipReader(zip).ExtractTo(folder / name);
    };
    // For level 3 and "ren" this is "3-ren/recognizeresources/Assets/Resources", while its first
    // scene lies in "3-ren/RecognizeScene_1/Scenes".
    packs_.push_back({level, module.type, folder / module.bundle / "Assets/Resources", {}});
    Pack& pack = packs_.back();
    // A pack must have its module's bundle: `value()` throws without it. Scene bundles may be
    // missing.
    extract(module.bundle, read(module.bundle).value());
    for (int n = 1; n <= kMostScenes; ++n) {
      const std::string scene = fmt::format("{}Scene_{}", module.folder, n);
      if (const auto bundle = read(scene)) {
        extract(scene, *bundle);
        pack.scenes.push_back(folder / scene / "Scenes" / (scene + ".json"));
      }
    }
  };
  for (const Json& entry : Json::parse(ReadFile(Folders::Share() / "packs" / "index.json"))) {
    const ZipReader pack(Folders::Share() / "packs" / entry["file"].get<std::string>());
    unpack(entry["level"].get<int>(), ModuleOf(entry["type"].get<std::string>()),
           [&](const std::string& name) {
             const std::string entryName = "resource_android/" + name;
             return pack.Has(entryName) ? std::optional(pack.Read(entryName)) : std::nullopt;
           });
  }
  for (const auto& levelFolder : fs::directory_iterator(Folders::Streaming() / "Levels")) {
    // Cuts off the five characters of "Level", so "Level12" gives 12; a name without a number
    // there throws.
    const int level = std::stoi(levelFolder.path().filename().string().substr(5));
    for (const Module& module : kModules) {
      const fs::path bundles = levelFolder.path() / module.folder / "resource_android";
      // A level here need not have every module, so one without its bundle is passed over before
      // `unpack` would throw.
      if (!fs::exists(bundles / module.bundle)) continue;
      unpack(level, module, [&](const std::string& name) {
        return fs::exists(bundles / name) ? std::optional(ReadFile(bundles / name)) : std::nullopt;
      });
    }
  }
}

const BakedContent::Pack* BakedContent::Find(int level, std::string_view type) const {
  for (const Pack& pack : packs_) {
    if (pack.level == level && pack.type == type) return &pack;
  }
  return nullptr;
}

bool BakedContent::Has(int level, std::string_view type, const std::string& name) const {
  const Pack* pack = Find(level, type);
  return pack && (fs::is_regular_file(pack->resources / name) || IsBuiltIn(name));
}

bool BakedContent::IsBuiltIn(const std::string& name) {
  return fs::is_regular_file(Folders::Resources() / name);
}

std::vector<CourseLevel> CourseLevels() {
  std::vector<CourseLevel> levels;
  for (const Json& level : Json::parse(ReadFile(Folders::Resources() / "Web/levels.json"))) {
    // The letter flag is tested first, so `type` counts only for the rest: 1 makes a digit,
    // anything else a word.
    const auto kind = level["isletter"]    ? CourseLevel::Letter
                      : level["type"] == 1 ? CourseLevel::Digit
                                           : CourseLevel::Word;
    levels.push_back({level["scene_id"].get<int>(), level["subhead_title"].get<std::string>(), kind});
  }
  return levels;
}

}  // namespace starpath
