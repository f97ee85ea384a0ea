#pragma once

#include <functional>
#include <vector>

#include "engine/registry/registry.h"
#include "engine/render/picture.h"
#include "engine/scene/component.h"
#include "net/records/level_type.h"
#include "net/records/res_info.h"
#include "startup/loading/loading_type.h"

namespace starpath {

// The visit to a level. It lives as long as the process, and is never stored.
struct EnglishHelper {
  static void Describe(Class<EnglishHelper>& c);

  static inline int LevelId = 0;    // 0 on the map.
  static inline int LevelKind = 0;  // 0 when entered through the popup, 1 for the number course.
  static inline LevelType currentModule = LevelType::None;
  static inline int Star = 3;  // Earned in the current module. Opening a module does not reset it.
  static inline int OldStar = 0;
  static inline bool IsCompleteNow = false;  // This visit has completed the level for the first time.
  static inline bool IsNewPlay = false;

  // The sum that the math guide shows.
  static inline int GuideNum1 = 0;
  static inline int GuideNum2 = 0;
  static inline int GuideType = 0;
  static inline bool IsKouJue = false;  // The guide ends in a rhyme scene.

  // Each opens the first scene of that pack of the level, behind its intro and with a fresh script.
  static void LoadLearnScene();
  static void LoadRecognizeScene();
  static void LoadCreatorScene();
  static void LoadDrawScene();
  static void LoadGameScene();
  // The song and the test are built in.
  static void LoadSingScene();
  static void LoadExamScene();
  // Another scene of the lesson's pack, without a script of its own.
  static void LoadLearnGameScene(const std::string& sceneName, bool immediately);
  // Queues the level's videos; they play at the next GoLoading, or at once.
  static void LoadVideo(const std::string& videoName, bool immediately);
  static void LoadVideo(const std::vector<std::string>& videoNameList, bool immediately);
  static void LoadVideoAndScene(const std::string& videoName, const std::string& sceneName);
  static void LoadVideoAndScene(const std::vector<std::string>& videoNameList, const std::string& sceneName);
  static void GoLoading();
  // Another scene of the game pack, or of the recognise pack while that is played, whose script goes on.
  // Only the name has any effect.
  static void LoadScene(const std::string& sceneName, bool immediately);
  static void LoadScene(const std::string& sceneName, LevelResType resType, bool immediately);
  // Goes back to the map instead when a downloaded level lacks the scene's bundle.
  static void LoadModuleScene(const std::string& sceneName, const std::string& scenePath,
                              const std::string& assetPath, const std::string& assemblyPath,
                              LoadingType loadingType);

  // Each stores the module's stars and leads on: to the reward, or back to a list.
  static void CompleteLearn();
  static void CompleteRecognize();
  static void CompleteCreator();
  static void CompleteSing();
  static void CompleteDraw();
  static void Complete();  // Of the practise module, with the stars that it has set.
  static void CompleteExam();

  // The module that follows the current one, or the map.
  static void LoadNextScene();
  static void SkinModule() { LoadNextScene(); }
  // Mistakes only ever lower the stars of a module, but for a first count.
  static void SetWrong(int wrongNum);
  static void ShowGuide(int type, int num1, int num2);
  static void HiddenGuide();

  // Where the lesson's and the song's videos lie, below the save folder also for the built-in level.
  static std::string GetLearnVideoPath();
  static std::string GetSingVideoPath();
  static void ShowAniaml();
  // Fills the target with the source resampled to the target's size, smoothly.
  static void ScaleTexture(const PicturePtr& source, const PicturePtr& target);
  // The bar that switches between the scenes of a practise module.
  static void AddGameSceneControl();

  // Single slots in which the module scenes and the level scripts meet. A registration replaces the last;
  // firing an empty slot does nothing.
  using Action = std::function<void()>;
  using TextAction = std::function<void(const std::string&)>;
  using VideoAction = std::function<void(const std::string&, const std::string&, const std::string&)>;
  static void StartWrite(Action WriteAction_1, Action WriteAction_2);
  static void FinishWrite_1();
  static void FinishWrite_2();
  static void BeeGameActionStart(Action ActionCallBack);
  static void SkySeaGameActionStart(Action ActionCallBack);
  static void BeeGameAction();
  static void SkySeaGameAction();
  static void AddVideoCallback(VideoAction vAction);
  static void VideoCallback(const std::string& name, const std::string& type, const std::string& path);
  // The host listens to the child saying the level's word; its answers come to the slots.
  static void StartOralEvaluation(TextAction EvaluationAction, TextAction YinLangChange);
  static void StartOralEvaluationTest(TextAction EvaluationAction, TextAction GetLocalAudio,
                                      TextAction YinLangChange);
  static void StopOralEvaluation();
  // Answers of the host's speech scoring, passed on unchanged.
  static void OralEvaluationCallback(const std::string& result);
  static void VolumeChangedCallback(const std::string& result);
  static void LocalMp3Callback(const std::string& result);

  static void CheckRecordPermission();

  // Leave the module, for the map and for the list of tests.
  static void ActionBack();
  static void ActionBackExam();

  // Has the host ask for the device permissions that the app needs.
  static void ApplyPermission();
  // The built-in level's films are played from its folder among the saved packs, as every level's are: puts
  // a copy of one there when it is missing, or, with `overwrite`, when it differs from the built-in one.
  static void CopyDirIntoDestDirectory(const std::string& sourceFileName, const std::string& muduleName,
                                       bool overwrite);

  static inline TextAction mEvaluationAction;
  static inline TextAction mGetLocalAudio;
  static inline TextAction mYinLangChange;
  static inline Action mWriteAction_1;
  static inline Action mWriteAction_2;
  static inline Action mActionCallBack;
  static inline VideoAction mVideoAction;

 private:
  static void StoreModule(LevelType module);
  // For the modules that have no way of going wrong.
  static void CompleteWithAllStars(LevelType module);
  static void GoRewardStar();
};

// Takes the host's answers by name, and hands them to EnglishHelper.
class NativeCallbackReceiver : public Component {
 public:
  static void Describe(Class<NativeCallbackReceiver>& c);

  void StopOralEvaluationCallback(const std::string& result);
  void VolumeChangedCallback(const std::string& result);
  void LocalAudiosCallback(const std::string& result);

 private:
  void OnCreate() override;
};

}  // namespace starpath
