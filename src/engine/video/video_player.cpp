/*
 * Takes a video from an address to moving pictures and sound. Prepare has a worker open the file,
 * decode the first picture and the sound; Finish takes these over and gives the file to a
 * FrameStream. While it plays, OnLateFrame works out the time from the step counter, shows the
 * picture due and ends the video at its length. Stop drops everything but the picture and the
 * address, so a later Play prepares again.
 */
#include "engine/video/video_player.h"

#include <charconv>

#include "engine/audio/playback.h"
#include "engine/jobs/jobs.h"
#include "engine/log/log.h"
#include "engine/render/screen.h"
#include "engine/ui/image.h"
#include "engine/video/frame_stream.h"

namespace starpath {
namespace {

constexpr std::string_view kFileScheme = "file://";

// An address without the file scheme is taken as a path as it stands, percent signs included.
fs::path PathOf(std::string_view url) {
  if (!url.starts_with(kFileScheme)) return fs::path(url);
  url.remove_prefix(kFileScheme.size());
  std::string path;
  for (size_t i = 0; i < url.size(); ++i) {
    unsigned char code = 0;
    const char* digits = url.data() + i + 1;
    // Both digits must be there and be hexadecimal, or the percent sign stays as text: "a%20b"
    // becomes "a b", while "a%2" and "a%4g" are kept.
    const bool escaped = url[i] == '%' && i + 2 < url.size() &&
                         std::from_chars(digits, digits + 2, code, 16).ptr == digits + 2;
    path += escaped ? static_cast<char>(code) : url[i];
    if (escaped) i += 2;
  }
  return path;
}

}  // namespace

// What a worker makes ready. The player may be gone by the time it is done.
struct VideoPlayer::Preparation {
  fs::path path;
  int audioTrack = 0;
  bool withSound = true;

  std::unique_ptr<VideoFile> file;
  std::optional<VideoPicture> first;
  AudioClipPtr sound;
  std::string problem;

