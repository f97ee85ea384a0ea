// Level packs as they arrive: each input is a downloaded zip, unpacked as a module is, whose asset bundles
// (the zips inside it) are then opened and read entry by entry. Nothing may be written outside the folder.

#include "core/files/file_util.h"
#include "engine/assets/source.h"
#include "engine/assets/zip.h"
#include "fuzzing.h"

using namespace starpath;

namespace {

const fs::path kRoot = fuzzing::Scratch() / "packs";

void Require(bool holds, const std::string& what) {
  if (holds) return;
  fmt::print(stderr, "{}\n", what);
  std::abort();
}

// Every name that a bundle could be asked for, as the asset loaders ask.
void ReadBundle(const fs::path& file) {
  SourcePtr bundle;
  try {
    bundle = OpenBundle(file, "Assets/Resources/");
  } catch (const std::runtime_error&) {
    return;  // BundleRegistry::Load reports it.
  }
  for (const std::string name : {"Scenes/LearnScene_1.json", "Sprites/a.png", "Audios/a.ogg", "a", "", "/"}) {
    try {
      if (bundle->Has(name)) bundle->Read(name);
    } catch (const std::runtime_error&) {
    }
  }
  ZipReader zip(file);
  std::error_code ignored;
  // The names that the zip holds, as the folder of the unpacked pack shows them.
  for (const auto& entry : fs::recursive_directory_iterator(file.parent_path(), ignored)) {
    const std::string name = fs::relative(entry.path(), file.parent_path()).string();
    try {
      if (zip.Has(name)) zip.Read(name);
    } catch (const std::runtime_error&) {
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fs::remove_all(kRoot);
  const fs::path zip = kRoot / "Levels" / "00000000000000000000000000000000.zip";
  const fs::path fresh = kRoot / "Levels" / "Item1.new";
  CreateFolders(fresh);
  WriteFile(zip, fuzzing::Text(data, size));
  FileUtil::CheckZipMd5(zip.string());

  try {
    FileUtil::Upzip(zip.string(), fresh.string());
  } catch (const std::exception&) {
    return 0;  // UnZipFileItem fails the item with the message.
  }

  // Whatever the zip said, it wrote only below the folder, and through no link.
  std::error_code ignored;
  for (const auto& entry : fs::recursive_directory_iterator(kRoot, ignored)) {
    Require(!entry.is_symlink(), "unpacking made a link: " + entry.path().string());
    const fs::path relative = fs::relative(entry.path(), kRoot / "Levels");
    Require(relative == "." || relative == zip.filename() || relative.string().starts_with("Item1.new"),
            "unpacking wrote outside the folder: " + entry.path().string());
  }

  // A module's bundles lie below resource_android/.
  for (const auto& entry : fs::recursive_directory_iterator(fresh, ignored)) {
    if (entry.is_regular_file(ignored)) ReadBundle(entry.path());
  }
  return 0;
}
