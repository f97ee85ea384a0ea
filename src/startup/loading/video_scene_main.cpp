/*
 * Plays the files of the current LoadVideo in turn and then leaves the scene. OnStart can read
 * them because the controller stays current while its scene is up. The start, the end of a clip
 * and FinishPlay all lead to PlayNext, where next_ is the index of the file to play next.
 */
#include "startup/loading/video_scene_main.h"

#include "core/files/path_helper.h"
#include "engine/log/log.h"
#include "startup/loading/back_to_map.h"
#include "startup/loading/controllers.h"
#include "startup/loading/loading_manager.h"

namespace starpath {
namespace {

constexpr auto kVideoExtension = ".mp4";

}  // namespace

STARPATH_REGISTER(VideoSceneMain);

void VideoSceneMain::Describe(Class<VideoSceneMain>& c) {
  c.Field("videoPlayer", &VideoSceneMain::videoPlayer).Operation("FinishPlay", &VideoSceneMain::FinishPlay);
}

std::vector<std::string> VideoSceneMain::VideoFiles(const std::string& videoPath,
                                                    const std::vector<std::string>& names) {
  const fs::path where = PathHelper::RemoveFileProtocol(videoPath);
  // Without names the path is itself the one file to play.
  if (names.empty()) return {where.string()};
  std::vector<std::string> files;
  for (const std::string& name : names) {
    fs::path file = where / name;
    // In the folder "/v", "intro" becomes "/v/intro.mp4", while "intro.webm" keeps its extension.
    if (!file.has_extension()) file += kVideoExtension;
    files.push_back(file.string());
  }
  return files;
}

void VideoSceneMain::OnStart() {
  const Ref<BaseLoad> current = LoadingManager::getInstance().GetCurrent();
  if (const auto* load = dynamic_cast<const LoadVideo*>(current.Get())) {
    files_ = VideoFiles(load->VideoPath, load->VideoNameList);
    Log::Info("VideoScene plays {} videos from {}", files_.size(), load->VideoPath);
  } else {
    // The list stays empty, so the PlayNext below leaves the scene at once.
    Log::Warning("VideoScene has no video to play");
  }
  videoPlayer->loopPointReached.Add(this, [this] { PlayNext(); });
  PlayNext();
}

void VideoSceneMain::FinishPlay() {
  // Ends the running clip only; any that remain are still played.
  videoPlayer->Stop();
  PlayNext();
}

void VideoSceneMain::PlayNext() {
  if (next_ < files_.size()) {
    videoPlayer->SetUrl(files_[next_++]);
    videoPlayer->Play();
    return;
  }
  // A further call may come while the scene is still closing. Without the flag it would call
  // GoLoading again and replace the load that was just presented.
  if (std::exchange(leaving_, true)) return;
  LoadingManager& loading = LoadingManager::getInstance();
  if (loading.HaveScene()) return loading.GoLoading();
  BackToMap(/*clearResources=*/false);
}

}  // namespace starpath
