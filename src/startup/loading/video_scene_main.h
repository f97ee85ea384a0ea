#pragma once

#include "engine/video/video_player.h"

namespace starpath {

// The scene "VideoScene": plays the videos of the current LoadVideo one after another, and then goes on to
// whatever load waits behind it, or else back to the map. A video that cannot be played is passed over.
class VideoSceneMain : public Component {
 public:
  static void Describe(Class<VideoSceneMain>& c);

  Ref<VideoPlayer> videoPlayer;

  // The file of each video that a load names, in order. An empty list stands for the video at `videoPath`;
  // a name without an extension is an MP4 file.
  static std::vector<std::string> VideoFiles(const std::string& videoPath,
                                             const std::vector<std::string>& names);

  // Ends the video that plays, and so goes on to the next.
  void FinishPlay();

 private:
  void OnStart() override;
  void PlayNext();

  std::vector<std::string> files_;
  size_t next_ = 0;
  bool leaving_ = false;
};

}  // namespace starpath
