#pragma once

#include "core/media/audio_helper.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/image.h"
#include "engine/ui/text/text.h"
#include "net/records/level_info.h"
#include "net/records/level_type.h"
#include "net/records/progress_info.h"
#include "startup/downloads/download_file_queue.h"

namespace starpath {

// The popup of a letter or word level: its name and two entries, recognising or drawing, and practising.
class LevelMenu : public Component {
 public:
  static void Describe(Class<LevelMenu>& c);

  Ref<Text> textName;
  ObjectRef menuItems;

  void Binding(const std::shared_ptr<LevelInfo>& info);
  void ClickBack();

 private:
  void OnCreate() override;
  static Routine DropIn(ObjectRef item, float delay, float y);

  std::shared_ptr<LevelInfo> levelInfo;
  float parentY = 0;
};

// One module of the popup: done with its stars, or the next to study, which pulses. A tap brings its pack,
// with the progress on the entry, and then opens it.
class LevelMenuItem : public Component {
 public:
  static void Describe(Class<LevelMenuItem>& c);

  LevelType levelType = LevelType::None;
  ObjectRef star1, star2, star3;
  ObjectRef locked;
  ObjectRef complete;
  ObjectRef progressBg;
  ObjectRef unzip;
  ObjectRef itemBg;
  Ref<Image> imgProgress;
  Ref<Text> textProgress;
  ObjectRef unzipAnim;
  Ref<Text> textTitle;
  PicturePtr spriteStar;

  void Binding(const std::shared_ptr<LevelInfo>& info);
  void Click();
  void LoadScene(int levelId);
  void OnQueueComplete(int levelId);
  void OnQueueQuit(int levelId, const std::string& errMsg);
  void OnUpdateStatus(int levelId, QueueItemType itemType, QueueItemStatus itemStatus);
  void Progress(const std::string& moduleName, int itemId, const std::string& identify, float progress,
                int downloadLength, int totalLength);
  void SaveConfig();
  // Plays "Audios/" + name on the source, and calls back once it has been heard.
  static void PlayAudio(const Ref<AudioSource>& source, const std::string& name,
                        std::function<void()> callback) {
    AudioHelper::PlayAudio(source, name, std::move(callback));
  }

  bool IsCurrent() const { return curStudy; }
  bool IsComplete() const { return isComplete; }
  int Stars() const { return star; }

 private:
  void OnFrame() override;
  void OnDestroy() override { isDestory = true; }
  void DecideState();
  // Hears how the queue goes for as long as this entry exists.
  void Follow(std::shared_ptr<DownloadFileQueue> running);
  DownloadFileItem::ProgressAction ProgressOnThis();
  Routine AfterFailure();

  std::shared_ptr<LevelInfo> levelInfo;
  bool curStudy = false;
  bool isComplete = false;
  int star = 0;
  bool isDestory = false;
  bool isClicked = false;
  std::shared_ptr<ModuleProgressInfo> moduleProgress;
  bool playCurAnim = false;
  float scale = 1;
  bool isAdd = true;
  // Run by RunningQueues, so that the download goes on when the popup closes; a later tap on the module
  // follows it rather than starting another.
  std::shared_ptr<DownloadFileQueue> queue;
};

}  // namespace starpath
