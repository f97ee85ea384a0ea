/*
 * Plays a lesson or song video and sends its timed entries to the scene. One controller serves
 * both, and a row of switches holds what differs. At the start it reads the timing file and plays
 * the video; each frame it then compares the clock with the next message and, in a lesson, the
 * next stop. The scene steers it back through the pause and reset messages. When the videos run
 * out, or a button ends the module, the row's completion is called once.
 */
#include "english/video/video_native_controller.h"

#include <filesystem>

#include "core/events/messages.h"
#include "core/events/messenger.h"
#include "engine/assets/text_asset.h"
#include "engine/log/log.h"
#include "engine/settings/stored_settings.h"
#include "menu/router/english_helper.h"
#include "startup/bundles/resources_util.h"

namespace starpath {
namespace {

constexpr auto kVideoAction = "VideoAction";
constexpr auto kPauseVideo = "PauseVideo";
constexpr auto kResetVideo = "ResetVideo";
constexpr auto kShowObjects = "ShowObjects";
constexpr float kPutAway = 0.01f;  // The language control's scale: there, but not offered.
constexpr std::string_view kFileProtocol = "file://";

void BroadcastAction(const std::string& word, const std::string& type, const std::string& audio) {
  Messenger<std::string, std::string, std::string>::Broadcast(kVideoAction, word, type, audio);
}

std::string PlainPath(const std::string& path) {
  return path.starts_with(kFileProtocol) ? path.substr(kFileProtocol.size()) : path;
}

// A lesson waits for the child. With a msgtime of "12.3" and a stoptime of "13", the message goes
// out at 123 tenths and the video pauses at 130. No further message is sent until a reset clears
// isMsg.
const TimedVideoController::Row kLesson{
    .folder = &EnglishHelper::GetLearnVideoPath,
    .prefix = "lesson_",
    .configInPack = true,
    .configName = "Study/{0}/Config/config_{0}.txt",
    .directAudio = true,
    .languageControl = true,
    .listenFirst = true,
    .announcePrepared = false,
    .waitsForAnswerWhilePaused = true,
    .usesStopTimes = true,
    .pausesToShowObjects = false,
    .send = &BroadcastAction,
    .complete = &EnglishHelper::CompleteLearn,
};

// A song sends its messages without waiting for an answer and ignores the stop times. Only an
// entry of the type "ShowObjects" pauses it.
const TimedVideoController::Row kSong{
    .folder = &EnglishHelper::GetSingVideoPath,
    .prefix = "sing_",
    .configInPack = false,
    .configName = "Sing/{0}/Config/config_{0}",
    .directAudio = false,
    .languageControl = false,
    .listenFirst = false,
    .announcePrepared = true,
    .waitsForAnswerWhilePaused = false,
    .usesStopTimes = false,
    .pausesToShowObjects = true,
    .send = &EnglishHelper::VideoCallback,
    .complete = &EnglishHelper::CompleteSing,
};

}  // namespace

STARPATH_REGISTER(TimedVideoController);
STARPATH_REGISTER(LearnVideoNativeController);
STARPATH_REGISTER(VideoNativeController);

void TimedVideoController::Describe(Class<TimedVideoController>& c) {
  using Self = TimedVideoController;
  c.Field("videoIndex", &Self::videoIndex).Field("videoList", &Self::videoList);
  c.Field("isPause", &Self::isPause).Field("isMsg", &Self::isMsg);
  c.Field("timeIndex", &Self::timeIndex).Field("msgTimeindex", &Self::msgTimeindex);
  c.Field("CurSceond", &Self::CurSceond).Field("TmpSecond", &Self::TmpSecond);
  c.Field("TargetWord", &Self::TargetWord).Field("VideoWorking", &Self::VideoWorking);
  c.Operation("PauseVideos", &Self::PauseVideos).Operation("ResetVideos", &Self::ResetVideos);
  c.Operation("PlayNextVideo", &Self::PlayNextVideo).Operation("ChangeScene", &Self::ChangeScene);
  c.Operation("ClickPlay", &Self::ClickPlay).Operation("ClickSkin", &Self::ClickSkin);
  c.Operation("FinishPlay", &Self::FinishPlay);
  c.Operation("ClickTestPlay", &Self::ClickTestPlay).Operation("ClickTestPause", &Self::ClickTestPause);
}

void LearnVideoNativeController::Describe(Class<LearnVideoNativeController>& /*c*/) {}
void VideoNativeController::Describe(Class<VideoNativeController>& /*c*/) {}

LearnVideoNativeController::LearnVideoNativeController() : TimedVideoController(kLesson) {}
VideoNativeController::VideoNativeController() : TimedVideoController(kSong) {}

// ---- The scene starts, and the video with it

void TimedVideoController::OnStart() {
  // Kept false until ReadConfig is done, so that OnFrame does nothing before there is a clock to
  // follow.
  VideoWorking = false;
  TargetWord = StoredSettings::GetString("TargetWord", "a");
  const ObjectRef player = SceneObject::Find("VideoPlayer");
  videoPlayer = player ? player->Get<VideoPlayer>() : nullptr;
  if (row_.languageControl) {
    if (const ObjectRef language = SceneObject::Find("Language")) {
      LanguageSetting = language->Get<Armature>();
      language->SetLocalScale(Vec3(kPutAway));
    }
  }
  if (videoPlayer && row_.directAudio) videoPlayer->audioOutputMode = VideoAudioOutputMode::Direct;
  ReadConfig();
  isPause = isMsg = false;
  videoIndex = timeIndex = msgTimeindex = 0;
  CurSceond = 0;
  if (videoPlayer) {
    // The callbacks are added before the video is started, so that neither signal can come too
    // early to be heard. The end of a video leads to PlayNextVideo, which ends the module once the
    // list is used up.
    videoPlayer->loopPointReached.Add(this, [this] { PlayNextVideo(); });
    videoPlayer->prepareCompleted.Add(this, [this] { Prepared(); });
  }
  // No separator is added here, so the folder must already end with one.
  const std::string path = row_.folder() + row_.prefix + TargetWord + ".mp4";
  Log::Info("videoPath:{}", path);
  videoList = {path};
  if (row_.listenFirst) Listen();
  PlayNextVideo();
  // PlayNextVideo can end the module at once, as when the file is missing. A song that has ended
  // so does not begin to listen, whereas a lesson is already listening by then.
  if (!row_.listenFirst && !ended_) Listen();
}

void TimedVideoController::ReadConfig() {
  const std::string path = fmt::format(fmt::runtime(row_.configName), TargetWord);
  const std::shared_ptr<TextAsset> text =
      row_.configInPack ? ResourcesUtil::Load<TextAsset>(path) : Assets::TryLoad<TextAsset>(path);
  // A file that could not be loaded is passed on as empty text. That leaves configInfo without a
  // value, and the video still plays and its clock still runs, but no entry fires.
  configInfo = ReadTimedVideo(text ? text->text : std::string(), path);
  VideoWorking = true;
}

void TimedVideoController::Listen() {
  Messenger<>::AddListener(kPauseVideo, this, &TimedVideoController::PauseVideos);
  Messenger<>::AddListener(kResetVideo, this, &TimedVideoController::ResetVideos);
  listening_ = true;
}

void TimedVideoController::OnDestroy() {
  // Only listeners that were really added are removed; a song that ended at its start has none.
  if (!listening_) return;
  Messenger<>::RemoveListener(kPauseVideo, this, &TimedVideoController::PauseVideos);
  Messenger<>::RemoveListener(kResetVideo, this, &TimedVideoController::ResetVideos);
}

void TimedVideoController::Prepared() {
  if (!row_.announcePrepared) return Log::Info("prepared");
  Log::Info("PlayFirstFrameCallback");
  LiftTransition();
}

void TimedVideoController::LiftTransition() {
  Messenger<>::Broadcast(MsgConst::LoadSceneComplete);
}

// ---- Playing

void TimedVideoController::PlayNextVideo() {
  if (videoIndex >= static_cast<int>(videoList.size())) return ChangeScene();
  // The index moves on before the video is tried, so when PlayVideo finds no file and calls back
  // here, the next one is taken and the calls come to an end at ChangeScene.
  PlayVideo(videoList[static_cast<size_t>(videoIndex++)]);
}

void TimedVideoController::PlayVideo(const std::string& path) {
  std::error_code error;
  // With the error code, a path that cannot be examined counts as a missing file instead of
  // throwing.
  if (!videoPlayer || !std::filesystem::is_regular_file(PlainPath(path), error)) {
    Log::Error("There is no video {}, so the module ends", path);
    return PlayNextVideo();
  }
  videoPlayer->SetUrl(path);
  isPause = isMsg = false;
  videoPlayer->Play();
}

void TimedVideoController::ChangeScene() {
  // The end of the video, the skip button and FinishPlay can all lead here, and the flag lets only
  // the first of them complete the module.
  if (ended_) return;
  ended_ = true;
  VideoWorking = false;
  // The transition that covered the scene would otherwise wait for a picture that never comes.
  if (row_.announcePrepared && !(videoPlayer && videoPlayer->IsPrepared())) LiftTransition();
  row_.complete();
}

void TimedVideoController::PauseVideos() {
  Log::Info("PauseVideos");
  if (!videoPlayer) return;
  isPause = true;
  videoPlayer->Pause();
}

void TimedVideoController::ResetVideos() {
  if (!videoPlayer) return;
  // Both flags must fall: in a lesson, isMsg alone would still hold back the next message.
  isPause = isMsg = false;
  videoPlayer->Play();
}

// ---- The moments

void TimedVideoController::OnFrame() {
  if (!VideoWorking || ended_) return;
  // A paused lesson with an unanswered message stands still altogether: neither its clock fields
  // nor its indices move until a reset or the play button.
  if (row_.waitsForAnswerWhilePaused && isPause && isMsg) return;
  const VideoClock clock = ReadVideoClock(videoPlayer ? videoPlayer->CurrentTime() : 0);
  TmpSecond = clock.TmpSecond;
  CurSceond = clock.CurSceond;
  if (!configInfo) return;
  const auto index = [](int i) { return static_cast<size_t>(i); };
  const bool mayMessage = !row_.waitsForAnswerWhilePaused || !isMsg;
  // At most one message and one stop fire in a frame, the message first, so when both are due the
  // scene hears the message before the pause. After a jump, a song catches up on its entries one
  // frame at a time.
  if (mayMessage && IsDue(*configInfo, index(msgTimeindex), &TimedDetail::msgtime, clock)) {
    // The entry is copied and the index moved on before it is sent, so whatever the scene does in
    // reply finds this entry already dealt with.
    const TimedDetail entry = configInfo->pauseList[index(msgTimeindex++)];
    SendMessage(entry);
  }
  // While the video is paused the stop is not used up; it stays due and takes effect once the
  // video plays again.
  if (row_.usesStopTimes && !isPause && IsDue(*configInfo, index(timeIndex), &TimedDetail::stoptime, clock)) {
    ++timeIndex;
    PauseVideos();
  }
}

void TimedVideoController::SendMessage(const TimedDetail& entry) {
  if (!row_.waitsForAnswerWhilePaused) Log::Info("VideoTime:{}", entry.type);
  // Set before the sending, like the pause below, so that a reset which arrives during the send is
  // not undone afterwards.
  isMsg = true;
  const bool showObjects = row_.pausesToShowObjects && entry.type == kShowObjects;
  if (showObjects) PauseVideos();
  row_.send(configInfo->wordName, entry.type, entry.audios_1);
  // The song's game takes the messages once it is shown; a second showing would leave the song paused.
  if (showObjects && ++objectsShown_ > 1) ResetVideos();
}

// ---- Buttons

void TimedVideoController::ClickPlay() {
  if (!videoPlayer) return;
  // Unlike ResetVideos, this leaves isMsg alone: in a lesson the video and its clock go on, but
  // the next message still waits for a reset.
  if (!videoPlayer->IsPlaying()) {
    isPause = false;
    videoPlayer->Play();
  } else {
    videoPlayer->Pause();
    isPause = true;
  }
}

void TimedVideoController::ClickSkin() {
  if (videoPlayer) videoPlayer->Pause();
  // videoIndex already points past the video that was playing, so with a single video in the list
  // this goes straight to ChangeScene.
  PlayNextVideo();
}

// Ends the module at once. The video stops: left to play, it would go on under the reward, with its sound.
void TimedVideoController::FinishPlay() {
  if (videoPlayer) videoPlayer->Pause();
  ChangeScene();
}

void TimedVideoController::ClickTestPlay() {
  // Sent as a message instead of a direct call, so it takes the same way as a reset from the scene
  // and reaches this controller only once Listen has run.
  Messenger<>::Broadcast(kResetVideo);
}

void TimedVideoController::ClickTestPause() {
  Messenger<>::Broadcast(kPauseVideo);
}

}  // namespace starpath
