/*
 * Registers the visit's shared state and its operations by name, and holds the rule that turns
 * mistakes into stars. Everything described is static, so it belongs to the process and needs no
 * object. SetWrong writes Star, which the completing methods store and Success reads for its show,
 * so its calls must come before the module is completed.
 */
#include "menu/router/english_helper.h"

#include "core/host/host_activity.h"

namespace starpath {

STARPATH_REGISTER(EnglishHelper);

// The strings are the names that the registry gets, separate from the C++ identifiers: when a
// method is renamed, its string has to stay for whoever uses it by name.
void EnglishHelper::Describe(Class<EnglishHelper>& c) {
  c.Field("LevelId", &LevelId).Field("currentModule", &currentModule);
  c.Field("Star", &Star).Field("OldStar", &OldStar);
  c.Field("IsCompleteNow", &IsCompleteNow).Field("IsNewPlay", &IsNewPlay);
  c.Field("GuideNum1", &GuideNum1).Field("GuideNum2", &GuideNum2);
  c.Field("GuideType", &GuideType).Field("IsKouJue", &IsKouJue);

  c.Operation("LoadLearnScene", &LoadLearnScene).Operation("LoadRecognizeScene", &LoadRecognizeScene);
  c.Operation("LoadCreatorScene", &LoadCreatorScene).Operation("LoadDrawScene", &LoadDrawScene);
  c.Operation("LoadGameScene", &LoadGameScene).Operation("LoadModuleScene", &LoadModuleScene);
  // LoadScene is overloaded, so its bare address would be ambiguous; the cast picks one signature.
  // Both overloads are registered under the same name, and LoadVideo and LoadVideoAndScene are
  // handled alike.
  c.Operation("LoadScene", static_cast<void (*)(const std::string&, bool)>(&LoadScene));
  c.Operation("LoadScene", static_cast<void (*)(const std::string&, LevelResType, bool)>(&LoadScene));
  c.Operation("ActionBack", &ActionBack).Operation("ActionBackExam", &ActionBackExam);
  c.Operation("ApplyPermission", &ApplyPermission).Operation("SetWrong", &SetWrong);
  c.Operation("LoadSingScene", &LoadSingScene).Operation("LoadExamScene", &LoadExamScene);
  c.Operation("LoadLearnGameScene", &LoadLearnGameScene).Operation("GoLoading", &GoLoading);
  c.Operation("LoadVideo", static_cast<void (*)(const std::string&, bool)>(&LoadVideo));
  c.Operation("LoadVideo", static_cast<void (*)(const std::vector<std::string>&, bool)>(&LoadVideo));
  c.Operation("LoadVideoAndScene",
              static_cast<void (*)(const std::string&, const std::string&)>(&LoadVideoAndScene));
  c.Operation("LoadVideoAndScene",
              static_cast<void (*)(const std::vector<std::string>&, const std::string&)>(&LoadVideoAndScene));
  c.Operation("CompleteLearn", &CompleteLearn).Operation("CompleteRecognize", &CompleteRecognize);
  c.Operation("CompleteCreator", &CompleteCreator).Operation("CompleteSing", &CompleteSing);
  c.Operation("CompleteDraw", &CompleteDraw).Operation("Complete", &Complete);
  c.Operation("CompleteExam", &CompleteExam).Operation("LoadNextScene", &LoadNextScene);
  c.Operation("SkinModule", &SkinModule)
      .Operation("ShowGuide", &ShowGuide)
      .Operation("HiddenGuide", &HiddenGuide);
  c.Operation("GetLearnVideoPath", &GetLearnVideoPath).Operation("GetSingVideoPath", &GetSingVideoPath);
  c.Operation("AddGameSceneControl", &AddGameSceneControl)
      .Operation("ShowAniaml", &ShowAniaml)
      .Operation("StartWrite", &StartWrite);
  c.Operation("FinishWrite_1", &FinishWrite_1).Operation("FinishWrite_2", &FinishWrite_2);
  c.Operation("BeeGameActionStart", &BeeGameActionStart)
      .Operation("SkySeaGameActionStart", &SkySeaGameActionStart);
  c.Operation("BeeGameAction", &BeeGameAction).Operation("SkySeaGameAction", &SkySeaGameAction);
  c.Operation("AddVideoCallback", &AddVideoCallback).Operation("VideoCallback", &VideoCallback);
  c.Operation("CheckRecordPermission", &CheckRecordPermission).Operation("ScaleTexture", &ScaleTexture);
  c.Operation("OralEvaluationCallback", &OralEvaluationCallback);
  c.Operation("StartOralEvaluation", &StartOralEvaluation)
      .Operation("StopOralEvaluation", &StopOralEvaluation);
  c.Operation("StartOralEvaluationTest", &StartOralEvaluationTest);
  c.Operation("VolumeChangedCallback", &VolumeChangedCallback)
      .Operation("LocalMp3Callback", &LocalMp3Callback);
  c.Operation("CopyDirIntoDestDirectory", &CopyDirIntoDestDirectory);
}

void EnglishHelper::SetWrong(int wrongNum) {
  constexpr int kManyMistakes = 3;
  if (Star <= 0) {
    // A first count, for a Star at zero or below: no mistakes give 3, one to three give 2, four or
    // more give 1.
    Star = wrongNum == 0 ? 3 : wrongNum > kManyMistakes ? 1 : 2;
  } else if (wrongNum > kManyMistakes) {
    Star = 1;
  } else if (wrongNum != 0 && Star == 3) {
    // From 3 stars, two mistakes leave 2 and five leave 1. A Star of 2 stays at 2 for up to three
    // mistakes and a Star of 1 stays at 1, so calling again with a smaller count gives nothing
    // back.
    Star = 2;
  }
}

// The caller decides when to ask: NativeCallbackReceiver does so at its creation, if the
// AgreePrivacy setting is 1.
void EnglishHelper::ApplyPermission() {
  HostActivity::Current().ApplyPermissions();
}

}  // namespace starpath
