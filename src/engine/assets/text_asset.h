#pragma once

#include "engine/assets/assets.h"

namespace starpath {

// A file read as text: a timing file, a list. Without an extension in its path it is taken as JSON.
class TextAsset : public Asset {
 public:
  static constexpr std::string_view kExtension = ".json";

  TextAsset() = default;
  explicit TextAsset(const AssetFile& file) : text(file.Read()) {}

  std::string text;
};

}  // namespace starpath
