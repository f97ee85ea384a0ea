/*
 * Turns encoded sound in memory into mono 16-bit samples at the mixer's rate, and mono samples
 * into MP3. Measure and Decode both go through Open, which picks a decoder by the first bytes and
 * refuses a rate or length that is out of bounds. Decode then has ReadMono average the channels,
 * and Resample convert the result if its rate is not the mixer's. The decoders read through the
 * callbacks of MemoryFile, and the encoder writes through those of GrowingFile.
 */
#include "engine/audio/sound_file.h"

#include <mpg123.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <numeric>
#include <span>
#include <stdexcept>
#include <string>

namespace starpath {
namespace {

// Headers may claim anything. These bound the memory that one file can ask for.
constexpr int64_t kLongestSeconds = 15 * 60;
// With the limit above, ReadMono reserves at most 900 * 192000 = 172.8 million samples, or about
// 346 MB.
constexpr int64_t kHighestRate = 192000;

void Require(bool sound) {
  if (!sound) throw std::runtime_error("it is no whole Ogg, MP3 or WAV sound");
}

// Bytes in memory, behind the callbacks with which the decoders read a file.
struct MemoryFile {
  // Only a view: the encoded bytes have to outlive the decoder.
  std::string_view bytes;
  int64_t place = 0;

  static int64_t Size(void* self) { return std::ssize(static_cast<MemoryFile*>(self)->bytes); }
  static int64_t Tell(void* self) { return static_cast<MemoryFile*>(self)->place; }

  static int64_t Seek(void* self, int64_t offset, int whence) {
    const int64_t from = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? Tell(self) : Size(self);
    // Keeps the place between 0 and the size, because copy in Read throws for a place beyond the
    // end. With 100 bytes and the place at 90, an offset of 20 is cut to 10.
    return static_cast<MemoryFile*>(self)->place = from + std::clamp(offset, -from, Size(self) - from);
  }

  static ssize_t Read(void* self, void* into, size_t count) {
    auto& file = *static_cast<MemoryFile*>(self);
    const size_t copied = file.bytes.copy(static_cast<char*>(into), count, file.place);
    file.place += copied;
    return copied;
  }
};

// Bytes in memory that an encoder writes, and may go back over to fill in its header.
struct GrowingFile {
  Bytes bytes;
  sf_count_t place = 0;

  static GrowingFile& Of(void* self) { return *static_cast<GrowingFile*>(self); }
  static sf_count_t Size(void* self) { return std::ssize(Of(self).bytes); }
  static sf_count_t Tell(void* self) { return Of(self).place; }

  static sf_count_t Seek(sf_count_t offset, int whence, void* self) {
    const sf_count_t from = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? Tell(self) : Size(self);
    // Unlike in MemoryFile, the place may lie beyond the end; the next Write then grows the bytes
    // across the gap.
    return Of(self).place = std::max<sf_count_t>(0, from + offset);
  }

  static sf_count_t Read(void* into, sf_count_t count, void* self) {
    GrowingFile& file = Of(self);
    if (file.place >= Size(self)) return 0;
    const size_t copied = file.bytes.copy(static_cast<char*>(into), count, file.place);
    file.place += copied;
    return copied;
  }

  static sf_count_t Write(const void* from, sf_count_t count, void* self) {
    GrowingFile& file = Of(self);
    // A write inside the bytes replaces them, and only one that reaches past the end adds to them:
    // 10 bytes written at place 95 of 100 make 105.
    if (file.place + count > Size(self)) file.bytes.resize(file.place + count);
    std::copy_n(static_cast<const char*>(from), count, file.bytes.begin() + file.place);
    file.place += count;
    return count;
  }
};

// The common face of the two libraries for Open and ReadMono. The constructor of a derived class
// fills in frames, rate and channels or throws; they are the file's own claims until Open has
// checked them. It cannot be copied, since the library keeps the address of file_.
class Decoder {
 public:
  explicit Decoder(std::string_view encoded) : file_{encoded} {}
  Decoder(const Decoder&) = delete;
  virtual ~Decoder() = default;

