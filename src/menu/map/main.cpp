/*
 * Opens the level map, fills it with boxes and reacts to the level just left. Main starts two
 * refreshes side by side, and whichever ends last sets off PackListStep, which scrolls, shows the
 * boxes' states and then celebrates or reopens a popup. LevelItem runs one box: its animation, its
 * celebration and the way into its level. Scenes hand results to one another through
 * EnglishHelper's static fields, so the order in which those are read and cleared matters.
 * ShowLevel stands apart and reports the end of a reveal.
 */
#include "menu/map/main.h"

#include "core/app/app_const.h"
#include "core/app/application_util.h"
#include "core/app/data_converter.h"
#include "core/app/user_default_key.h"
#include "core/app/write_loading.h"
#include "core/events/messages.h"
#include "core/events/messenger.h"
#include "core/host/host_activity.h"
#include "core/media/audio_helper.h"
#include "core/ui/game_manager.h"
#include "engine/log/log.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/settings/stored_settings.h"
#include "engine/skeleton/armature.h"
#include "engine/ui/scroll_view.h"
#include "menu/map/level_menu.h"
#include "menu/router/english_helper.h"
#include "net/account/membership.h"
#include "net/api/assist_api.h"
#include "net/api/assist_service.h"
#include "net/stores/level_service.h"
#include "net/stores/module_progress_service.h"
#include "net/stores/progress_service.h"
#include "startup/catalogue/level_res_service.h"
#include "startup/steps/list_refresh.h"

