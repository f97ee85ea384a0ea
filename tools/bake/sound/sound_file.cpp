/*
 * Reads wave files through libsndfile, and encodes by handing ffmpeg a temporary file of raw
 * samples.
 */
#include "bake/sound/sound_file.h"

#include <fmt/core.h>

#include <sndfile.hh>

#include "engine/base/process.h"
#include "engine/base/temp_folder.h"

namespace starpath::bake {

Pcm ReadSound(const fs::path& file) {
  SndfileHandle reader(file.c_str());
  // Nothing is resampled or mixed down here, so a file in another format is refused instead of
  // playing at the wrong speed.
  if (reader.error() || reader.channels() != 1 || reader.samplerate() != kSampleRate) {
    throw std::runtime_error(fmt::format("{} is no mono sound at {} Hz", file.string(), kSampleRate));
  }
  Pcm sound(reader.frames());
  // Shrinks the sound to what was really read, should the file hold fewer frames than its header
  // announces.
  sound.resize(reader.read(sound.data(), sound.size()));
  return sound;
}

Bytes EncodeSound(const Pcm& sound, const std::string& extension) {
  if (extension != ".ogg" && extension != ".mp3") throw std::runtime_error("a sound is .ogg or .mp3");
  const bool vorbis = extension == ".ogg";
  const TempFolder folder;
  const fs::path raw = folder / "raw";
  // The extension matters to ffmpeg too, which picks the container by the file name.
  const fs::path encoded = folder / ("sound" + extension);
  // Raw floats carry no header, so the arguments below have to state their format and rate.
  WriteFile(raw, {reinterpret_cast<const char*>(sound.data()), sound.size() * sizeof(float)});
  // Without "bitexact" every Ogg stream gets a random serial number.
  const ProgramResult result =
      RunProgram({"ffmpeg", "-v", "error", "-f", "f32le", "-ar", std::to_string(kSampleRate), "-i", raw,
                  "-c:a", vorbis ? "libvorbis" : "libmp3lame", "-q:a", "4", "-bitexact", encoded});
  if (result.exitCode != 0) throw std::runtime_error("ffmpeg failed: " + result.output);
  return ReadFile(encoded);
}

}  // namespace starpath::bake