  // Gives the channels interleaved, and returns how many values that were: none at the end.
  virtual size_t Read(std::span<float> into) = 0;

  int64_t frames = 0;
  long rate = 0;
  int channels = 0;

 protected:
  // Being in the base, it is destroyed after the derived class's handle, which points to it.
  MemoryFile file_;
};

class OggOrWavDecoder : public Decoder {
 public:
  explicit OggOrWavDecoder(std::string_view encoded) : Decoder(encoded) {
    SF_VIRTUAL_IO access{
        .get_filelen = MemoryFile::Size,
        .seek = [](sf_count_t offset, int whence,
                   void* file) { return MemoryFile::Seek(file, offset, whence); },
        .read = [](void* into, sf_count_t count, void* file) { return MemoryFile::Read(file, into, count); },
        .tell = MemoryFile::Tell};
    SF_INFO info{};
    handle_.reset(sf_open_virtual(&access, SFM_READ, &info, &file_));
    Require(handle_ != nullptr);
    frames = info.frames;
    rate = info.samplerate;
    channels = info.channels;
  }

  size_t Read(std::span<float> into) override {
    // The count is of single values, not of frames. A negative one would become huge as a size_t,
    // so it is made 0, which ReadMono refuses.
    return std::max<sf_count_t>(0, sf_read_float(handle_.get(), into.data(), std::ssize(into)));
  }

 private:
  std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> handle_{nullptr, sf_close};
};

// libsndfile reads MP3 through mpg123 too, but lets it print its complaints on standard error.
class Mp3Decoder : public Decoder {
 public:
  explicit Mp3Decoder(std::string_view encoded) : Decoder(encoded) {
    mpg123_handle* mp3 = handle_.get();
    Require(mp3 != nullptr);
    // Read depends on the forced float output when it turns bytes into a count of values.
    mpg123_param(mp3, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_FORCE_FLOAT | MPG123_SKIP_ID3V2, 0);
    mpg123_replace_reader_handle(mp3, MemoryFile::Read, MemoryFile::Seek, nullptr);
    // The scan goes through all the MP3 frames, so that mpg123_length is exact and no estimate;
    // ReadMono insists on getting that many.
    Require(mpg123_open_handle(mp3, &file_) == MPG123_OK && mpg123_scan(mp3) == MPG123_OK &&
            mpg123_getformat(mp3, &rate, &channels, nullptr) == MPG123_OK);
    // Negative on failure, which Open refuses.
    frames = mpg123_length(mp3);
  }

  size_t Read(std::span<float> into) override {
    size_t bytes = 0;
    // The status is not used: a count of 0 bytes stands for the end and for a failure alike.
    mpg123_read(handle_.get(), into.data(), into.size_bytes(), &bytes);
    return bytes / sizeof(float);
  }

