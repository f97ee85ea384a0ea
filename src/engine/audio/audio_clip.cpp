/*
 * Holds a loaded clip as encoded bytes and a measured length. The first call of DecodedSamples
 * hands the bytes to a job, and calls return null until that job is done. Clip and job share one
 * Decoding, so the clip may be destroyed while the job still runs.
 */
#include "engine/audio/audio_clip.h"

#include <atomic>

#include "engine/jobs/jobs.h"

namespace starpath {

struct AudioClip::Decoding {
  Samples samples;
  // Set last and read first: whoever sees true sees the finished samples too.
  std::atomic<bool> done = false;
};

STARPATH_REGISTER(AudioClip);

void AudioClip::Describe(Class<AudioClip>& c) {
  c.Property("length", &AudioClip::Length).Property("path", &AudioClip::Path);
  c.Operation(
      "Load", +[](const std::string& path) { return Assets::Load<AudioClip>(path); });
}

// length_ is declared before encoded_, so the bytes are measured before they are moved away.
AudioClip::AudioClip(Bytes encoded) : length_(SoundFile::Measure(encoded)), encoded_(std::move(encoded)) {}

AudioClipPtr AudioClip::FromBytes(Bytes encoded) try {
  return std::make_shared<AudioClip>(std::move(encoded));
} catch (const std::runtime_error&) {
  return nullptr;
}

AudioClipPtr AudioClip::FromSamples(Samples samples) {
  if (samples.empty()) return nullptr;
  auto clip = std::make_shared<AudioClip>();
  clip->length_ = static_cast<float>(samples.size()) / kMixRate;
  clip->decoding_ = std::make_shared<Decoding>();
  clip->decoding_->samples = std::move(samples);
  clip->decoding_->done = true;
  return clip;
}

std::shared_ptr<const Samples> AudioClip::DecodedSamples() {
  if (!decoding_ && !Empty()) {
    decoding_ = std::make_shared<Decoding>();
    // The bytes go with the job, so there is one attempt: if it fails, done stays false and later
    // calls return null.
    Jobs::Run([decoding = decoding_, encoded = std::move(encoded_), path = Path()] {
      try {
        decoding->samples = SoundFile::Decode(encoded);
        decoding->done = true;
      } catch (const std::runtime_error& error) {
        // The clip keeps its length, so that the game's timing is the same with a device and without.
        Assets::ReportDamage(path, error);
      }
    });
  }
  if (!decoding_ || !decoding_->done) return nullptr;
  return {decoding_, &decoding_->samples};
}

}  // namespace starpath