namespace starpath {
namespace {

constexpr float kBoxSpacing = 216.5f;
constexpr auto kLastGreeting = "MainDub_Pre";
constexpr auto kGuideShown = "IsGuide";
constexpr float kCelebrationDelay = 0.5f;
constexpr float kCelebrationLength = 1.5f;

// The part of the design width that a narrower screen does not show, on each side.
float HiddenMargin() {
  // With a design width of 1000, a scale of 2 and a screen 400 wide, 800 is shown and the margin
  // is 100. On a screen that shows more than the design width it is negative.
  return (ApplicationUtil::DesignWidth - ApplicationUtil::GetScaleFactor() * Screen::Size().x) * 0.5f;
}

// The name is the key by which boxes are found again: BuildBoxes sets it, and PackListStep,
// ScrollToTarget and ShowCompleteNowFinish look it up, so level 7 must be "levelItem7" for all of
// them.
std::string BoxName(int levelId) {
  return "levelItem" + std::to_string(levelId);
}

// Only a stored 1 switches on the rule in ClickItem that the level before must be complete.
bool IsReviewed() {
  return StoredSettings::GetInt(UserDefaultKey::Auditing) == 1;
}

}  // namespace

// ---- The map

void Main::OnCreate() {
  scrollWidth = rectScrollContent ? rectScrollContent->Size().x : 0;
  Messenger<>::AddListener(MsgConst::ShowCompleteNowFinish, this, &Main::ShowCompleteNowFinish);
  Screen::KeepAwake();

  levels = SceneObject::Find("levels");
  if (const ObjectRef effects = SceneObject::Find("AudioEffect")) audioEffects = effects->Get<AudioSource>();
  if (const ObjectRef dub = SceneObject::Find("AudioDub")) audioDub = dub->Get<AudioSource>();

  distance = HiddenMargin();
  const Vec3 at = Object()->Position();
  // Moving the camera left by the margin puts the left edge of a narrower view where the design's
  // left edge is. The margin is in pixels and the position in world units, hence the division.
  Object()->SetPosition({-distance / Screen::kPixelsPerUnit, at.y, -10});

  if (StoredSettings::GetInt(UserDefaultKey::FirstPlayApp) == 0)
    StoredSettings::SetInt(UserDefaultKey::FirstPlayApp, 1);
  AppConst::FirstVisitMain = 1;

  // The shared id is taken over and cleared, so that a later entry does not take it for a fresh
  // return. This comes before Greet, which chooses its line by completeLevelId. IsCompleteNow
  // stays set, since both Greet and PackListStep still have to read it.
  completeLevelId = EnglishHelper::LevelId;
  EnglishHelper::LevelId = 0;
  studyLevel = ProgressService::getInstance().StudyingLevel();
  Greet();

  // studyLevel must be known by now, because BuildBoxes copies it into each box.
  Start(RequestLevels());
  Start(RequestPacks());

  CheckVersion();
  EnglishHelper::CheckRecordPermission();
  ModuleProgressService::getInstance().UpdateCloud();
  if (StoredSettings::GetString(UserDefaultKey::StatModule) == "1") AssistService::getInstance().AnonyStat();
  StartScenery();
  Membership::Instance();
}

void Main::OnDestroy() {
  Messenger<>::RemoveListener(MsgConst::ShowCompleteNowFinish, this, &Main::ShowCompleteNowFinish);
}

// A long map has far more boxes than the screen shows. Those more than a screen away are left undrawn and
// still, each where it was in its waiting, which costs nothing; they are back before they come into view.
void Main::OnLateFrame() {
  if (!levels || !rectViewport) return;
  const Rect view = rectViewport->LocalRect();
  const float left = rectViewport->ToWorld({view.min, 0}).x;
  const float right = rectViewport->ToWorld({view.max, 0}).x;
  // One screen's width is kept on either side: with a view from 0 to 10, boxes between -10 and 20
  // are drawn.
  const float reach = right - left;
  for (const ObjectRef& child : levels->Children()) {
    const float x = child->Position().x;
    const bool near = x > left - reach && x < right + reach;
    // The opacity doubles as the memory of the last decision, so a box is touched only in the
    // frame in which it crosses the limit.
    if ((child->opacity > 0) == near) continue;
    child->opacity = near ? 1 : 0;
    // A box that is just done finishes its burst wherever it is.
    const Ref<LevelItem> box = child->Get<LevelItem>();
    if (box && box->animBox) box->animBox->SetEnabled(near || box->animBox->StateName() == "1");
  }
}

// Silent when a celebration is due, since CompleteNow plays its own line. After a level left
// unfinished it plays the line for that. Otherwise two greetings take turns: a stored "first"
// gives "second", and anything else, as on the first visit, gives "first".
void Main::Greet() {
  if (EnglishHelper::IsCompleteNow) return;
  if (completeLevelId >= 1) return AudioHelper::PlayAudio(audioDub, "main/no_complete");
  const bool secondNext = StoredSettings::GetString(kLastGreeting) == "first";
  const std::string greeting = secondNext ? "second" : "first";
  AudioHelper::PlayAudio(audioDub, "main/" + greeting);
  StoredSettings::SetString(kLastGreeting, greeting);
}

void Main::StartScenery() {
  // The table points at the members instead of copying them, and an animal that the scene leaves
  // unset is skipped below.
  const std::pair<const Ref<Animator>*, const char*> scenery[] = {
      {&animDinosaur2, "2"},  {&animDinosaur3, "3"}, {&elephant2, "2"},   {&elephant3, "3"},
      {&flamingo2, "2"},      {&flamingo3, "3"},     {&flamingo4, "4"},   {&giraffe2, "2"},
      {&hotAirBalloon2, "2"}, {&lion2, "2"},         {&elephant2_2, "2"}, {&elephant3_3, "3"},
  };
  for (const auto& [animator, state] : scenery) {
    if (*animator) (*animator)->Play(state);
  }
}

Routine Main::RequestLevels() {
  // No result is looked at here: BuildBoxes works with whatever list LevelService holds
  // afterwards, even an empty one.
  co_await ListRefresh::Levels(ListRefresh::Unstamped::IsOutdated);
  BuildBoxes();
}

Routine Main::RequestPacks() {
  co_await ListRefresh::Packs(ListRefresh::Unstamped::IsOutdated);
  // Set before the test, so that exactly one side calls PackListStep. If the packs come first,
  // nothing happens here and BuildBoxes makes the call; if the boxes come first, the call is made
  // here.
  packsReady = true;
  // The boxes must be there before their state can be shown.
  if (boxesBuilt) PackListStep();
}

// Meant to run once per entry, as it removes no earlier boxes. An empty list shows a message but
// still goes through to the end, so that PackListStep can take the loading screen away.
void Main::BuildBoxes() {
  const auto& list = LevelService::getInstance().GetList();
  if (list.empty()) {
    GameManager::Instance().ShowMsg("还没有可以玩的关卡，请连上网络后再试试。");
  }
  const TemplatePtr box = Assets::Load<Template>("Prefabs/main/LevelItem");
  for (size_t i = 0; i < list.size() && levels; ++i) {
    const ObjectRef item = Instantiate(box, levels);
    item->SetLocalScale(Vec3(1));
    // Boxes are placed by their position in the list, not by level id: the third one, at index 2,
    // stands at 433.
    item->SetLocalPosition({kBoxSpacing * static_cast<float>(i), 0, 0});
    item->name = BoxName(list[i]->LevelId);
    if (const Ref<LevelItem> level = item->Get<LevelItem>()) {
      level->audioEffects = audioEffects;
      level->audioDub = audioDub;
      level->levelIndex = static_cast<int>(i);
      // UpdateStatus compares this with 1 to choose the guide, so it has to be set before
      // PackListStep runs.
      level->StudyLevel = studyLevel;
      level->InitUI(list[i]);
    }
  }
  if (rectViewport) {
    // Pinned to the top left corner and made as wide as the screen really shows. OnLateFrame
    // measures its limits from this rectangle.
    rectViewport->SetAnchors({0, 1}, {0, 1});
    rectViewport->SetPivot({0, 1});
    rectViewport->SetSize(
        {ApplicationUtil::GetScaleFactor() * Screen::Size().x, ApplicationUtil::DesignHeight});
    rectViewport->SetAnchoredPosition({0, 0});
  }
  boxesBuilt = true;
  if (packsReady) PackListStep();
}

void Main::PackListStep() {
  // Scrolling comes before the loading screen is hidden, so the map does not jump in plain view.
  ScrollToTarget();
  GameManager::Instance().HideLoading();
  if (LevelResService::getInstance().GetList().empty()) {
    AndroidDebug::AndroidLog("获取资源失败");
    return GameManager::Instance().ShowMsg("获取关卡资源信息失败");
  }
  if (!levels) return;
  for (const ObjectRef& child : levels->Children()) {
    if (const Ref<LevelItem> box = child->Get<LevelItem>()) {
      // True for the one box about to celebrate. UpdateStatus then leaves out "3", and CompleteNow
      // can go from waiting to its burst.
      box->UpdateStatus(EnglishHelper::IsCompleteNow && box->LevelId == completeLevelId);
    }
  }
  // With no level to return from, no celebration will send the closing message, so its handler is
  // called directly.
  if (completeLevelId <= 0) return ShowCompleteNowFinish();

  const ObjectRef target = levels->Child(BoxName(completeLevelId));
  const Ref<LevelItem> box = target ? target->Get<LevelItem>() : nullptr;
  if (!box) return;
  if (EnglishHelper::IsCompleteNow) {
    box->ShowCompleteNow();
    EnglishHelper::IsCompleteNow = false;
  } else if (EnglishHelper::LevelKind == 0) {
    box->OpenLevelMenu();
  }
}

void Main::ScrollToTarget() {
  if (!levels || !scrollView) return;
  const int targetId = completeLevelId >= 1 ? completeLevelId : studyLevel;
  if (completeLevelId < 1) AndroidDebug::AndroidLog(BoxName(targetId));
  const ObjectRef target = levels->Child(BoxName(targetId));
  const Ref<ScrollView> scroll = scrollView->Get<ScrollView>();
  if (!target || !scroll || !rectScrollContent) return;
  // The target comes to the middle of what the screen shows, as far as the landscape reaches.
  const float visible = ApplicationUtil::GetScaleFactor() * Screen::Size().x;
  // Positions count from the content's pivot; adding width times pivot makes them count from its
  // left edge. The sum takes levels to sit directly in the content, unscaled.
  const float boxInContent = levels->LocalPosition().x + target->LocalPosition().x +
                             rectScrollContent->Size().x * rectScrollContent->Pivot().x;
  const float range = rectScrollContent->Size().x - visible;
  // Content that fits the screen cannot scroll, and a range of 0 would be divided by below.
  if (range <= 0) return;
  // With content 3000 wide and 1000 visible, a box at 1500 gives (1500 - 500) / 2000 = 0.5. One at
  // 200 gives -0.15 and is held at 0, the left end.
  scroll->SetHorizontalPosition(std::clamp((boxInContent - visible / 2) / range, 0.0f, 1.0f));
}

void Main::CheckVersion() {
  Start(AssistApi::GetVersion([](bool ok, const std::string&, const std::optional<VersionInfo>& version) {
    if (!ok || !version) return;
    if (version->Version <= DataConverter::ToFloat(BuildSettings::kVersion)) return;
    // Copied, because the button may be pressed long after this callback and its version record
    // are gone.
    const std::string url = version->Url;
    const auto open = [url] {
      if (!url.starts_with("http://") && !url.starts_with("https://")) {
        return Log::Info("The new version's address is no web address: {}", url);
      }
      HostActivity::Current().OpenAddress(url);
    };
    constexpr auto kUpdate = "Sprites/version/version_update";
    if (version->IsForce) {
      GameManager::Instance().ShowMsg(version->Content, open, TextAlignment::UpperLeft, kUpdate);
    } else {
      GameManager::Instance().ShowConfirmBox(version->Content, open, {}, TextAlignment::UpperLeft, kUpdate);
    }
  }));
}

// Reached in two ways: by the message that CompleteNow sends at its end, and straight from
// PackListStep when no level was just left.
void Main::ShowCompleteNowFinish() {
  if (!levels) return;
  if (const ObjectRef box = levels->Child(BoxName(studyLevel))) {
    if (const Ref<LevelItem> item = box->Get<LevelItem>()) item->ShowStudyGuide();
  }
}

// Clears what one scene leaves for the next. With LevelId at 0, the map's next OnCreate sees no
// level to return from.
void Main::ResetPlayStatus() {
  if (scrollView) {
    if (const Ref<ScrollView> scroll = scrollView->Get<ScrollView>()) scroll->SetEnabled(true);
  }
  EnglishHelper::Star = 0;
  EnglishHelper::OldStar = 0;
  EnglishHelper::LevelId = 0;
  EnglishHelper::IsCompleteNow = false;
  EnglishHelper::IsNewPlay = false;
}

void Main::QuickLoginFailCallback(const std::string& /*message*/) {
  static_cast<void>(Scenes::Load("Login"));
}

void Main::QuickLoginSuccessCallback(const std::string& token) {
  Membership::Instance().QuickLogin(token);
}

// ---- A level's box

void LevelItem::OnStart() {
  // The map may have shown the level's state already, in the step in which the box was made.
  if (animBox && animBox->StateName().empty()) animBox->Play("4");
  // The number shown is the place in the list, counted from 1, whereas ShowIcon picks its picture
  // by LevelId.
  if (spLevelNum)
    spLevelNum->sprite = Assets::Load<Picture>("Sprites/LevelNum/" + std::to_string(levelIndex + 1));
  Messenger<std::string>::AddListener(MsgConst::ResetClick, this, &LevelItem::ResetClick);
}

void LevelItem::OnDestroy() {
  Messenger<std::string>::RemoveListener(MsgConst::ResetClick, this, &LevelItem::ResetClick);
}

void LevelItem::ResetClick(const std::string& name) {
  if (name != Object()->name) isClicked = false;
}

void LevelItem::InitUI(const std::shared_ptr<LevelInfo>& info) {
  levelInfo = info;
  LevelId = info->LevelId;
}

void LevelItem::ShowIcon() {
  if (!animBox) return;
  const ObjectRef display = animBox->Object()->Child("root/qqf/display");
  const Ref<SpriteRenderer> icon = display ? display->Get<SpriteRenderer>() : nullptr;
  if (icon) icon->sprite = Assets::Load<Picture>("Sprites/LevelIcon/" + std::to_string(LevelId));
}

// A finished level gets "3", unless it is about to celebrate. An unfinished one keeps the waiting
// state from OnStart, except for the guide on level 1, which is recorded so that it plays once.
void LevelItem::UpdateStatus(bool completeNow) {
  const bool complete = ProgressService::getInstance().CompleteGame(LevelId);
  if (complete && !completeNow) {
    ShowIcon();
    if (animBox) animBox->Play("3");
  }
  // The study level is the first one too once every level is complete, as when a child who has done the
  // whole course logs in on another device; the box then stays done.
  if (LevelId == 1 && StudyLevel == 1 && !complete && StoredSettings::GetInt(kGuideShown) == 0) {
    if (animBox) animBox->Play("0");
    StoredSettings::SetInt(kGuideShown, 1);
  }
}

Routine LevelItem::CompleteNow() {
  co_await Seconds(kCelebrationDelay);
  EnglishHelper::IsCompleteNow = false;
  AudioHelper::PlayAudio(audioDub, "main/complete");
  ShowIcon();
  // OnLateFrame looks for this state name and keeps the animator running even when the box is
  // scrolled far away.
  if (animBox) animBox->Play("1");
  // A fixed wait, not tied to the animation's end: a longer burst needs a longer
  // kCelebrationLength.
  co_await Seconds(kCelebrationLength);
  Messenger<>::Broadcast(MsgConst::ShowCompleteNowFinish);
}

void LevelItem::ClickItem() {
  if (LevelId == 1) {
    isClicked = false;
  } else if (IsReviewed() && !ProgressService::getInstance().CompleteGame(LevelId)) {
    const auto& list = LevelService::getInstance().GetList();
    // The box at index 4 asks for the level at index 3. Where there is no such neighbour, level 1
    // is asked for instead.
    const int before = levelIndex > 0 && levelIndex - 1 < static_cast<int>(list.size())
                           ? list[static_cast<size_t>(levelIndex - 1)]->LevelId
                           : 1;
    if (!ProgressService::getInstance().CompleteGame(before)) {
      GameManager::Instance().ShowMsg("需要先完成上一关，才能继续新的关卡");
      AudioHelper::PlayAudio(audioDub, "main_level");
      isClicked = false;
      return;
    }
  }
  if (levelInfo && levelInfo->Type == LevelInfo::kNumberWritingType) return OpenWrite();
  OpenLevelMenu();
}

void LevelItem::OpenLevelMenu() {
  const ObjectRef menu = Instantiate("Prefabs/main/LevelMenu");
  if (!menu) return;
  menu->SetPosition({0, -768, 0});
  if (const Ref<LevelMenu> popup = menu->Get<LevelMenu>()) popup->Binding(levelInfo);
  // Tells the map, on the way back, that this level was entered by its popup, which PackListStep
  // then reopens.
  EnglishHelper::LevelKind = 0;
}

void LevelItem::OpenWrite() {
  // Whole-number division pairs the boxes: indexes 1 and 2 give 1, and 3 and 4 give 2. The value
  // handed on counts from 0, so index 3 passes 1. Index 0 would pass -1, so a writing level must
  // not be first in the list.
  const int digit = (levelIndex + 1) / 2;
  AndroidDebug::AndroidLog(fmt::format("writeIndex={},levelIndex={}", digit, levelIndex));
  EnglishHelper::LevelId = LevelId;
  EnglishHelper::LevelKind = 1;
  Write_Learn::showNumIndex = digit - 1;
  Write_Loading::curGameName = "Write_Learn";
  static_cast<void>(Scenes::Load("Write_Loading"));
}

// ---- The reveal

void ShowLevel::OnStart() {
  const Ref<Armature> reveal = armature ? armature->Get<Armature>() : nullptr;
  if (!reveal) return;
  reveal->onComplete.Add(this, [this](const std::string&, const ArmatureEvent& event) {
    // Other animations of the same armature end here too and must not report the reveal as done.
    if (event.animation != "1") return;
    Messenger<>::Broadcast(MsgConst::CompleteShowLevel);
    // Last, because the handler belongs to this component and the message has to be out before its
    // object goes.
    Object()->Destroy();
  });
}

}  // namespace starpath
