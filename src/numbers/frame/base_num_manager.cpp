/*
 * Carries a digit's scene from its entrance to the reward as a chain of completions. Tweens carry
 * a text by which TweenComplete picks the next part, while strokes, speech and cards continue the
 * chain through callbacks. BaseStart must come first, since it finds the objects and sound sources
 * that the later parts use; the derived game starts PlayNextArea when its own play is over. Beside
 * the story, Guide repeats a hint in a routine, and Reach and TakeBack work on a shared
 * triggerIndex to undo an attempt.
 */
#include "numbers/frame/base_num_manager.h"

#include <algorithm>

#include "core/app/data_converter.h"
#include "core/app/write_loading.h"
#include "core/touch/touch_util.h"
#include "core/tween/tween_util.h"
#include "engine/assets/assets.h"
#include "engine/base/random.h"
#include "engine/log/log.h"
#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "numbers/frame/card_manager.h"
#include "numbers/rewards/reward_scene.h"

namespace starpath {
namespace {

// Where the digit stands for the teaching and the cards, and where it walks off to.
constexpr Vec3 kNumStand{-3.41f, -2.33f, 1};
constexpr Vec3 kNumGone{10, -2.33f, 0};
// The background scrolls one screen's width to the cards; the segments' container with it, in pixels.
constexpr Vec3 kBgAtCards{-16.64f, 0, 0};
// The same distance as the background's at 100 pixels to the unit: 16.64 units are 1664 pixels.
constexpr Vec3 kPartsAtCards{-1664, 0, 0};
constexpr float kScrollSpeed = 3;
constexpr float kBeforeScroll = 0.75f;

constexpr float kFadeStep = 0.1f;
constexpr float kFadeWait = 0.1f;
constexpr float kFadedAlpha = 0.2f;
constexpr float kAlphaSlack = 1e-4f;  // So that eight tenths off 1 count as 0.2.
constexpr float kAreaGrowSeconds = 0.5f;

constexpr int kPraises = 3;
constexpr int kRewardDraws = 99;
constexpr int kFirstDigit = 1;
constexpr int kLastDigit = 10;

namespace anim {
constexpr const char* kWalkA = "2";
constexpr const char* kWalkB = "3";
constexpr const char* kFacing = "4";
}  // namespace anim

namespace text {
constexpr const char* kShowNum = "ShowNum";
constexpr const char* kShowArea1 = "ShowArea1";
constexpr const char* kMoveBg = "moveBg";
constexpr const char* kMoveCanvas = "moveCanvas";
constexpr const char* kMoveNumToEnd = "moveNumToEnd";
}  // namespace text

ObjectRef Found(std::string_view name) {
  return SceneObject::Find(name);
}

Ref<AudioSource> SourceOf(std::string_view name) {
  const ObjectRef object = Found(name);
  return object ? object->Get<AudioSource>() : nullptr;
}

}  // namespace

// A draw of 7 gives "Write_Ping", 8 gives "Write_Ping1". From 1 to 99 there are 50 odd and 49 even
// draws, so the chances are nearly equal.
std::string RewardSceneFor(int draw) {
  return draw % 2 == 1 ? "Write_Ping" : "Write_Ping1";
}

STARPATH_REGISTER(BaseNumManager);

void BaseNumManager::Describe(Class<BaseNumManager>& c) {
  using Self = BaseNumManager;
  c.Field("area1", &Self::area1).Field("area2", &Self::area2).Field("parts", &Self::parts);
  c.Field("bg", &Self::bg).Field("num", &Self::num).Field("armatureNum", &Self::armatureNum);
  c.Field("isTeaching", &Self::isTeaching).Field("playNextArea", &Self::playNextArea);
  c.Field("audioEffects", &Self::audioEffects).Field("audioDub", &Self::audioDub).Field("_pic", &Self::_pic);
  c.Operation("BaseStart", &Self::BaseStart).Operation("TweenComplete", &Self::TweenComplete);
  c.Operation(
      "PlayNextArea", +[](Self& self) { self.Start(self.PlayNextArea()); });
  c.Operation("PlayAudioEffect",
              static_cast<void (Self::*)(const std::string&, bool)>(&Self::PlayAudioEffect))
      .Operation("PlayAudioDub", &Self::PlayAudioDub);
  c.Operation("BeginPlay", &Self::BeginPlay).Operation("PlayNextAreaExtra", &Self::PlayNextAreaExtra);
  c.Operation("completeMoveBg", &Self::completeMoveBg)
      .Operation("ActionItemComplete", &Self::ActionItemComplete);
  c.Operation("ActionCompleteCard", &Self::ActionCompleteCard).Operation("MoveNumToEnd", &Self::MoveNumToEnd);
  c.Operation("CompleteLevel", &Self::CompleteLevel).Operation("ReturnMain", &Self::ReturnMain);
}

void BaseNumManager::OnCreate() {
  _pic = Assets::Load<Picture>("Sprites/return_main");
}

// ---- The story

void BaseNumManager::BaseStart(int number) {
  isTeaching = true;
  area1 = Found("area1");
  area2 = Found("area2");
  parts = Found("parts");
  bg = Found("num_bg");
  num = Found("number");
  studyNum = number;
  PlayAudioEffect(SourceOf("AudioBg"), "common/num_bg", true);
  // Both sources must be found before the walking sound below, because PlayAudioEffect silently
  // does nothing without a source.
  audioEffects = SourceOf("AudioEffects");
  audioDub = SourceOf("AudioDub");
  armatureNum = num ? num->Get<Armature>() : nullptr;
  if (armatureNum) {
    armatureNum->onComplete.Add(
        this, [this](const std::string& type, const ArmatureEvent& event) { numEventHandler(type, event); });
  }
  PlayAudioEffect("common/num_walk", true);
  TweenUtil::MoveTo(num, Object(), kNumStand, 0, numSpeed, text::kShowNum);
  if (armatureNum) armatureNum->Play(anim::kWalkA);
}

// Keeps the digit walking by playing the two halves in turn. Playing kFacing ends the walk, as its
// completion matches neither test.
void BaseNumManager::numEventHandler(const std::string& type, const ArmatureEvent& event) {
  if (type != Armature::kComplete || !armatureNum) return;
  if (event.animation == anim::kWalkA) armatureNum->Play(anim::kWalkB);
  if (event.animation == anim::kWalkB) armatureNum->Play(anim::kWalkA);
}

// A text that matches no branch is ignored. That is so for kMoveCanvas: the background's tween
// alone decides when the scroll is over.
void BaseNumManager::TweenComplete(const std::string& text) {
  if (text == text::kShowNum) {
    if (audioEffects) audioEffects->Stop();
    ShowTeaching();
  } else if (text == text::kShowArea1) {
    // Lowered before BeginPlay, so that the game no longer counts as teaching when its first step
    // runs.
    isTeaching = false;
    BeginPlay();
  } else if (text == text::kMoveBg) {
    if (audioEffects) audioEffects->Stop();
    completeMoveBg();
  } else if (text == text::kMoveNumToEnd) {
    CompleteLevel();
  }
}

void BaseNumManager::ShowTeaching() {
  if (armatureNum) armatureNum->Play(anim::kFacing);
  teachings = Found("teaching");
  imgTeaching = teachings ? teachings->Get<Image>() : nullptr;
  teachingList = teachings ? teachings->Children() : std::vector<ObjectRef>{};
  // The callbacks are all in place before the first stroke starts, since each completion is what
  // starts the next one.
  for (const ObjectRef& segment : teachingList) {
    if (const Ref<WritePath> path = segment->Get<WritePath>()) {
      path->OnFillComplete = [this](const ObjectRef&) { Demonstrate(); };
    }
  }
  Demonstrate();
}

// The strokes fill one after another, each one's completion starting the next.
void BaseNumManager::Demonstrate() {
  // Each call uses up one index. With three segments the calls for 0, 1 and 2 fill strokes, and
  // the fourth, with index 3, starts the fade; an empty list fades at once.
  const size_t index = static_cast<size_t>(teachingIndex++);
  if (index >= teachingList.size()) {
    Start(FadeTeaching());
    return;
  }
  const Ref<WritePath> path = teachingList[index]->Get<WritePath>();
  if (path) {
    path->AutoFill();
  } else {
    // A segment without a WritePath would never report a completion, so it is passed over here to
    // keep the chain going.
    Demonstrate();
  }
}

Routine BaseNumManager::FadeTeaching() {
  // From full alpha this takes eight passes of 0.1 with 0.1 seconds after each, about 0.8 seconds.
  // The segments copy the parent's alpha so that all fade together; without an image the loop is
  // skipped.
  while (imgTeaching && imgTeaching->color.a > kFadedAlpha + kAlphaSlack) {
    const float alpha = imgTeaching->color.a - kFadeStep;
    const Color faded{1, 1, 1, alpha};
    imgTeaching->color = faded;
    for (const ObjectRef& segment : teachingList) {
      if (!segment) continue;
      if (const Ref<Image> image = segment->Get<Image>()) image->color = faded;
    }
    co_await Seconds(kFadeWait);
  }
  if (teachings) teachings->Destroy();
  TweenUtil::ScaleTo(area1, Object(), Vec3(1), kAreaGrowSeconds, 0, text::kShowArea1);
  PlayAudioEffect("common/show_item", false);
}

Routine BaseNumManager::PlayNextArea() {
  // Set before the first wait, so that the game counts as over during the pause as well.
  playNextArea = true;
  co_await Seconds(kBeforeScroll);
  // The cards are switched on before the scroll, so that they are already there when the
  // background moves.
  if (area2) area2->SetActive(true);
  if (armatureNum) armatureNum->Play(anim::kWalkA);
  PlayNextAreaExtra();
  TweenUtil::MoveTo(bg, Object(), kBgAtCards, 0, kScrollSpeed, text::kMoveBg);
  if (parts) TweenUtil::MoveTo(parts, Object(), kPartsAtCards, 0, kScrollSpeed, text::kMoveCanvas);
}

// Starts the looping steps that TweenComplete stops once the background has arrived. An override
// that leaves out this call scrolls without them.
void BaseNumManager::PlayNextAreaExtra() {
  PlayAudioEffect("common/num_walk", true);
}

void BaseNumManager::completeMoveBg() {
  if (area1) area1->Destroy();
  if (armatureNum) armatureNum->Play(anim::kFacing);
  if (const Ref<CardManager> cards = area2 ? area2->Get<CardManager>() : nullptr) {
    cards->studyNum = studyNum;
    // The callbacks go through the virtual methods, so a game's own override answers the cards.
    cards->ActionItemComplete = [this](const ObjectRef& item) { ActionItemComplete(item); };
    cards->ActionCompleteCard = [this] { ActionCompleteCard(); };
  }
  PlayAudioDub("common/dub_card", false);
}

void BaseNumManager::ActionItemComplete(ObjectRef chooseItem) {
  if (!chooseItem) return;
  if (const Ref<Armature> item = chooseItem->Get<Armature>()) item->Play(anim::kWalkA);
}

void BaseNumManager::ActionCompleteCard() {
  const int praise = Random::Int(1, kPraises);
  // The digit leaves only after the praise has had its full length; a draw of 2 plays
  // "common/dub_praise2".
  PlayAudioDubAndCallback("common/dub_praise" + std::to_string(praise), [this] { MoveNumToEnd(); });
}

void BaseNumManager::MoveNumToEnd() {
  TweenUtil::MoveTo(num, Object(), kNumGone, 0, numSpeed, text::kMoveNumToEnd);
  if (armatureNum) armatureNum->Play(anim::kWalkA);
  PlayAudioEffect("common/num_walk", true);
}

void BaseNumManager::CompleteLevel() {
  Log::Info("CompleteLevel");
  Write_Loading::curGameName = RewardSceneFor(Random::Int(1, kRewardDraws));
  // Nothing is loaded for a digit outside 1 to 10, which includes the 0 that studyNum holds until
  // BaseStart sets it.
  if (studyNum < kFirstDigit || studyNum > kLastDigit) return;
  // The index counts from 0, so digit 9 gives 8. Both classes receive it, whichever scene was
  // drawn.
  Write_Pin::NumIndex = studyNum - 1;
  Write_Pin_1::NumIndex = studyNum - 1;
  Scenes::Load("Write_Loading");
}

void BaseNumManager::ReturnMain() {
  Write_Loading::curGameName = "Main";
  Scenes::Load("Main");
}

// ---- Sound

void BaseNumManager::PlayAudioEffect(const Ref<AudioSource>& source, const std::string& path, bool loop) {
  if (!source) return;
  source->Stop();
  source->PlayClip(Assets::Load<AudioClip>("Audios/" + path), loop);
}

void BaseNumManager::PlayAudioEffectAndCallback(const Ref<AudioSource>& source, const std::string& path,
                                                std::function<void()> callback) {
  const AudioClipPtr clip = Assets::Load<AudioClip>("Audios/" + path);
  if (source) {
    source->Stop();
    source->PlayClip(clip, source->Loops());
  }
  // The wait is measured by the clip's length and not by the source, so the story goes on even
  // where the scene has no source. With a looping source the callback still comes after one
  // length.
  After(clip->Length(), std::move(callback));
}

// ---- What the games share

void BaseNumManager::Guide() {
  // A second call while the hint runs would start another routine and overwrite the handle,
  // leaving StopGuide unable to stop the first.
  if (isGuideing) return;
  guide_ = Start(Guiding());
}

void BaseNumManager::StopGuide() {
  isGuideing = false;
  guide_.Stop();
}

// The loop has no way out of its own; StopGuide ends it and clears the flag, so that Guide can
// start again. Two pauses of 1.5 seconds put 3 seconds between showings.
Routine BaseNumManager::Guiding() {
  isGuideing = true;
  for (;;) {
    co_await Seconds(kGuidePause);
    co_await ShowHint();
    co_await Seconds(kGuidePause);
  }
}

// The default hint shows nothing, so for a game without one Guiding merely waits.
Routine BaseNumManager::ShowHint() {
  co_return;
}

// The path is taken by value because a routine outlives the call that made it, and a reference
// could dangle after the first wait. An upTo of 0.1 takes about 20 steps.
Routine BaseNumManager::HintFill(Ref<WritePath> path, float upTo) {
  constexpr float kHintStep = 0.005f;
  if (!path) co_return;
  path->Fill(0.0f);
  while (path && path->fillAmount < upTo) {
    path->Fill(path->fillAmount + kHintStep);
    co_await Seconds(WritePath::kStepWait);
  }
}

void BaseNumManager::Reach(const ObjectRef& item, std::string_view prefix, int shift) {
  std::string name = item ? item->name : std::string();
  // Every occurrence of the prefix is cut out and the rest read as the number. An empty prefix
  // must be kept out: find would match it at 0 each time, erase would remove nothing, and the loop
  // would not end.
  for (size_t at = name.find(prefix); !prefix.empty() && at != std::string::npos; at = name.find(prefix)) {
    name.erase(at, prefix.size());
  }
  // Takes the larger number, so reaching an earlier item late does not shorten the undo: after 7,
  // an item 5 leaves 7.
  triggerIndex = std::max(triggerIndex, DataConverter::ToInt(name, 0) + shift);
}

// The shared triggerIndex is itself the counter, so nothing should raise it during the waits.
// Starting from 2, it hands 2, 1 and 0 to putBack and ends at -1, which means nothing reached.
Routine BaseNumManager::TakeBack(float gap, std::function<void(int)> putBack) {
  while (triggerIndex >= 0) {
    putBack(triggerIndex);
    co_await Seconds(gap);
    --triggerIndex;
  }
}

Vec3 BaseNumManager::TouchPoint() {
  return TouchUtil::GetCurrentPlatformClickPosition(Camera::Main());
}

ObjectRef BaseNumManager::TouchedObject(std::string_view layer) {
  const Ref<Collider> collider = Physics::ColliderAt(Vec2(TouchPoint()), layer);
  return collider ? collider->Object() : nullptr;
}

// The view points into the object's own name, so it must not be kept beyond the object or a change
// of its name.
std::string_view BaseNumManager::NameOf(const ObjectRef& object) {
  return object ? std::string_view(object->name) : std::string_view();
}

Ref<Collider> BaseNumManager::ColliderOf(const ObjectRef& object) {
  return object ? object->Get<Collider>() : nullptr;
}

void BaseNumManager::Switch(const Ref<Collider>& collider, bool on) {
  if (collider) collider->SetEnabled(on);
}

}  // namespace starpath
