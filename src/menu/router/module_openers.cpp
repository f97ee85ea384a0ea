// The part of EnglishHelper that enters and leaves modules.

#include "core/files/path_helper.h"
#include "engine/base/files.h"
#include "engine/log/log.h"
#include "menu/router/english_helper.h"
#include "startup/catalogue/level_res_service.h"
#include "startup/downloads/background_download.h"
#include "startup/loading/controllers.h"
#include "startup/loading/loading_manager.h"
#include "startup/loading/pipeline/load_hot_patch.h"
#include "startup/scripts/app_domain.h"

namespace starpath {
namespace {

using Packs = LevelResService;

// A module that comes as a pack.
struct PackModule {
  LevelType type;
  const char* firstScene;
  // Name that OpenScene appends to the bundle folder to form the asset path.
  const char* resources;
  // Members of LevelResService that take the level's id, so a constant can describe the module
  // before a level is chosen.
  std::string (Packs::*bundleFolder)(int) const;
  std::string (Packs::*script)(int) const;
  LoadingType intro;
};

constexpr PackModule kLearn{LevelType::Learn,
                            "LearnScene_1",
                            "learnresources",
                            &Packs::GetLearnAssetBundlePath,
                            &Packs::GetLearnDllFilePath,
                            LoadingType::TransitionLearn};
constexpr PackModule kRecognize{LevelType::Recognize,
                                "RecognizeScene_1",
                                "recognizeresources",
                                &Packs::GetRecognizeAssetBundlePath,
                                &Packs::GetRecognizeDllFilePath,
                                LoadingType::LoadingRecognize};
constexpr PackModule kCreator{LevelType::Creator,
                              "CreatorScene_1",
                              "creatorresources",
                              &Packs::GetCreatorAssetBundlePath,
                              &Packs::GetCreatorDllFilePath,
                              LoadingType::LoadingCreator};
constexpr PackModule kDraw{LevelType::Draw,
                           "DrawScene_1",
                           "drawresources",
                           &Packs::GetDrawAssetBundlePath,
                           &Packs::GetDrawDllFilePath,
                           LoadingType::LoadingDraw};
constexpr PackModule kGame{LevelType::Game,        "GameScene_1",
                           "levelresources",       &Packs::GetAssetBundlePath,
                           &Packs::GetDllFilePath, LoadingType::LoadingGame};

// For kLearn the scene path is the bundle folder followed by LearnScene_1, and the asset path the
// same folder followed by learnresources, so the folder string must end in its separator.
// currentModule and the script's readiness are not touched here, which lets LoadScene move within
// a running module.
void OpenScene(const PackModule& module, const std::string& scene, LoadingType presentation) {
  const Packs& packs = Packs::getInstance();
  const std::string folder = (packs.*module.bundleFolder)(EnglishHelper::LevelId);
  EnglishHelper::LoadModuleScene(scene, folder + scene, folder + module.resources,
                                 (packs.*module.script)(EnglishHelper::LevelId), presentation);
}

void Open(const PackModule& module) {
  // LoadNextScene and LoadScene later go by currentModule, so it is set on entry. resetReady has
  // to come before the new load is queued and started, or the old script's state would still
  // stand.
  EnglishHelper::currentModule = module.type;
  AppDomainBll::getInstance().resetReady();
  OpenScene(module, module.firstScene, module.intro);
}

}  // namespace

void EnglishHelper::LoadLearnScene() {
  Open(kLearn);
}

void EnglishHelper::LoadRecognizeScene() {
  Open(kRecognize);
}

void EnglishHelper::LoadCreatorScene() {
  Open(kCreator);
}

void EnglishHelper::LoadDrawScene() {
  Open(kDraw);
}

void EnglishHelper::LoadGameScene() {
  Open(kGame);
}

namespace {

void OpenBuiltIn(LevelType type, const char* sceneName, LoadingType presentation, BaseLoad::Action back) {
  EnglishHelper::currentModule = type;
  auto load = std::make_unique<LoadPackage>();
  load->sceneName = sceneName;
  load->LoadSceneType = presentation;
  // Sing passes an empty action, so LoadPackage keeps the ActionBack it was created with; Exam
  // passes ActionBackExam, which leads to the list of tests.
  if (back) load->ActionBack = std::move(back);
  LoadingManager::getInstance().AddScene(std::move(load), /*checkRepeat=*/true);
  LoadingManager::getInstance().GoLoading();
}

}  // namespace

void EnglishHelper::LoadSingScene() {
  OpenBuiltIn(LevelType::Sing, "SingScene_1", LoadingType::TransitionLearn, {});
}

void EnglishHelper::LoadExamScene() {
  OpenBuiltIn(LevelType::Exam, "TestingScene", LoadingType::LoadingExam, &ActionBackExam);
}

void EnglishHelper::LoadLearnGameScene(const std::string& sceneName, bool /*immediately*/) {
  // Takes the lesson's folder and resources whatever currentModule says, and leaves currentModule
  // alone. LoadModuleScene starts the loading itself, so the flag has no effect.
  const std::string folder = Packs::getInstance().GetLearnAssetBundlePath(LevelId);
  LoadModuleScene(sceneName, folder + sceneName, folder + kLearn.resources, "", LoadingType::Loading1);
}

void EnglishHelper::LoadVideo(const std::string& videoName, bool immediately) {
  LoadVideo(std::vector{videoName}, immediately);
}

void EnglishHelper::LoadVideo(const std::vector<std::string>& videoNameList, bool immediately) {
  // Inside this method the bare name LoadVideo means the method itself, so the loader class needs
  // its namespace.
  auto load = std::make_unique<starpath::LoadVideo>();
  load->VideoPath = PathHelper::AddFileProtocol(Packs::getInstance().GetVideoPath(LevelId));
  load->VideoNameList = videoNameList;
  load->LevelId = LevelId;
  load->IsTeaching = false;
  // Queued without the repeat check that the scene loads ask for. Unless immediately is set, the
  // films wait in the queue for a later GoLoading.
  LoadingManager::getInstance().AddScene(std::move(load), /*checkRepeat=*/false);
  if (immediately) GoLoading();
}

void EnglishHelper::LoadVideoAndScene(const std::string& videoName, const std::string& sceneName) {
  LoadVideoAndScene(std::vector{videoName}, sceneName);
}

void EnglishHelper::LoadVideoAndScene(const std::vector<std::string>& videoNameList,
                                      const std::string& sceneName) {
  // The films go into the queue first and are not started; LoadScene then adds the scene behind
  // them and starts the queue with its own GoLoading.
  LoadVideo(videoNameList, false);
  LoadScene(sceneName, true);
}

void EnglishHelper::GoLoading() {
  LoadingManager::getInstance().GoLoading();
}

// The recognise module ends in a scene of its own pack, where the child writes the letter.
void EnglishHelper::LoadScene(const std::string& sceneName, bool /*immediately*/) {
  // Any current module other than Recognize falls back to the game pack. OpenScene is called
  // directly, because Open would set currentModule and reset the script's readiness.
  OpenScene(currentModule == LevelType::Recognize ? kRecognize : kGame, sceneName, LoadingType::Loading1);
}

void EnglishHelper::LoadScene(const std::string& sceneName, LevelResType, bool immediately) {
  LoadScene(sceneName, immediately);
}

void EnglishHelper::LoadModuleScene(const std::string& sceneName, const std::string& scenePath,
                                    const std::string& assetPath, const std::string& assemblyPath,
                                    LoadingType loadingType) {
  std::error_code ignored;
  // The built-in level skips this test. With the error_code overload a path that cannot be
  // examined counts as missing instead of throwing, and a folder of that name counts as missing
  // too.
  if (LevelId != Packs::kBuiltInLevel && !fs::is_regular_file(scenePath, ignored)) {
    Log::Warning("Level {} has no scene {}, so back it goes", LevelId, scenePath);
    return ActionBack();
  }

  auto load = std::make_unique<LoadHotPatch>();
  // The fields are filled before AddScene, since the move leaves load null.
  load->ModuleName = Packs::getInstance().ModuleName;
  load->LevelId = LevelId;
  load->AssemblyPath = assemblyPath;
  load->AssetPath = assetPath;
  load->ScenePath = scenePath;
  load->SceneName = sceneName;
  load->ActionBack = &ActionBack;
  load->LoadSceneType = loadingType;
  LoadingManager::getInstance().AddScene(std::move(load), /*checkRepeat=*/true);
  LoadingManager::getInstance().GoLoading();
  // While this module plays, the level's next packs arrive.
  if (LevelId > Packs::kBuiltInLevel) BackgroundDownload::getInstance().AddItem(LevelId);
}

// Takes no parameters, so its address can serve as the ActionBack of a queued load as well as
// being called directly; ActionBackExam is used in the same two ways.
void EnglishHelper::ActionBack() {
  Log::Info("ActionBack");
  LoadBack::Leave();
}

void EnglishHelper::ActionBackExam() {
  Log::Info("ActionBackExam");
  LoadBack::Leave("ExamList");
}

}  // namespace starpath