 private:
  std::unique_ptr<mpg123_handle, void (*)(mpg123_handle*)> handle_{mpg123_new(nullptr, nullptr),
                                                                   mpg123_delete};
};

std::unique_ptr<Decoder> Open(std::string_view encoded) {
  std::unique_ptr<Decoder> decoder;
  // In a WAV file, RIFF and a four-byte size come before WAVE, hence the 8. Any other RIFF file
  // fails the test in the other branch.
  if (encoded.starts_with("OggS") || (encoded.starts_with("RIFF") && encoded.find("WAVE") == 8)) {
    decoder = std::make_unique<OggOrWavDecoder>(encoded);
  } else {
    // An MP3 starts with an ID3 tag or directly with a frame, whose first byte is 0xff.
    Require(encoded.starts_with("ID3") || encoded.starts_with('\xff'));
    decoder = std::make_unique<Mp3Decoder>(encoded);
  }
  // Later code divides by both channels and rate, so neither may be 0. The rate is also bounded
  // before the next line multiplies by it: at 44100 that allows 900 * 44100 = 39,690,000 frames.
  Require(decoder->channels > 0 && decoder->rate > 0 && decoder->rate <= kHighestRate);
  Require(decoder->frames > 0 && decoder->frames <= kLongestSeconds * decoder->rate);
  return decoder;
}

Samples ReadMono(Decoder& decoder) {
  constexpr size_t kFramesPerRead = 4096;
  std::vector<float> block(kFramesPerRead * decoder.channels);
  Samples mono;
  mono.reserve(decoder.frames);
  while (std::ssize(mono) < decoder.frames) {
    const size_t frames = decoder.Read(block) / decoder.channels;
    // The sound ended before the length it claimed. Without this the loop would never finish.
    Require(frames > 0);
    for (size_t i = 0; i < frames; ++i) {
      const float* frame = &block[i * decoder.channels];
      const float mean = std::accumulate(frame, frame + decoder.channels, 0.0f) / decoder.channels;
      // Clamping lets NaN through, and converting that to an integer is undefined, so it becomes
      // silence. Stereo values of 0.5 and -0.1 have the mean 0.2 and give 6553.
      mono.push_back(std::isnan(mean) ? 0 : static_cast<int16_t>(std::clamp(mean, -1.0f, 1.0f) * INT16_MAX));
    }
  }
  return mono;
}

// Linear, which will do for recorded speech. Baked clips are at the mixer's rate already.
Samples Resample(const Samples& from, int64_t rate) {
  // Rounded down, which keeps `before` inside `from` for every i.
  Samples to(from.size() * kMixRate / rate);
  for (size_t i = 0; i < to.size(); ++i) {
    const size_t before = i * rate / kMixRate;
    // The remainder is the way from one sample to the next. From 22050, i = 3 gives 66150:
    // `before` is 1 and the fraction 0.5, halfway between samples 1 and 2.
    const float fraction = static_cast<float>(i * rate % kMixRate) / kMixRate;
    // After the last sample there is no next one, so it is blended with itself.
    to[i] =
        static_cast<int16_t>(std::lerp(from[before], from[std::min(before + 1, from.size() - 1)], fraction));
  }
  return to;
}

}  // namespace

float SoundFile::Measure(std::string_view encoded) {
  const auto decoder = Open(encoded);
  // Open lets through only frames and rates above 0, so the length is never 0, which AudioClip
  // takes to mean empty.
  return static_cast<float>(decoder->frames) / decoder->rate;
}

Samples SoundFile::Decode(std::string_view encoded) {
  const auto decoder = Open(encoded);
  if (decoder->rate == kMixRate) return ReadMono(*decoder);
  return Resample(ReadMono(*decoder), decoder->rate);
}

// libsndfile writes MPEG through LAME.
Bytes SoundFile::EncodeMp3(std::span<const int16_t> sound, int rate) {
  SF_VIRTUAL_IO access{.get_filelen = GrowingFile::Size,
                       .seek = GrowingFile::Seek,
                       .read = GrowingFile::Read,
                       .write = GrowingFile::Write,
                       .tell = GrowingFile::Tell};
  SF_INFO info{.samplerate = rate, .channels = 1, .format = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III};
  GrowingFile file;
  SNDFILE* handle = sf_open_virtual(&access, SFM_WRITE, &info, &file);
  if (!handle) throw std::runtime_error(std::string("cannot encode MP3: ") + sf_strerror(nullptr));
  const bool whole = sf_write_short(handle, sound.data(), std::ssize(sound)) == std::ssize(sound);
  // Copied before sf_close, after which the handle may not be used.
  const std::string failure = sf_strerror(handle);
  // sf_close stands first so that it runs even after a short write. It also completes the file
  // through the callbacks, so the bytes are not whole until it has returned.
  if (sf_close(handle) != 0 || !whole) throw std::runtime_error("cannot encode MP3: " + failure);
  return std::move(file.bytes);
}

}  // namespace starpath
