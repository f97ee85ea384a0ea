/*
 * Fills a level's popup with two module entries and takes a tap on one through to its scene.
 * LevelMenu creates the entries, gives them their type and level, and drops them into place. An
 * entry works out from the stored progress whether it is done or next, and shows that. On a tap it
 * queues whatever its pack still needs, or joins a queue that is already bringing the pack, and
 * loads the scene when the queue completes. The queue can outlive the popup, so its callbacks
 * check that the entry is still there before they touch it.
 */
#include "menu/map/level_menu.h"

#include "core/app/app_const.h"
#include "core/app/user_default_key.h"
#include "core/host/host_activity.h"
#include "core/tween/tween_util.h"
#include "core/ui/game_manager.h"
#include "engine/log/log.h"
#include "engine/scene/template.h"
#include "engine/settings/stored_settings.h"
#include "menu/router/english_helper.h"
#include "net/stores/level_service.h"
#include "net/stores/module_progress_service.h"
#include "startup/catalogue/level_res_service.h"
#include "startup/downloads/background_download.h"
#include "startup/downloads/running_queues.h"

namespace starpath {
namespace {

constexpr auto kTargetWord = "TargetWord";
constexpr float kDropDelay = 0.3f;
constexpr float kDropTime = 0.2f;
constexpr float kDropBelow = 20;
constexpr float kPulseTop = 1.1f;
constexpr float kPulseStep = 0.01f;
constexpr float kUnzipTurn = 130;  // Degrees a second.
constexpr float kLeastReportedProgress = 0.05f;
constexpr double kBytesPerMegabyte = 1'000'000;

// What an entry needs to show itself and fetch its pack. `folder` is the catalogue's method that
// gives the directory to unpack into; it is null for Exam, which Click sends off before any pack
// is looked up.
struct ModuleEntry {
  LevelType type;
  const char* title;
  const char* picture;
  LevelResType pack;
  std::string (LevelResService::*folder)(int) const;
  const char* tag;
};

constexpr ModuleEntry kEntries[] = {
    {LevelType::Learn, "学一学", "Sprites/LevelMenu/learn", LevelResType::Learn,
     &LevelResService::GetLearnPath, "Learn"},
    {LevelType::Recognize, "认一认", "Sprites/LevelMenu/recognize", LevelResType::Recognize,
     &LevelResService::GetRecognizePath, "Recognize"},
    {LevelType::Creator, "拼一拼", "Sprites/LevelMenu/creator", LevelResType::Creator,
     &LevelResService::GetCreatorPath, "Creator"},
    {LevelType::Sing, "听一听", "Sprites/LevelMenu/sing", LevelResType::Sing, &LevelResService::GetSingPath,
     "Sing"},
    {LevelType::Draw, "画一画", "Sprites/LevelMenu/draw", LevelResType::Draw, &LevelResService::GetDrawPath,
     "Ting"},
    {LevelType::Game, "练一练", "Sprites/LevelMenu/game", LevelResType::Game, &LevelResService::GetGamePath,
     "Game"},
    {LevelType::Exam, "测一测", "Sprites/LevelMenu/exam", LevelResType::None, nullptr, ""},
};

// Null for a type that is not in the table, such as None, so callers check before using it.
const ModuleEntry* EntryOf(LevelType type) {
  const auto found = std::ranges::find(kEntries, type, &ModuleEntry::type);
  return found == std::end(kEntries) ? nullptr : found;
}

// The order in which a level's modules are meant to be played.
std::vector<LevelType> ChainOf(const LevelInfo& level) {
  using enum LevelType;
  // Recognize and Sing belong to letters alone, Draw and Creator to words alone. DecideState gives
  // a module outside the level's chain no stars and no pulse.
  if (level.isLetter) return {Learn, Recognize, Sing, Game, Exam};
  return {Learn, Draw, Creator, Game, Exam};
}

int StarsOf(const ModuleProgressInfo& progress, LevelType type) {
  // With no default case, a compiler can warn when a new type is left out.
  switch (type) {
    case LevelType::Learn:
      return progress.Learn;
    case LevelType::Recognize:
      return progress.Recognize;
    case LevelType::Creator:
      return progress.Creator;
    case LevelType::Sing:
      return progress.Sing;
    case LevelType::Draw:
      return progress.Draw;
    case LevelType::Game:
      return progress.Game;
    case LevelType::Exam:
      return progress.Exam;
    case LevelType::None:
      return 0;
  }
  return 0;
}

void SetShown(const ObjectRef& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

// ---- The popup

void LevelMenu::OnCreate() {
  // Kept before the entries exist; Binding derives from it the height they drop to.
  if (menuItems) parentY = menuItems->Position().y;
}

void LevelMenu::Binding(const std::shared_ptr<LevelInfo>& info) {
  levelInfo = info;
  if (!info) return;
  if (textName) textName->text = info->LevelName;
  StoredSettings::SetString(kTargetWord, info->SubTitle);

  const TemplatePtr entry = Assets::Load<Template>("Prefabs/main/LevelMenuItem");
  const std::pair<LevelType, float> entries[] = {
      {info->isLetter ? LevelType::Recognize : LevelType::Draw, -200}, {LevelType::Game, 200}};
  for (const auto& [type, x] : entries) {
    const ObjectRef item = Instantiate(entry, menuItems);
    if (!item) continue;
    item->SetLocalScale(Vec3(1));
    item->SetLocalPosition({x, 600, 0});
    if (const Ref<LevelMenuItem> module = item->Get<LevelMenuItem>()) {
      // The type must be set before the entry is bound, because its binding looks up the title,
      // picture and progress by it.
      module->levelType = type;
      module->Binding(info);
    }
  }
  if (!menuItems) return;
  int place = 0;
  for (const ObjectRef& child : menuItems->Children()) {
    if (child->name == "Arrows") continue;
    // The delay grows by the place among the children, with the arrows not counted: the first
    // drops on the next frame, the second after 0.3 seconds, landing at about 0.5.
    Start(DropIn(child, kDropDelay * static_cast<float>(place++), parentY - kDropBelow));
  }
}

// It is static and takes the item by value, so it relies on nothing in the popup, which may be
// closed during the wait.
Routine LevelMenu::DropIn(ObjectRef item, float delay, float y) {
  if (delay > 0) {
    co_await Seconds(delay);
  } else {
    co_await NextFrame();
  }
  // Closing the popup during the wait can take the item with it.
  if (!item) co_return;
  TweenUtil::MoveTo(item, {}, {item->Position().x, y, 0}, kDropTime);
}

void LevelMenu::ClickBack() {
  Object()->Destroy();
}

// ---- An entry

void LevelMenuItem::Binding(const std::shared_ptr<LevelInfo>& info) {
  levelInfo = info;
  moduleProgress = ModuleProgressService::getInstance().GetProgress(info->LevelId);
  DecideState();

  const ModuleEntry* entry = EntryOf(levelType);
  if (entry && textTitle) textTitle->text = entry->title;
  if (entry && itemBg) {
    if (const Ref<Image> picture = itemBg->Get<Image>())
      picture->sprite = Assets::Load<Picture>(entry->picture);
  }
  SetShown(locked, false);
  SetShown(progressBg, false);
  SetShown(unzip, false);
  if (curStudy) {
    playCurAnim = true;
    return;
  }
  SetShown(complete, isComplete);
  if (!isComplete) return;
  const ObjectRef stars[] = {star1, star2, star3};
  for (int i = 0; i < 3; ++i) {
    // With 2 stars, the first two pictures change and the third keeps its own, as 2 < 3.
    if (!stars[i] || star < i + 1) continue;
    if (const Ref<Image> image = stars[i]->Get<Image>()) image->sprite = spriteStar;
  }
}

// Done means at least one star. Next to study means no star yet, but stars on everything before it
// in the chain: for a letter with Learn at 3 and Recognize at 0, Recognize is next and Game is
// not. Without any progress record, only Learn can be next.
void LevelMenuItem::DecideState() {
  isComplete = false;
  curStudy = false;
  star = 0;
  if (!moduleProgress) {
    curStudy = levelType == LevelType::Learn;
  } else {
    const std::vector<LevelType> chain = ChainOf(*levelInfo);
    const auto place = std::ranges::find(chain, levelType);
    if (place == chain.end()) return;
    star = StarsOf(*moduleProgress, levelType);
    isComplete = star > 0;
    curStudy = !isComplete && std::all_of(chain.begin(), place, [&](LevelType before) {
      return StarsOf(*moduleProgress, before) > 0;
    });
    if (isComplete) return;
  }
  if (curStudy) AndroidDebug::AndroidLog(fmt::format("curStudy type ={}", static_cast<int>(levelType)));
}

void LevelMenuItem::OnFrame() {
  if (playCurAnim && itemBg) {
    // The scale climbs from 1 by 0.01 a frame until it reaches 1.1, then falls back to 1 and turns
    // again, about ten frames each way. The limits are compared with >= and <=, since repeated
    // float steps need not hit them exactly.
    if (scale >= kPulseTop) isAdd = false;
    float step = isAdd ? kPulseStep : -kPulseStep;
    if (scale <= 1) {
      isAdd = true;
      step = kPulseStep;
    }
    scale += step;
    itemBg->SetLocalScale(Vec3(scale));
  }
  if (unzip && unzip->IsActive() && unzipAnim) {
    // Turned by time, whereas the pulse above goes by frames.
    unzipAnim->Rotate(kUnzipTurn * Time::kStep);
  }
}

void LevelMenuItem::Click() {
  // A second tap is ignored while the first is being served. Only a failure clears the flag, so
  // that the entry can be tapped again.
  if (isClicked || !levelInfo) return;
  isClicked = true;
  const int levelId = levelInfo->LevelId;
  // A test has no pack, so it opens without touching any download.
  if (levelType == LevelType::Exam) return LoadScene(levelId);

  BackgroundDownload::getInstance().StopDownload();
  LevelResService& catalogue = LevelResService::getInstance();
  const ModuleEntry* entry = EntryOf(levelType);
  // Without a pack the queue below stays empty and the scene opens directly.
  const auto pack = entry ? catalogue.GetResInfo(levelId, entry->pack) : nullptr;
  // An earlier popup's download of the pack is still under way: this entry waits for it.
  if (const auto running = pack ? RunningQueues::Instance().Bringing(*pack) : nullptr) {
    Follow(running);
    const auto item = running->GetCurQueueItem();
    if (const auto download = std::dynamic_pointer_cast<DownloadFileItem>(item))
      download->ActionProgress = ProgressOnThis();
    // The item's own Begin may have gone out before this entry was listening, so it is replayed by
    // hand to bring up the bar or the unpacking sign.
    if (item) OnUpdateStatus(levelId, item->ItemType(), QueueItemStatus::Begin);
    return;
  }

  // Listening starts before the queue runs, so that its first Begin is not missed.
  Follow(std::make_shared<DownloadFileQueue>());
  queue->LevelId = levelId;
  if (pack) {
    const std::string zip = catalogue.GetDownloadSavePath(pack->LevelFile);
    // It captures nothing, so the queue can still save after this entry is gone.
    const auto save = [] { LevelResService::getInstance().SaveConfig(); };
    if (pack->DownloadStatus != DownloadStatus::DownloadComplete) {
      // The unpacking below reads from this same path, so the two must agree.
      pack->SavePath = zip;
      auto download = std::make_shared<DownloadFileItem>(pack, false);
      download->ActionSaveConfig = save;
      download->Identify = entry->tag;
      download->ActionProgress = ProgressOnThis();
      // The download goes in ahead of the unpacking, which needs the finished file. A pack that is
      // downloaded but not yet unpacked gets the second item alone; one that is complete and
      // current gets neither.
      queue->AddItem(std::move(download));
    }
    // A new version is unpacked over the old one too.
    if (!pack->IsUnZiped || pack->UpdateLevel) {
      auto unzipItem = std::make_shared<UnZipFileItem>(pack, false, zip, (catalogue.*entry->folder)(levelId));
      unzipItem->ActionSaveConfig = save;
      queue->AddItem(std::move(unzipItem));
    }
  }
  // An empty queue is not run; completion is called directly, which tidies up and opens the scene
  // in the same way.
  if (queue->IsEmpty()) return OnQueueComplete(levelId);
  RunningQueues::Instance().Run(queue);
}

void LevelMenuItem::Follow(std::shared_ptr<DownloadFileQueue> running) {
  queue = std::move(running);
  queue->OnQueueComplete.Add(this, [this](int id) { OnQueueComplete(id); });
  queue->OnQueueQuit.Add(this, [this](int id, const std::string& message) { OnQueueQuit(id, message); });
  queue->OnUpdateStatus.Add(
      this, [this](int id, QueueItemType type, QueueItemStatus status) { OnUpdateStatus(id, type, status); });
}

DownloadFileItem::ProgressAction LevelMenuItem::ProgressOnThis() {
  // The callback holds a reference to the entry rather than a bare pointer, and tests it on each
  // call, because the download may go on after the popup has closed.
  return [entry = Ref<LevelMenuItem>(this)](const std::string& module, int id, const std::string& identify,
                                            float fraction, int done, int total) {
    if (entry) entry->Progress(module, id, identify, fraction, done, total);
  };
}

void LevelMenuItem::OnUpdateStatus(int levelId, QueueItemType itemType, QueueItemStatus itemStatus) {
  // Only the start of an item changes the display; the end of the whole queue is left to
  // OnQueueComplete and OnQueueQuit.
  if (isDestory || !levelInfo || levelId != levelInfo->LevelId || itemStatus != QueueItemStatus::Begin)
    return;
  if (itemType == QueueItemType::UnZip) {
    SetShown(progressBg, false);
    SetShown(complete, false);
    SetShown(unzip, true);
  } else if (itemType == QueueItemType::Download) {
    SetShown(progressBg, true);
    SetShown(complete, false);
    SetShown(unzip, false);
  }
}

void LevelMenuItem::Progress(const std::string& moduleName, int itemId, const std::string& /*identify*/,
                             float progress, int downloadLength, int totalLength) {
  if (isDestory || moduleName != AppConst::LevelModuleName || progress <= kLeastReportedProgress) return;
  // A total of zero or less would spoil the division below.
  if (!levelInfo || itemId != levelInfo->LevelId || totalLength <= 0) return;
  AndroidDebug::AndroidLog(
      fmt::format("Progress = {},downloadLength={},totalLength={}", progress, downloadLength, totalLength));
  if (imgProgress)
    imgProgress->SetFillAmount(static_cast<float>(downloadLength) / static_cast<float>(totalLength));
  if (textProgress) {
    textProgress->text = fmt::format("下载：{:.1f}/{:.1f}MB", downloadLength / kBytesPerMegabyte,
                                     totalLength / kBytesPerMegabyte);
  }
}

void LevelMenuItem::OnQueueComplete(int levelId) {
  // A download that finishes after the popup was closed must not pull the player into the module.
  if (isDestory) return;
  SetShown(progressBg, false);
  SetShown(unzip, false);
  AndroidDebug::AndroidLog("SetDownloadComplete");
  LevelResService::getInstance().SetDownloadCount(-1);
  LoadScene(levelId);
}

void LevelMenuItem::OnQueueQuit(int levelId, const std::string& errMsg) {
  AndroidDebug::AndroidLog("OnQueueQuit msg=" + errMsg);
  if (isDestory || !levelInfo || levelId != levelInfo->LevelId) return;
  // The no-network text is held back here; the general failure message still follows on the next
  // frame.
  if (!errMsg.empty() && errMsg != AppConst::NoNetworkAlertMsg) GameManager::Instance().ShowMsg(errMsg);
  Start(AfterFailure());
}

Routine LevelMenuItem::AfterFailure() {
  co_await NextFrame();
  LevelResService::getInstance().SetDownloadCount(-1);
  SetShown(progressBg, false);
  GameManager::Instance().ShowMsg("下载失败");
  // Released last, so that a new tap finds the entry reset and can start again.
  isClicked = false;
}

void LevelMenuItem::LoadScene(int levelId) {
  // The scene loaders take no arguments, so the level and its word are put in place before one of
  // them is called.
  EnglishHelper::LevelId = levelId;
  const auto level = LevelService::getInstance().GetInfo(levelId);
  StoredSettings::SetString(kTargetWord, level ? level->SubTitle : "");
  switch (levelType) {
    case LevelType::Learn:
      return EnglishHelper::LoadLearnScene();
    case LevelType::Recognize:
      return EnglishHelper::LoadRecognizeScene();
    case LevelType::Creator:
      return EnglishHelper::LoadCreatorScene();
    case LevelType::Sing:
      return EnglishHelper::LoadSingScene();
    case LevelType::Draw:
      return EnglishHelper::LoadDrawScene();
    case LevelType::Game:
      return EnglishHelper::LoadGameScene();
    case LevelType::Exam:
      return EnglishHelper::LoadExamScene();
    // An entry that was never given a type opens nothing.
    case LevelType::None:
      return;
  }
}

void LevelMenuItem::SaveConfig() {
  LevelResService::getInstance().SaveConfig();
}

}  // namespace starpath
