#pragma once

#include "core/media/audio_helper.h"
#include "engine/animator/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/render/drawable.h"
#include "net/records/level_info.h"
#include "net/records/res_info.h"

namespace starpath {

// The level map: a long landscape that scrolls sideways, with a box for each level of the list. On each
// entry it refreshes what is outdated, builds the boxes, and scrolls to the level just visited or else to
// the one being studied; coming back from a level it celebrates a first completion, or reopens its popup.
// It sits on the map's camera.
class Main : public Component {
 public:
  static void Describe(Class<Main>& c);

  ObjectRef scrollView;
  ObjectRef rectViewport;
  ObjectRef rectScrollContent;
  Ref<Animator> animDinosaur2, animDinosaur3, elephant2, elephant3, elephant2_2, elephant3_3, flamingo2,
      flamingo3, flamingo4, giraffe2, hotAirBalloon2, lion2;

  // Nothing to do: the boxes are built anew on each entry.
  void RefreshLevel() {}
  void ResetPlayStatus();
  void QuickLoginFailCallback(const std::string& message);
  void QuickLoginSuccessCallback(const std::string& token);
  // Plays "Audios/" + name on the source, and calls back once it has been heard.
  static void PlayAudio(const Ref<AudioSource>& source, const std::string& name,
                        std::function<void()> callback) {
    AudioHelper::PlayAudio(source, name, std::move(callback));
  }
  void ShowCompleteNowFinish();

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void OnLateFrame() override;

  Routine RequestLevels();
  Routine RequestPacks();
  void BuildBoxes();
  void PackListStep();
  void ScrollToTarget();
  void CheckVersion();
  void Greet();
  void StartScenery();

  ObjectRef levels;
  Ref<AudioSource> audioEffects, audioDub;
  int studyLevel = 1;
  float distance = 0;
  int completeLevelId = 0;
  float scrollWidth = 0;
  bool boxesBuilt = false;
  bool packsReady = false;
};

// A level's box on the map. Its animator shows it as it is: "4" waiting, "0" pointing the way in for the
// first time, "3" done, with the level's icon, and "1" the moment that it is done for the first time.
class LevelItem : public Component {
 public:
  static void Describe(Class<LevelItem>& c);

  Ref<Animator> animBox;
  Ref<SpriteRenderer> spLevelNum;
  int levelIndex = 0;
  int StudyLevel = 1;
  Ref<AudioSource> audioEffects, audioDub;
  int LevelId = 0;

  void InitUI(const std::shared_ptr<LevelInfo>& info);
  void UpdateStatus(bool completeNow);
  void ShowCompleteNow() { Start(CompleteNow()); }
  void ClickItem();
  void OpenLevelMenu();
  void OpenWrite();
  void ShowStudyGuide() {}
  // Plays "Audios/" + name on the source, and calls back once it has been heard.
  static void PlayAudio(const Ref<AudioSource>& source, const std::string& name,
                        std::function<void()> callback) {
    AudioHelper::PlayAudio(source, name, std::move(callback));
  }
  void ResetClick(const std::string& name);

 private:
  void OnStart() override;
  void OnDestroy() override;
  Routine CompleteNow();
  void ShowIcon();

  std::shared_ptr<LevelInfo> levelInfo;
  bool isClicked = false;
};

// On the armature that reveals the map: tells the map when its first animation has played.
class ShowLevel : public Component {
 public:
  static void Describe(Class<ShowLevel>& c);

  ObjectRef armature;

 private:
  void OnStart() override;
};

}  // namespace starpath
