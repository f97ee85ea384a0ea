#pragma once

#include <map>
#include <mutex>

#include "bake/recipe.h"
#include "bake/sound/pcm.h"

namespace starpath::bake {

// How long each sound of the videos lasts, kept in the bake cache by the digest of its piece. A video
// notes the lengths as it renders its sounds, so that its timing file, made after it or by a later bake,
// need not render every voice again. Any thread may use it.
class SoundLengths {
 public:
  // `stamp` changes with the code that renders sounds.
  SoundLengths(fs::path folder, std::string stamp);

  // Renders the piece and notes its length.
  Pcm Render(const Json& piece);
  // The piece's length in seconds; renders it only when its length was never noted.
  double Seconds(const Json& piece);

 private:
  fs::path FileOf(const Json& piece) const;
  void Note(const fs::path& file, size_t samples);

  fs::path folder_;
  std::string stamp_;
  std::mutex mutex_;
  std::map<fs::path, size_t> noted_;
};

}  // namespace starpath::bake