  // Runs on the worker, so it touches nothing of the player and turns exceptions into a text for
  // Finish to report.
  void Run() {
    try {
      file = VideoFile::Open(path);
      first = file->NextPicture();
      if (!first) throw std::runtime_error("it holds no pictures");
      // Handed over as it is decoded, rather than as a sound file to decode again: a song is megabytes.
      if (withSound) sound = AudioClip::FromSamples(file->DecodeAudio(audioTrack));
    } catch (const std::exception& error) {
      problem = error.what();
      // A null file is how Finish recognises failure. It also applies when the file opened well
      // but its sound could not be decoded.
      file.reset();
    }
  }
};

STARPATH_REGISTER(VideoPlayer);

void VideoPlayer::Describe(Class<VideoPlayer>& c) {
  c.Property("url", &VideoPlayer::Url, &VideoPlayer::SetUrl)
      .Field("audioTrack", &VideoPlayer::audioTrack)
      .Field("audioOutputMode", &VideoPlayer::audioOutputMode)
      .Field("prepareCompleted", &VideoPlayer::prepareCompleted)
      .Field("loopPointReached", &VideoPlayer::loopPointReached)
      .Field("errorReceived", &VideoPlayer::errorReceived)
      .Property("isPlaying", &VideoPlayer::IsPlaying)
      .Derived()
      .Property("isPrepared", &VideoPlayer::IsPrepared)
      .Derived()
      .Property("time", &VideoPlayer::CurrentTime)
      .Derived()
      .Property("length", &VideoPlayer::Length)
      .Derived()
      .Property("texture", &VideoPlayer::Texture)
      .Derived()
      .Operation("Prepare", &VideoPlayer::Prepare)
      .Operation("Play", &VideoPlayer::Play)
      .Operation("Pause", &VideoPlayer::Pause)
      .Operation("Stop", &VideoPlayer::Stop);
}

VideoPlayer::VideoPlayer() = default;

VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::SetUrl(std::string url) {
  if (url == url_) return;
  Stop();
  url_ = std::move(url);
}

double VideoPlayer::CurrentTime() const {
  if (!playing_) return earlierSeconds_;
  // Time comes from counted steps, on top of what had played before the last pause. If a second
  // has 60 steps, 90 steps after resuming at 2.0 give 3.5. The cap at the length lets OnLateFrame
  // see the end.
  const double seconds = static_cast<double>(Time::Frame() - playingSince_) / Time::kStepsPerSecond;
  return std::min(earlierSeconds_ + seconds, facts_.length);
}

void VideoPlayer::Prepare() {
  if (prepared_ || preparing_) return;
  if (url_.empty()) return Fail("it has no address");
  auto preparation = std::make_shared<Preparation>();
  preparation->path = PathOf(url_);
  preparation->audioTrack = audioTrack;
  preparation->withSound = audioOutputMode != VideoAudioOutputMode::None;
  preparing_ = preparation;
  Jobs::Run([preparation] { preparation->Run(); },
            [self = Ref(this), preparation] {
              // Stop clears preparing_, and a later Prepare sets another, so the result of an
              // abandoned preparation is dropped here. The reference covers a player that has been
              // destroyed.
              if (self && self->preparing_ == preparation) self->Finish(*preparation);
            });
}

void VideoPlayer::Finish(Preparation& preparation) {
  preparing_.reset();
  if (!preparation.file) return Fail(preparation.problem);
  // The facts are read before the file moves into the stream, whose thread uses it from then on.
  facts_ = preparation.file->Describe();
  sound_ = std::move(preparation.sound);
  ShowPicture(std::move(preparation.first->texels));
  stream_ = std::make_unique<FrameStream>(std::move(preparation.file), url_);
  prepared_ = true;
  prepareCompleted();
  // Whoever hears prepareCompleted may have called Play or Stop, so the state is looked at afresh.
  if (wantsToPlay_ && prepared_ && !playing_) StartPlaying();
}

void VideoPlayer::Fail(const std::string& problem) {
  Log::Error("The video '{}' cannot be played: {}", url_, problem);
  errorReceived(problem);
  // The wish to play is cleared before the signal, so that a listener may call Play again.
  if (std::exchange(wantsToPlay_, false)) loopPointReached();
}

void VideoPlayer::Play() {
  if (ended_) Stop();
  // Set after Stop, which would clear it. If the video is not ready yet, Finish finds the wish and
  // starts playing.
  wantsToPlay_ = true;
  if (!prepared_) return Prepare();
  if (!playing_) StartPlaying();
}

void VideoPlayer::StartPlaying() {
  playing_ = true;
  playingSince_ = Time::Frame();
  // A playback that exists was paused, and goes on from its place; otherwise the sound begins from
  // the start.
  if (playback_) {
    playback_->SetPaused(false);
  } else if (sound_ && audioOutputMode == VideoAudioOutputMode::Direct) {
    playback_ = Audio::Begin(sound_);
  }
}

void VideoPlayer::Pause() {
  wantsToPlay_ = false;
  if (!playing_) return;
  // Read while playing_ is still true; afterwards CurrentTime would return the old value and lose
  // the time since the last start.
  earlierSeconds_ = CurrentTime();
  playing_ = false;
  if (playback_) playback_->SetPaused(true);
}

void VideoPlayer::Stop() {
  preparing_.reset();
  // Waits for the decoding thread, which may first have to finish the picture it is working on.
  stream_.reset();
  playback_.reset();
  sound_.reset();
  facts_ = {};
  prepared_ = wantsToPlay_ = playing_ = ended_ = false;
  earlierSeconds_ = 0;
}

void VideoPlayer::OnLateFrame() {
  if (!playing_) return;
  const double seconds = CurrentTime();
  // Nothing comes back while the picture on show is still the right one.
  if (auto texels = stream_->Take(seconds)) ShowPicture(std::move(*texels));
  if (seconds >= facts_.length) End();
}

void VideoPlayer::End() {
  earlierSeconds_ = facts_.length;
  playing_ = wantsToPlay_ = false;
  ended_ = true;
  playback_.reset();
  // Comes last, when the state is complete: a listener that calls Play finds ended_ set and starts
  // the video over.
  loopPointReached();
}

void VideoPlayer::ShowPicture(Bitmap texels) {
  // A picture of the same size gets new texels in place, so the objects that show it need not be
  // told. This holds for a second video too, since Stop keeps the picture.
  if (picture_ && picture_->TexelSize() == Vec2(texels.width, texels.height)) {
    picture_->EditTexels() = std::move(texels);
    return;
  }
  // The density makes the picture as high as the design, whatever its resolution: twice
  // kDesignHeight in texels gives a density of 2.
  const float density = static_cast<float>(texels.height) / Screen::kDesignHeight;
  picture_ = std::make_shared<Picture>(std::move(texels), PictureLayout{.density = density});
  if (const Ref<Image> image = Object()->Get<Image>()) {
    image->sprite = picture_;
    image->SetNativeSize();
  } else if (const Ref<SpriteRenderer> sprite = Object()->Get<SpriteRenderer>()) {
    sprite->sprite = picture_;
  }
}

}  // namespace starpath
