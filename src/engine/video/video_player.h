#pragma once

#include "engine/audio/audio.h"
#include "engine/render/picture.h"
#include "engine/scene/component.h"
#include "engine/video/video_file.h"

namespace starpath {

class FrameStream;
class Playback;

enum class VideoAudioOutputMode { None, Direct };

inline EnumNames NamesOf(VideoAudioOutputMode) {
  return {"None", "Direct"};
}

// Plays a video file: its pictures, as high as the screen, into a texture that the Image or SpriteRenderer
// of the same object shows, and one of its audio tracks through the audio layer. The video's time is the
// game's clock, as the sound's is, so the two keep together with a device and without one.
//
// Preparing opens the file and decodes its sound on a worker; prepareCompleted comes at the start of a later
// step. Playing before that plays once it is prepared. The pictures are decoded on a thread of the player's
// own, which ends with it, with Stop and when it is switched off. A file that is missing or damaged logs
// an error with its path and raises errorReceived; if it was to play, loopPointReached follows, as for a
// video of no length.
class VideoPlayer : public Component {
 public:
  static void Describe(Class<VideoPlayer>& c);

  VideoPlayer();
  ~VideoPlayer() override;

  // Read when it prepares. Setting another stops what plays.
  const std::string& Url() const { return url_; }
  void SetUrl(std::string url);
  int audioTrack = 0;  // Of those that the file carries.
  VideoAudioOutputMode audioOutputMode = VideoAudioOutputMode::Direct;

  Signal<> prepareCompleted;
  Signal<> loopPointReached;  // At the end.
  Signal<std::string> errorReceived;

  void Prepare();
  void Play();
  void Pause();
  // Back to the beginning, letting go of the file. Playing again prepares it anew.
  void Stop();

  bool IsPlaying() const { return playing_; }
  bool IsPrepared() const { return prepared_; }
  // Seconds into the video.
  double CurrentTime() const;
  // Zero until it is prepared.
  double Length() const { return facts_.length; }
  // Null until it is prepared.
  const PicturePtr& Texture() const { return picture_; }

 private:
  struct Preparation;

  void OnLateFrame() override;
  void OnDisable() override { Stop(); }
  void OnDestroy() override { Stop(); }

  void Finish(Preparation& preparation);
  void Fail(const std::string& problem);
  void StartPlaying();
  void ShowPicture(Bitmap texels);
  void End();

  std::string url_;
  std::shared_ptr<Preparation> preparing_;
  std::unique_ptr<FrameStream> stream_;
  VideoFile::Facts facts_;
  AudioClipPtr sound_;
  std::shared_ptr<Playback> playback_;
  PicturePtr picture_;
  bool prepared_ = false;
  bool wantsToPlay_ = false;
  bool playing_ = false;
  bool ended_ = false;
  double earlierSeconds_ = 0;
  int64_t playingSince_ = 0;  // A step.
};

}  // namespace starpath
