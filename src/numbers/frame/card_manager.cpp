/*
 * Turns a tap on a card into a chain of callbacks: the card opens, its number grows, its item is
 * announced, and after the last card the numbers shrink away one by one. OnTweenComplete drives
 * both phases and tells them apart by the tag given to the tween. clickNum counts up through the
 * taps, is set back to 0, and counts up again while hiding. The frame has to set studyNum first,
 * and the object names num1, num2 and so on tie the two phases together.
 */
#include "numbers/frame/card_manager.h"

#include "core/touch/touch_util.h"
#include "core/tween/tween_util.h"
#include "engine/assets/assets.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"

namespace starpath {
namespace {

constexpr const char* kOpen = "2";
constexpr float kNumberSeconds = 0.8f;
constexpr float kBeforeCountingAway = 0.5f;
constexpr const char* kShowNum = "ShowNum";
constexpr const char* kHideNum = "HideNum";

std::string NumberName(int count) {
  return "num" + std::to_string(count);
}

Ref<AudioSource> SourceOf(std::string_view name) {
  const ObjectRef object = SceneObject::Find(name);
  return object ? object->Get<AudioSource>() : nullptr;
}

}  // namespace

STARPATH_REGISTER(CardManager);

void CardManager::Describe(Class<CardManager>& c) {
  using Self = CardManager;
  c.Field("studyNum", &Self::studyNum)
      .Field("numScale", &Self::numScale)
      .Field("numOffsetY", &Self::numOffsetY);
  c.Field("ActionItemComplete", &Self::ActionItemComplete)
      .Field("ActionCompleteCard", &Self::ActionCompleteCard);
  c.Operation("OnTweenComplete", &Self::OnTweenComplete);
}

void CardManager::OnStart() {
  clickNum = 0;
  playingAnim = playingDub = false;
  audioEffects = SourceOf("AudioEffects");
  audioDub = SourceOf("AudioDub");
}

void CardManager::OnFrame() {
  if (!Input::Pressed()) return;
  const Ref<Collider> collider = Physics::ColliderAt(Vec2(TouchUtil::PointerPosition()));
  if (collider && collider->Object()->name == "card") OpenCard(collider->Object());
}

void CardManager::OpenCard(const ObjectRef& card) {
  // The cards slide in with the background, but the frame tells the count only once they have arrived.
  // A card opened before that would be counted against nothing, and the game would wait for ever.
  if (studyNum < 1 || playingAnim || playingDub) return;
  // Animation and sound run side by side and may end in either order, so each has its own flag;
  // the next tap is refused until both are down.
  playingAnim = playingDub = true;
  ++clickNum;
  clickCard = card;
  if (const Ref<Armature> armature = card->Get<Armature>()) {
    armature->onComplete.Add(
        this, [this](const std::string& type, const ArmatureEvent& event) { CardEventHandler(type, event); });
    armature->Play(kOpen, 1);
  } else {
    // Without an armature the end of the opening is reported at once, so the number still appears
    // and playingAnim can clear.
    CardEventHandler(Armature::kComplete, {kOpen});
  }
  PlayAudioEffectAndCallback(audioEffects, "common/click_card", [this] {
    PlayAudioEffectAndCallback(audioEffects, "common/open_card", [this] {
      PlayAudioEffectAndCallback(audioDub, "common/dub_num" + std::to_string(clickNum),
                                 [this] { playingDub = false; });
    });
  });
}

void CardManager::CardEventHandler(const std::string& type, const ArmatureEvent& /*event*/) {
  // clickCard doubles as a latch: it is cleared below, so a further complete event for the same
  // card adds no second number.
  if (type != Armature::kComplete || !clickCard) return;
  const ObjectRef group = clickCard->Parent();
  const Vec3 at = group ? group->LocalPosition() : Vec3();
  const ObjectRef number = SceneObject::Create(NumberName(clickNum), Object());
  number->Add<SpriteRenderer>([&](SpriteRenderer& sprite) {
    sprite.sprite = Assets::Load<Picture>("Sprites/tipsnum" + std::to_string(clickNum));
    sprite.sortingOrder = 5;
  });
  number->SetLocalPosition({at.x, at.y + numOffsetY, 0});
  number->SetLocalScale(Vec3(0));
  chooseItem = group ? group->Child("item") : nullptr;
  clickCard->Destroy();
  clickCard = nullptr;
  TweenUtil::ScaleTo(number, Object(), Vec3(numScale), kNumberSeconds, 0, kShowNum);
}

void CardManager::OnTweenComplete(const std::string& text) {
  if (text == kShowNum) {
    if (chooseItem) Notify(ActionItemComplete, chooseItem);
    playingAnim = false;
    if (clickNum == studyNum) Start(BeginHideNum());
  } else if (text == kHideNum) {
    // With studyNum 2 the hiding goes: voice 1, num1 shrinks, clickNum is 1, voice 2, num2
    // shrinks, clickNum is 2, and the frame is told.
    if (clickNum == studyNum) {
      Notify(ActionCompleteCard);
    } else {
      PlayAudioEffect(audioDub, "common/dub_num" + std::to_string(clickNum + 1), false);
      HideNum();
    }
  }
}

Routine CardManager::BeginHideNum() {
  co_await Seconds(kBeforeCountingAway);
  // HideNum raises the count before it looks up a name, so it has to start from 0 to reach num1.
  clickNum = 0;
  if (studyNum != 1) PlayAudioEffect(audioDub, "common/dub_num1", false);
  HideNum();
}

void CardManager::HideNum() {
  ++clickNum;
  TweenUtil::ScaleTo(Object()->Child(NumberName(clickNum)), Object(), Vec3(0, 0, 1), kNumberSeconds, 0,
                     kHideNum);
}

void CardManager::PlayAudioEffect(const Ref<AudioSource>& source, const std::string& path, bool loop) {
  if (!source) return;
  source->Stop();
  source->PlayClip(Assets::Load<AudioClip>("Audios/" + path), loop);
}

void CardManager::PlayAudioEffectAndCallback(const Ref<AudioSource>& source, const std::string& path,
                                             std::function<void()> callback) {
  const AudioClipPtr clip = Assets::Load<AudioClip>("Audios/" + path);
  // A missing source only silences the clip: the callback still comes after its length, so
  // playingDub is still cleared at the end of the chain.
  if (source) {
    source->Stop();
    source->PlayClip(clip, false);
  }
  After(clip->Length(), std::move(callback));
}

}  // namespace starpath
