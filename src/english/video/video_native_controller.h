#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/skeleton/armature.h"
#include "engine/video/video_player.h"
#include "english/video/timed_video.h"

namespace starpath {

// Plays the video of the level's word, paused and annotated by its timing file, and ends the module when it
// ends. The lesson and the song are one player: each names only its row of differences.
//
// It plays the VideoPlayer of the scene's object "VideoPlayer". Each frame it reads the video's clock and
// fires, in list order, at most one due message and one due pause. The level script, or the song's game,
// answers a message with "ResetVideo", which plays on; "PauseVideo" pauses. A video that is missing or
// cannot be played ends the module at once.
class TimedVideoController : public Component {
 public:
  using Send =
      std::function<void(const std::string& word, const std::string& type, const std::string& audio)>;

  struct Row {
    std::string (*folder)();         // Of the level's video files.
    const char* prefix;              // Of the video's file name.
    bool configInPack;               // The timing file is in the level pack, or else built in.
    const char* configName;          // Its path, from the word: "Study/%s/Config/config_%s.txt".
    bool directAudio;                // Sets the sound to go straight out.
    bool languageControl;            // Has a language control to put away.
    bool listenFirst;                // Listens before the first video starts, or after.
    bool announcePrepared;           // Lifts the transition once the video shows.
    bool waitsForAnswerWhilePaused;  // Skips the frame while paused with a message pending.
    bool usesStopTimes;
    bool pausesToShowObjects;  // A "ShowObjects" message pauses before it is sent.
    void (*send)(const std::string&, const std::string&, const std::string&);
    void (*complete)();
  };

  static void Describe(Class<TimedVideoController>& c);

  Ref<VideoPlayer> videoPlayer;
  int videoIndex = 0;
  std::vector<std::string> videoList;
  std::optional<TimedTarget> configInfo;
  bool isPause = false;
  bool isMsg = false;
  int timeIndex = 0;
  int msgTimeindex = 0;
  float CurSceond = 0;
  int TmpSecond = 0;
  std::string TargetWord;
  bool VideoWorking = false;
  Ref<Armature> LanguageSetting;  // Of the lesson's language control, which is not offered.

  void PauseVideos();
  void ResetVideos();
  void PlayNextVideo();
  void PlayVideo(const std::string& path);
  void ChangeScene();
  void ReadConfig();

  // Buttons of the scene.
  void ClickPlay();
  void ClickSkin();
  void FinishPlay();
  void ClickTestPlay();
  void ClickTestPause();

 protected:
  explicit TimedVideoController(const Row& row) : row_(row) {}

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override;
  void Listen();
  void Prepared();
  void SendMessage(const TimedDetail& entry);
  void LiftTransition();

  const Row& row_;
  bool listening_ = false;
  bool ended_ = false;
  int objectsShown_ = 0;
};

// The lesson of the learn module: its script is told each message on the event bus ("VideoAction") and
// answers with "ResetVideo" when the child has done what it asked.
class LearnVideoNativeController : public TimedVideoController {
 public:
  using DescribedBase = TimedVideoController;
  static void Describe(Class<LearnVideoNativeController>& c);

  LearnVideoNativeController();
};

// The song of the song module: its messages go to the song's game through the router's video callback.
class VideoNativeController : public TimedVideoController {
 public:
  using DescribedBase = TimedVideoController;
  static void Describe(Class<VideoNativeController>& c);

  VideoNativeController();
};

}  // namespace starpath
