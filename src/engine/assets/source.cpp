/*
 * Provides the two kinds of asset source, a folder on the disk and a zip file, behind the same
 * interface.
 */
#include "engine/assets/source.h"

#include "engine/assets/zip.h"

namespace starpath {
namespace {

class Folder : public AssetSource {
 public:
  explicit Folder(fs::path folder) : folder_(std::move(folder)) {}

  bool Has(const std::string& name) const override {
    // With an error code, a lookup that fails counts as an absent file instead of throwing.
    std::error_code ignored;
    return StaysInside(name) && fs::is_regular_file(folder_ / name, ignored);
  }
  Bytes Read(const std::string& name) const override { return ReadFile(folder_ / name); }
  std::optional<fs::path> Locate(const std::string& name) const override { return folder_ / name; }

 private:
  fs::path folder_;
};

class Bundle : public AssetSource {
 public:
  Bundle(const fs::path& file, std::string root) : zip_(file), root_(std::move(root)) {}

  // The root is put in front as it stands, so it must bring its own slash: "game/" and "a.png"
  // give "game/a.png".
  bool Has(const std::string& name) const override { return zip_.Has(root_ + name); }
  Bytes Read(const std::string& name) const override { return zip_.Read(root_ + name); }

 private:
  ZipReader zip_;
  std::string root_;
};

}  // namespace

SourcePtr OpenFolder(fs::path folder) {
  return std::make_shared<Folder>(std::move(folder));
}

SourcePtr OpenBundle(const fs::path& file, std::string root) {
  return std::make_shared<Bundle>(file, std::move(root));
}

}  // namespace starpath
