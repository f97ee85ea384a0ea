#pragma once

#include <memory>
#include <optional>

#include "engine/base/files.h"

namespace starpath {

// Named files to load assets from. Any thread may use it.
class AssetSource {
 public:
  virtual ~AssetSource() = default;
  virtual bool Has(const std::string& name) const = 0;
  // Throws when it cannot be read.
  virtual Bytes Read(const std::string& name) const = 0;
  // Where the file lies on the disk, if it does.
  virtual std::optional<fs::path> Locate(const std::string&) const { return {}; }
};

using SourcePtr = std::shared_ptr<const AssetSource>;

// The files below a folder. Names that would lead out of it do not exist.
SourcePtr OpenFolder(fs::path folder);
// The entries of a zip file whose names begin with `root`, which is left out of the names. Throws when
// the file cannot be opened.
SourcePtr OpenBundle(const fs::path& file, std::string root = {});

struct AssetFile {
  SourcePtr source;
  std::string name;

  Bytes Read() const { return source->Read(name); }
};

}  // namespace starpath
