// The part of EnglishHelper that finishes modules and leads from one to the next.

#include <algorithm>
#include <cmath>

#include "core/app/user_default_key.h"
#include "core/events/messenger.h"
#include "core/host/host_activity.h"
#include "core/ui/game_manager.h"
#include "engine/base/files.h"
#include "engine/log/log.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/settings/stored_settings.h"
#include "menu/router/english_helper.h"
#include "net/stores/level_service.h"
#include "net/stores/module_progress_service.h"
#include "startup/catalogue/level_res_service.h"
#include "startup/loading/controllers.h"
#include "startup/loading/loading_manager.h"

namespace starpath {
namespace {

constexpr int kAllStars = 3;

// Calling an empty std::function throws, so the slot is tested first.
template <class T>
void Fire(const T& slot, const auto&... arguments) {
  if (slot) slot(arguments...);
}

}  // namespace

void EnglishHelper::StoreModule(LevelType module) {
  // A visit without a level, such as a course opened from the book, counts for nothing.
  if (LevelId == 0) return;
  ModuleProgressService::getInstance().UpdateProgressForModule(LevelId, module, Star);
}

void EnglishHelper::GoRewardStar() {
  Instantiate("Prefabs/RewardStar/RewardStar");
}

void EnglishHelper::CompleteWithAllStars(LevelType module) {
  // Set before StoreModule, which passes Star on to the progress service.
  Star = kAllStars;
  StoreModule(module);
  GoRewardStar();
}

void EnglishHelper::CompleteLearn() {
  CompleteWithAllStars(LevelType::Learn);
}

void EnglishHelper::CompleteRecognize() {
  CompleteWithAllStars(LevelType::Recognize);
}

void EnglishHelper::CompleteCreator() {
  CompleteWithAllStars(LevelType::Creator);
}

void EnglishHelper::CompleteSing() {
  CompleteWithAllStars(LevelType::Sing);
}

// Same steps as CompleteWithAllStars, except that the reward comes as the scene RewardStar rather
// than as a prefab. The cast discards the result of Load on purpose.
void EnglishHelper::CompleteDraw() {
  Star = kAllStars;
  StoreModule(LevelType::Draw);
  static_cast<void>(Scenes::Load("RewardStar"));
}

// Takes Star as it stands, so the mistakes must have been counted through SetWrong before.
void EnglishHelper::Complete() {
  Log::Info("Star={}", Star);
  StoreModule(LevelType::Game);
  GoRewardStar();
}

void EnglishHelper::CompleteExam() {
  StoreModule(LevelType::Exam);
  ActionBackExam();
}

// Follows currentModule, which the openers set. A letter level goes Learn, Recognize, Game and
// then the main scene; another goes Learn, Draw, Game. Creator and Sing join the chain at Game,
// Exam leaves for the map, and None does nothing.
void EnglishHelper::LoadNextScene() {
  switch (currentModule) {
    case LevelType::Learn: {
      const auto level = LevelService::getInstance().GetInfo(LevelId);
      // A level that the list no longer knows has nowhere to go on to.
      if (!level) return ActionBack();
      return level->isLetter ? LoadRecognizeScene() : LoadDrawScene();
    }
    case LevelType::Recognize:
    case LevelType::Creator:
    case LevelType::Sing:
    case LevelType::Draw:
      return LoadGameScene();
    case LevelType::Game: {
      auto load = std::make_unique<LoadMain>();
      // The flags are set while the load is still owned here; AddScene takes it over, and
      // GoLoading then starts the queue.
      load->clearResources = true;
      load->updateProgress = true;
      LoadingManager::getInstance().AddScene(std::move(load), /*checkRepeat=*/true);
      return LoadingManager::getInstance().GoLoading();
    }
    case LevelType::Exam:
      return ActionBack();
    case LevelType::None:
      return;
  }
}

// The values are stored before the guide is shown, so that it can find the new sum. IsKouJue is
// cleared as well; a value set before this call does not survive it.
void EnglishHelper::ShowGuide(int type, int num1, int num2) {
  GuideType = type;
  GuideNum1 = num1;
  GuideNum2 = num2;
  IsKouJue = false;
  GameManager::Instance().ShowMathGuide();
}

void EnglishHelper::HiddenGuide() {
  GameManager::Instance().HideMathGuide();
}

namespace {

bool SameFile(const fs::path& a, const fs::path& b) {
  std::error_code error;
  // A failed file_size returns the largest uintmax_t. One failure thus makes the sizes differ, and
  // two leave error set, so a file that cannot be measured counts as different. Comparing sizes
  // first also spares reading both files when they cannot match.
  if (fs::file_size(a, error) != fs::file_size(b, error) || error) return false;
  return ReadFile(a) == ReadFile(b);
}

}  // namespace

void EnglishHelper::CopyDirIntoDestDirectory(const std::string& sourceFileName, const std::string& muduleName,
                                             bool overwrite) {
  const LevelResService& packs = LevelResService::getInstance();
  const fs::path from =
      fs::path(packs.GetItemPath(LevelResService::kBuiltInLevel)) / muduleName / sourceFileName;
  const fs::path to =
      fs::path(packs.GetRealItemPath(LevelResService::kBuiltInLevel)) / muduleName / sourceFileName;
  std::error_code error;
  if (!fs::exists(from, error))
    return Log::Warning("There is no built-in {} to put among the packs", from.string());
  // An existing copy is kept without being read when overwrite is false; otherwise it is replaced
  // just when its bytes differ.
  if (fs::exists(to, error) && (!overwrite || SameFile(from, to))) return;
  // The result of this step is not looked at by itself: copy_file sets error anew and fails if the
  // folder is missing, so the one test below covers both.
  fs::create_directories(to.parent_path(), error);
  fs::copy_file(from, to, fs::copy_options::overwrite_existing, error);
  if (error) Log::Error("Could not put {} among the packs: {}", to.string(), error.message());
}

std::string EnglishHelper::GetLearnVideoPath() {
  return LevelResService::getInstance().GetRealItemPath(LevelId) + "Learn/";
}

std::string EnglishHelper::GetSingVideoPath() {
  return LevelResService::getInstance().GetRealItemPath(LevelId) + "Sing/";
}

void EnglishHelper::ShowAniaml() {
  Messenger<>::Broadcast("WriteShowAnimal");
}

namespace {

// Between the four nearest texels, whose centres lie half a texel in; the edges repeat.
Texel SampleBilinear(const Bitmap& bitmap, float u, float v) {
  // With width 4, u = 0.5 gives x = 1.5: left is 1 and across 0.5, an even mix of columns 1 and 2.
  // At u = 0, x is -0.5 and floor gives -1, where a plain cast would give 0; at() then clamps
  // column -1 to 0, so the edge texel is used twice.
  const float x = u * static_cast<float>(bitmap.width) - 0.5f;
  const float y = v * static_cast<float>(bitmap.height) - 0.5f;
  const int left = static_cast<int>(std::floor(x));
  const int bottom = static_cast<int>(std::floor(y));
  const float across = x - static_cast<float>(left);
  const float up = y - static_cast<float>(bottom);
  const auto at = [&](int column, int row) {
    return bitmap.At(std::clamp(column, 0, bitmap.width - 1), std::clamp(row, 0, bitmap.height - 1));
  };
  const Texel corners[] = {at(left, bottom), at(left + 1, bottom), at(left, bottom + 1),
                           at(left + 1, bottom + 1)};
  // Same order as the corners, and they add up to 1: across 0.25 and up 0.5 give 0.375, 0.125,
  // 0.375 and 0.125.
  const float weights[] = {(1 - across) * (1 - up), across * (1 - up), (1 - across) * up, across * up};
  const auto mix = [&](uint8_t Texel::*channel) {
    float sum = 0;
    for (int i = 0; i < 4; ++i) sum += weights[i] * static_cast<float>(corners[i].*channel);
    // Rounding error could carry the sum just past 255, which would not fit the byte, hence the
    // clamp; lround then goes to the nearest value, 127.5 to 128.
    return static_cast<uint8_t>(std::lround(std::clamp(sum, 0.0f, 255.0f)));
  };
  return {mix(&Texel::r), mix(&Texel::g), mix(&Texel::b), mix(&Texel::a)};
}

}  // namespace

void EnglishHelper::ScaleTexture(const PicturePtr& source, const PicturePtr& target) {
  if (!source || !target || source->Empty() || target->Empty()) return;
  const Bitmap& from = source->Texels();
  Bitmap& to = target->EditTexels();
  for (int y = 0; y < to.height; ++y) {
    for (int x = 0; x < to.width; ++x) {
      to.At(x, y) = SampleBilinear(from, static_cast<float>(x) / static_cast<float>(to.width),
                                   static_cast<float>(y) / static_cast<float>(to.height));
    }
  }
}

void EnglishHelper::AddGameSceneControl() {
  Instantiate("Prefabs/GameControlCanvas");
}

void EnglishHelper::StartWrite(Action WriteAction_1, Action WriteAction_2) {
  mWriteAction_1 = std::move(WriteAction_1);
  mWriteAction_2 = std::move(WriteAction_2);
}

void EnglishHelper::FinishWrite_1() {
  Fire(mWriteAction_1);
}

void EnglishHelper::FinishWrite_2() {
  Fire(mWriteAction_2);
}

// The bee and the sky-sea game share this one slot: a registration by either replaces the other's,
// and both BeeGameAction and SkySeaGameAction fire whichever came last.
void EnglishHelper::BeeGameActionStart(Action ActionCallBack) {
  mActionCallBack = std::move(ActionCallBack);
}

void EnglishHelper::SkySeaGameActionStart(Action ActionCallBack) {
  mActionCallBack = std::move(ActionCallBack);
}

void EnglishHelper::BeeGameAction() {
  Fire(mActionCallBack);
}

void EnglishHelper::SkySeaGameAction() {
  Fire(mActionCallBack);
}

void EnglishHelper::AddVideoCallback(VideoAction vAction) {
  mVideoAction = std::move(vAction);
}

void EnglishHelper::VideoCallback(const std::string& name, const std::string& type, const std::string& path) {
  Fire(mVideoAction, name, type, path);
}

namespace {

std::string TargetWord() {
  // Read afresh at each call, so a changed setting takes effect at the next start or stop; "a" is
  // the default when nothing is stored.
  return StoredSettings::GetString("TargetWord", "a");
}

}  // namespace

void EnglishHelper::StartOralEvaluation(TextAction EvaluationAction, TextAction YinLangChange) {
  // The slots are filled before the host starts, so that its first answer finds the new callbacks.
  // mGetLocalAudio keeps its value here; the test variant sets it too.
  mEvaluationAction = std::move(EvaluationAction);
  mYinLangChange = std::move(YinLangChange);
  HostActivity::Current().StartOralEvaluation(TargetWord());
}

void EnglishHelper::StartOralEvaluationTest(TextAction EvaluationAction, TextAction GetLocalAudio,
                                            TextAction YinLangChange) {
  mEvaluationAction = std::move(EvaluationAction);
  mGetLocalAudio = std::move(GetLocalAudio);
  mYinLangChange = std::move(YinLangChange);
  HostActivity::Current().StartOralEvaluation(TargetWord());
}

void EnglishHelper::StopOralEvaluation() {
  // Stopping leaves the slots filled, so an answer that comes after it is still delivered.
  HostActivity::Current().StopOralEvaluation(TargetWord());
}

void EnglishHelper::OralEvaluationCallback(const std::string& result) {
  Fire(mEvaluationAction, result);
}

void EnglishHelper::VolumeChangedCallback(const std::string& result) {
  Fire(mYinLangChange, result);
}

void EnglishHelper::LocalMp3Callback(const std::string& result) {
  Fire(mGetLocalAudio, result);
}

void EnglishHelper::CheckRecordPermission() {
  HostActivity::Current().CheckPermission("a");
}

STARPATH_REGISTER(NativeCallbackReceiver);

void NativeCallbackReceiver::Describe(Class<NativeCallbackReceiver>& c) {
  c.Operation("StopOralEvaluationCallback", &NativeCallbackReceiver::StopOralEvaluationCallback);
  c.Operation("VolumeChangedCallback", &NativeCallbackReceiver::VolumeChangedCallback);
  c.Operation("LocalAudiosCallback", &NativeCallbackReceiver::LocalAudiosCallback);
}

void NativeCallbackReceiver::OnCreate() {
  // Device permissions are asked for at creation only if the stored AgreePrivacy setting is 1.
  if (StoredSettings::GetInt(UserDefaultKey::AgreePrivacy) == 1) EnglishHelper::ApplyPermission();
}

void NativeCallbackReceiver::StopOralEvaluationCallback(const std::string& result) {
  EnglishHelper::OralEvaluationCallback(result);
}

void NativeCallbackReceiver::VolumeChangedCallback(const std::string& result) {
  AndroidDebug::AndroidLog(result);
  EnglishHelper::VolumeChangedCallback(result);
}

void NativeCallbackReceiver::LocalAudiosCallback(const std::string& result) {
  AndroidDebug::AndroidLog(result);
  // Reaches mGetLocalAudio, which StartOralEvaluationTest fills; while that slot is empty the
  // answer is dropped.
  EnglishHelper::LocalMp3Callback(result);
}

}  // namespace starpath
