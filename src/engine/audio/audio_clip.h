#pragma once

#include "engine/assets/assets.h"
#include "engine/audio/sound_file.h"
#include "engine/registry/registry.h"

namespace starpath {

class AudioClip;
using AudioClipPtr = std::shared_ptr<AudioClip>;

// A sound in Ogg, MP3 or WAV. Its length is known once it is loaded; it is decoded only when it is first
// to be heard. A missing or damaged clip is empty.
class AudioClip : public Asset {
 public:
  static constexpr std::string_view kExtension = ".ogg";
  static void Describe(Class<AudioClip>& c);

  AudioClip() = default;
  explicit AudioClip(const AssetFile& file) : AudioClip(file.Read()) {}
  // Throws std::runtime_error when the bytes are no sound.
  explicit AudioClip(Bytes encoded);
  // For a download or a recording. Null when the bytes are no sound; nothing is logged.
  static AudioClipPtr FromBytes(Bytes encoded);
  // Sound that is decoded already, such as a film's, which needs no worker. Null when there is none.
  static AudioClipPtr FromSamples(Samples samples);

  // In seconds.
  float Length() const { return length_; }
  bool Empty() const { return length_ == 0; }

  // Null until a worker has decoded them, which the first call asks for. Main thread only.
  std::shared_ptr<const Samples> DecodedSamples();

 private:
  struct Decoding;
  float length_ = 0;
  Bytes encoded_;
  std::shared_ptr<Decoding> decoding_;
};

}  // namespace starpath
