/*
 * Drives two reward scenes from one shared per-frame loop, with coroutines that time the intro and
 * the celebration. OnCreate clears the counters and finds the objects, OnStart hooks up the box
 * and starts gameStar, and OnFrame then handles the drag and watches two counters. A PinSlot that
 * takes its pin raises finishCount, and at four OnFrame starts GameEnd; that ends in
 * showEndObjects, whose toys raise effectFinishCount until ReturnMain runs. The counters are
 * static and outlive a scene, and the digit must be set before the scene is created, because
 * OnCreate builds object names from it.
 */
#include "numbers/rewards/reward_scene.h"

#include <algorithm>

#include "core/app/write_loading.h"
#include "core/touch/touch_util.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/settings/stored_settings.h"
#include "engine/tween/tween.h"
#include "menu/router/english_helper.h"
#include "startup/loading/back_to_map.h"

namespace starpath {
namespace {

// Sorting orders from back to front: the box at rest (-48), a pin let go (-45), the opening box
// (-30), the held pin (1000). A change to one of them has to keep this sequence.
constexpr int kHeldOrder = 1000;
constexpr int kLyingOrder = -45;
constexpr int kBoxBehind = -48;
constexpr int kBoxOpen = -30;
constexpr int kLastBookPage = 9;
// This is 24. One toy is spawned before the loop and 24 inside it, and the return waits for a
// count above 24, so both sides come to 25.
constexpr int kToyLimit = RewardScene::kToys - 1;
// Nearly zero, so the ring is too small to notice until GameEnd sets its scale to 1.
constexpr Vec3 kRingStart{0.01f, 0.01f, 1};
constexpr Vec3 kToyRow{0, -3, 0};
constexpr Vec2 kToyColumns{-2, 1};

// The character's walk is two halves, which follow one another for as long as it walks.
constexpr auto kStand = "1";
constexpr auto kStepOne = "2";
constexpr auto kStepTwo = "3";
constexpr auto kFacing = "4";

void PlayOnce(const std::string& path) {
  Audio::PlayOnce(Assets::Load<AudioClip>(path));
}

void Show(const ObjectRef& object, bool on) {
  if (object) object->SetActive(on);
}

// A missing object is logged and gives null. An object that lacks the component is not logged, so
// callers test the result either way.
template <class T>
Ref<T> Take(const std::string& name) {
  const ObjectRef found = SceneObject::Find(name);
  if (!found) Log::Error("The reward scene has no object '{}'", name);
  return found ? found->Get<T>() : nullptr;
}

ObjectRef TakeObject(const std::string& name) {
  const ObjectRef found = SceneObject::Find(name);
  if (!found) Log::Error("The reward scene has no object '{}'", name);
  return found;
}

std::string SlotName(int k) {
  return "collision_" + std::to_string(k);
}

// The pin must not be null; one without a sprite renderer is left as it is.
void SetOrder(const ObjectRef& pin, int order) {
  if (const Ref<SpriteRenderer> sprite = pin->Get<SpriteRenderer>()) sprite->sortingOrder = order;
}

Vec3 WithZ(Vec3 place, float z) {
  return {place.x, place.y, z};
}

}  // namespace

// A slot does not know which scene it is in, so both counters go up and the running scene reads
// its own. The other one stays raised until that scene's OnCreate clears it.
void RaiseFinishCount() {
  ++Write_Pin::finishCount;
  ++Write_Pin_1::finishCount;
}

void RaiseEffectFinishCount() {
  ++Write_Pin::effectFinishCount;
  ++Write_Pin_1::effectFinishCount;
}

// ---- What both scenes share

STARPATH_REGISTER(RewardScene);
STARPATH_REGISTER(Write_Pin);
STARPATH_REGISTER(Write_Pin_1);

void RewardScene::Describe(Class<RewardScene>& c) {
  using Self = RewardScene;
  c.Field("targetAni", &Self::targetAni).Field("pinObjectbg", &Self::pinObjectbg);
  c.Field("magicBox", &Self::magicBox).Field("guangquan", &Self::guangquan).Field("_star", &Self::_star);
  c.Field("isEnd", &Self::isEnd).Field("isShowEndTip", &Self::isShowEndTip);
  c.Operation("showStepAudio_1", &Self::showStepAudio_1).Operation("resetCollision", &Self::resetCollision);
  c.Operation("OnReturnClick", &Self::OnReturnClick);
}

// The counters belong to the class, so they may still hold the last run's values here; a
// finishCount left at 4 would start GameEnd on the first frame. NumIndex is kept: 6 means digit 7,
// hence "ani_7", "pinnum_tip_7" and "Sprites/pin_7/1".
void RewardScene::OnCreate() {
  RewardCounters& counters = *row_.counters;
  isTouched = isMouseDown = isEnd = false;
  counters.finishCount = counters.effectFinishCount = 0;
  counters.isFinished = false;
  _objectMove = nullptr;

  // The scene holds a character and a board for every digit, all hidden; it shows the digit's own.
  const std::string digit = std::to_string(Digit());
  const ObjectRef character = TakeObject("ani_" + digit);
  Show(character, true);
  targetAni = character ? character->Get<Armature>() : nullptr;
  if (targetAni) {
    // Keeps the walk going: the end of "2" starts "3", and the end of "3" starts "2". Once
    // walking_ is false, the half in progress ends without a successor.
    targetAni->onComplete.Add(this, [this](const std::string&, const ArmatureEvent& event) {
      if (walking_ && (event.animation == kStepOne || event.animation == kStepTwo))
        targetAni->Play(event.animation == kStepOne ? kStepTwo : kStepOne);
    });
  }
  pinObjectbg = TakeObject("pinnum_tip_" + digit);
  pinObjctbg0 = TakeObject("pinnum_tip_0");
  Show(pinObjectbg, true);
  // The digit's board takes the place of pinnum_tip_0, which is also the spot the character walks
  // to in the intro.
  if (pinObjectbg && pinObjctbg0) pinObjectbg->SetPosition(pinObjctbg0->Position());

  for (int k = 1; k <= kPins; ++k) {
    ObjectRef& pin = pins[static_cast<size_t>(k - 1)];
    pin = TakeObject("pin_" + std::to_string(k));
    if (!pin) continue;
    if (const Ref<SpriteRenderer> sprite = pin->Get<SpriteRenderer>())
      sprite->sprite = Assets::Load<Picture>("Sprites/pin_" + digit + "/" + std::to_string(k));
  }

  breakEffect = Take<ParticleSystem>("breakEffect");
  if (breakEffect) breakEffect->Stop();
  // The slots start closed, so a pin that tumbles across one before it is picked up is not taken.
  resetCollision();

  _star = Take<Armature>("star");
  if (_star) Show(_star->Object(), false);
  _pic = Assets::Load<Picture>("Sprites/return_main");
  game_mask = TakeObject("game_mask");
  Show(game_mask, false);
  game_edge_1 = TakeObject("Edge_1");
  game_edge_2 = TakeObject("Edge_2");
  AudioPlayerWalk = TakeObject("AudioPlayerWalk");

  guangquan = Take<Armature>("guangquan");
  if (guangquan) guangquan->Object()->SetLocalScale(kRingStart);
}

void RewardScene::OnStart() {
  // The handler is added only if the box exists, which is why OnBoxComplete can use magicBox
  // without a check. It is added before gameStar starts, so the box's first completed animation is
  // already heard.
  magicBox = Take<Armature>(row_.boxName);
  if (magicBox) {
    magicBox->onComplete.Add(
        this, [this](const std::string&, const ArmatureEvent& event) { OnBoxComplete(event.animation); });
  }
  Start(gameStar());
}

// Returns without waiting. The caller passes the length to Seconds if the next step has to follow
// the voice.
float RewardScene::Say(const std::string& path) {
  _game_audio = Assets::Load<AudioClip>(path);
  Audio::PlayOnce(_game_audio);
  return _game_audio->Length();
}

// For digit 7 the magic box scene plays "Audios/mosu/magic_7" and the rocket scene
// "Audios/rocket/start_7".
float RewardScene::showStepAudio_1() {
  return Say(row_.digitVoice + std::to_string(Digit()));
}

void RewardScene::resetCollision() {
  for (int k = 1; k <= kPins; ++k) {
    if (const Ref<BoxCollider> slot = Take<BoxCollider>(SlotName(k))) slot->SetEnabled(false);
  }
}

// Ending the walk does not stop the step animation that is playing, so callers follow Walk(false)
// with the next pose.
void RewardScene::Walk(bool on) {
  walking_ = on;
  Show(AudioPlayerWalk, on);
  if (on && targetAni) targetAni->Play(kStepTwo);
}

// The change to floating takes away gravity and leaves simulated alone, so a pin that a slot took
// during the fall is not put back into the physics.
void RewardScene::DropPins(bool falling) {
  for (const ObjectRef& pin : pins) {
    if (!pin) continue;
    pin->SetActive(true);
    if (const Ref<RigidBody> body = pin->Get<RigidBody>()) {
      if (falling) body->simulated = true;
      body->gravityScale = falling ? 1 : 0;
    }
  }
}

void RewardScene::HidePinsAndBoard() {
  for (const ObjectRef& pin : pins) Show(pin, false);
  Show(pinObjectbg, false);
}

void RewardScene::OnFrame() {
  Drag();
  // The count stays at 4 afterwards, so isEnd is what keeps GameEnd from starting again on the
  // next frame. returning_ does the same for ReturnMain.
  if (row_.counters->finishCount >= kPins && !isEnd) {
    isEnd = true;
    Start(GameEnd());
  }
  if (row_.counters->effectFinishCount > kToyLimit && !returning_) {
    returning_ = true;
    Start(ReturnMain());
  }
}

// A finger that goes down anywhere and slides onto a pin picks it up; the pin then follows the finger
// until it is lifted or a slot takes the pin.
void RewardScene::Drag() {
  // isTouched means a finger is down and still looking for a pin; isMouseDown means it has found
  // one. TakePin swaps the two, so sliding over a second pin does not change the one in hand.
  if (Input::Pressed()) isTouched = true;
  if (Input::Released()) {
    isTouched = isMouseDown = false;
    // With the slots closed again, a loose pin that drifts over its own slot is not taken.
    // Clearing isFinished below lets the next pin move.
    resetCollision();
    if (_objectMove) SetOrder(_objectMove, kLyingOrder);
    _objectMove = nullptr;
    row_.counters->isFinished = false;
  }
  const Vec3 finger = TouchUtil::PointerPosition();
  if (isTouched) {
    for (const Ref<Collider>& collider : Physics::CollidersAt(Vec2(finger))) {
      const ObjectRef& object = collider->Object();
      const int k = PinNumber(object->name);
      if (k == 0) continue;
      TakePin(object, k);
      break;
    }
  }
  // A pin stops following the finger when isFinished is set or its circle collider is off. PinSlot
  // disables the collider that touched it, so that the drag does not pull against the slide into
  // the slot.
  if (!row_.counters->isFinished && isMouseDown && _objectMove) {
    const Ref<CircleCollider> ring = _objectMove->Get<CircleCollider>();
    if (ring && ring->IsEnabled()) _objectMove->SetPosition(WithZ(finger, _objectMove->Position().z));
  }
}

// Matches by substring: "pin_2(Clone)" gives 2, while the board "pinnum_tip_2" does not contain
// "pin_2" and gives 0. The lowest match wins, so "pin_12" would give 1.
int RewardScene::PinNumber(const std::string& name) {
  for (int k = 1; k <= kPins; ++k) {
    if (name.find("pin_" + std::to_string(k)) != std::string::npos) return k;
  }
  return 0;
}

// Opens the slot with the pin's own number, so pin_3 opens collision_3. The others are still
// closed from the last release or from OnCreate.
void RewardScene::TakePin(const ObjectRef& pin, int k) {
  isTouched = false;
  isMouseDown = true;
  _objectMove = pin;
  SetOrder(pin, kHeldOrder);
  pin->SetLocalAngles(Vec3(0));
  if (const Ref<BoxCollider> slot = Take<BoxCollider>(SlotName(k))) slot->SetEnabled(true);
}

// One kind of toy for the whole show, one a second, and the invitation to tap them after the first.
Routine RewardScene::showEndObjects() {
  Show(game_edge_1, false);
  Show(game_mask, true);
  // The range holds 50 odd and 49 even numbers, so the coin is very nearly fair. One draw picks
  // both the toy and the voice, which keeps them matched.
  const size_t coin = static_cast<size_t>(Random::Int(1, 99) % 2);
  const auto spawn = [&] {
    const ObjectRef toy = Instantiate(row_.toys[coin]);
    if (toy) toy->SetPosition(kToyRow + Vec3(Random::Int(int(kToyColumns.x), int(kToyColumns.y)), 0, 0));
  };
  spawn();
  co_await Seconds(1);
  for (int i = 1; i <= kToyLimit; ++i) {
    if (!isShowEndTip) {
      isShowEndTip = true;
      PlayOnce(row_.calls[coin]);
    }
    spawn();
    co_await Seconds(1);
  }
}

// Moves the stored page on before leaving: 3 becomes 4, and 9 goes back to 0. The stars are set
// before the map is asked for.
Routine RewardScene::ReturnMain() {
  const int page = StoredSettings::GetInt("ShowIndex", 0);
  StoredSettings::SetInt("ShowIndex", page == kLastBookPage ? 0 : page + 1);
  EnglishHelper::Star = 3;
  ReturnToMapWithStars();
  co_await NextFrame();
}

void RewardScene::OnReturnClick() {
  Write_Loading::curGameName = "Main";
  static_cast<void>(Scenes::Load("Write_Loading"));
}

// ---- The slots

STARPATH_REGISTER(PinSlot);
STARPATH_REGISTER(Pin_Collision_1);
STARPATH_REGISTER(Pin_Collision_2);
STARPATH_REGISTER(Pin_Collision_3);
STARPATH_REGISTER(Pin_Collision_4);

void PinSlot::Describe(Class<PinSlot>& c) {
  c.Field("isFinished", &PinSlot::isFinished);
}

// Reacts to its own pin, and once; other pins and later contacts are ignored. The body leaves the
// physics before the slide begins, or the simulation would work against the tween.
void PinSlot::OnTriggerBegin(const Contact& contact) {
  if (isFinished || !contact.other) return;
  const ObjectRef pin = contact.other->Object();
  if (pin->name.find(pinName_) == std::string::npos) return;
  if (const Ref<RigidBody> body = pin->Get<RigidBody>()) body->simulated = false;
  contact.other->SetEnabled(false);  // It can no longer be picked up.
  Start(FinishAction(pin));
  Write_Pin::isFinished = true;
}

// The slide takes 0.5 s, the click sounds at 0.3 s and the count follows at 0.8 s. Counting last
// lets the fourth pin come to rest before GameEnd can begin. isFinished is set ahead of the first
// wait, so a further contact during the slide is refused.
Routine PinSlot::FinishAction(ObjectRef pin) {
  constexpr float kIntoSlot = 0.5f;
  constexpr float kBeforeClick = 0.3f;
  constexpr float kBeforeCount = 0.5f;
  isFinished = true;
  pin->SetLocalAngles(Vec3(0));
  // The slot gives x and y; the pin keeps its own z.
  Tween::MoveTo(pin, WithZ(Object()->Position(), pin->Position().z),
                {.time = kIntoSlot, .ease = EaseType::linear});
  co_await Seconds(kBeforeClick);
  PlayOnce("Audios/pin/touch_right");
  co_await Seconds(kBeforeCount);
  RaiseFinishCount();
}

// ---- The magic box

Write_Pin::Write_Pin()
    : RewardScene({.counters = &counters,
                   .boxName = "MagicBox",
                   .digitVoice = "Audios/mosu/magic_",
                   .toys = {"Prefabs/EndGift", "Prefabs/EndBubble"},
                   .calls = {"Audios/mosu/touched_gift", "Audios/mosu/touched_bubble"}}) {}

void Write_Pin::Describe(Class<Write_Pin>& c) {
  c.Operation("showStepAudio_2", &Write_Pin::showStepAudio_2);
}

// The digit follows a 2, so digit 7 plays "magic_27" where showStepAudio_1 plays "magic_7".
float Write_Pin::showStepAudio_2() {
  return Say("Audios/mosu/magic_2" + std::to_string(Digit()));
}

// A chain driven by finished animations: gameStar plays "4", its end plays "5", the end of "5"
// starts openBox, which plays "6", and that leads back to "2". If "4" or "5" did not complete,
// openBox would not start and no pins would fall.
void Write_Pin::OnBoxComplete(const std::string& animation) {
  if (animation == "2") {
    // Sends the box behind the loose pins, -48 against -45, and so undoes the order that gameStar
    // gave it for the opening.
    magicBox->sortingOrder = kBoxBehind;
  } else if (animation == "4") {
    PlayOnce("Audios/pin/bajian_1");
    magicBox->Play("5");
  } else if (animation == "5") {
    PlayOnce("Audios/pin/jianhurt");
    if (breakEffect) breakEffect->Play();
    Start(openBox());
  } else if (animation == "6") {
    magicBox->Play("2");
    if (pinObjctbg0) Tween::FadeTo(pinObjctbg0, 0, {.time = 0});
  }
}

// The character walks up to the box, asks for help, and takes its place; the box begins to shake.
Routine Write_Pin::gameStar() {
  constexpr Vec3 kAtTheBox{-2.5f, -2, 0};
  PlayOnce("Audios/pin/open_box");
  if (magicBox) magicBox->Play("2");
  Walk(true);
  // The tween runs beside this routine. The wait below has to match its time, or the walk would
  // end before or after the character arrives.
  Tween::MoveTo(targetAni->Object(), kAtTheBox, {.time = 2, .ease = EaseType::linear});
  co_await Seconds(2);

  Walk(false);
  targetAni->Play(kFacing, Armature::kEndlessly);
  // Waits out the digit's voice so that the plea for help does not talk over it.
  co_await Seconds(showStepAudio_1());

  co_await Seconds(Say("Audios/mosu/magic_help"));

  Walk(true);
  Tween::MoveTo(targetAni->Object(), pinObjctbg0->Position(), {.time = 1, .ease = EaseType::linear});
  co_await Seconds(1);

  Walk(false);
  targetAni->Play(kStand);
  co_await Seconds(0.5f);

  PlayOnce("Audios/pin/open_box");
  // From here the opening runs through OnBoxComplete; the rest of this routine just swaps the
  // character for the box.
  if (magicBox) magicBox->Play("4");
  co_await Seconds(0.2f);

  if (magicBox) magicBox->sortingOrder = kBoxOpen;
  pinObjctbg0->SetLocalScale(Vec3(0));
  Show(targetAni->Object(), false);
  co_await NextFrame();
}

// The pins tumble out, and float where they fell once the voice has told the child what to do.
Routine Write_Pin::openBox() {
  // The pins drop 1.8 s after "5" has ended: 1 s here and 0.8 s into "6". They fall for 0.5 s plus
  // the length of the voice. Drag runs meanwhile, so a quick child can place a pin before they
  // float.
  co_await Seconds(1);
  PlayOnce("Audios/pin/bajian");
  if (magicBox) magicBox->Play("6");
  co_await Seconds(0.8f);

  PlayOnce("Audios/pin/au_diao");
  DropPins(/*falling=*/true);
  co_await Seconds(0.5f);

  co_await Seconds(showStepAudio_2());

  DropPins(/*falling=*/false);
  co_await NextFrame();
}

// The digit is whole again: a ring of light, claps, thanks, and it walks off.
Routine Write_Pin::GameEnd() {
  constexpr Vec3 kOffStage{9, -2, 0};
  Tween::FadeTo(pinObjctbg0, 1, {.time = 0.1f});
  if (guangquan) {
    guangquan->Object()->SetLocalScale(Vec3(1));
    guangquan->Play("1", 1);
  }
  PlayOnce("Audios/pin/finish_effect");
  co_await Seconds(2);

  if (_star) Show(_star->Object(), true);
  PlayOnce("Audios/pin/au_paishou");
  // The character comes back in the same step in which the pins and the board vanish, so it
  // replaces them without a gap.
  Show(targetAni->Object(), true);
  if (guangquan) Show(guangquan->Object(), false);
  HidePinsAndBoard();
  if (const ObjectRef backdrop = SceneObject::Find("magic_box_bg")) Tween::FadeTo(backdrop, 0, {.time = 2});
  if (magicBox) Tween::FadeTo(magicBox->Object(), 0, {.time = 2});
  targetAni->Play(kFacing, Armature::kEndlessly);
  co_await Seconds(Say("Audios/mosu/finish_mosu"));

  Walk(true);
  Tween::MoveTo(targetAni->Object(), kOffStage, {.time = 5, .ease = EaseType::linear});
  if (_star) Show(_star->Object(), false);
  // Not waited for: the toys begin while the five-second walk off stage is still under way.
  Start(showEndObjects());
  co_await NextFrame();
}

// ---- The rocket

Write_Pin_1::Write_Pin_1()
    : RewardScene({.counters = &counters,
                   .boxName = "Rocket",
                   .digitVoice = "Audios/rocket/start_",
                   .toys = {"Prefabs/EndRocket", "Prefabs/EndPao"},
                   .calls = {"Audios/rocket/touched_rocket", "Audios/rocket/touched_pao"}}) {}

void Write_Pin_1::Describe(Class<Write_Pin_1>& c) {
  c.Field("Lightning", &Write_Pin_1::Lightning);
}

// The base version has to run too, since it clears the counters and finds the character and the
// pins that gameStar uses. The lightning stays stopped until the pins fall.
void Write_Pin_1::OnCreate() {
  RewardScene::OnCreate();
  Lightning = Take<ParticleSystem>("Lightning");
  if (Lightning) Lightning->Stop();
}

// GameEnd plays "5" once at take-off, and its end returns the rocket to "2". Unlike the magic box,
// the drop does not depend on this handler; gameStar times it.
void Write_Pin_1::OnBoxComplete(const std::string& animation) {
  if (animation == "5") magicBox->Play("2");
}

// The character walks up to the rocket; lightning strikes, and the rocket's pieces fall out.
Routine Write_Pin_1::gameStar() {
  constexpr Vec3 kAtTheRocket{-2, -2, 0};
  constexpr float kFall = 1.5f;
  // Sets the flag without calling Walk, so the footsteps object is not shown and no step is
  // started here. The handler goes on alternating if a step is already playing.
  walking_ = true;
  Tween::MoveTo(targetAni->Object(), kAtTheRocket, {.time = 2, .ease = EaseType::linear});
  PlayOnce("Audios/rocket/rocket_begin");
  co_await Seconds(2);

  Tween::MoveTo(targetAni->Object(), pinObjctbg0->Position(), {.time = 1, .ease = EaseType::linear});
  co_await Seconds(1);

  Walk(false);
  targetAni->Play(kStand);
  co_await Seconds(0.5f);

  pinObjctbg0->SetLocalScale(Vec3(0));
  Tween::FadeTo(pinObjctbg0, 0, {.time = 1});
  Show(targetAni->Object(), false);
  if (Lightning) Lightning->Play();
  PlayOnce("Audios/pin/leidian");
  // The pins fall for 3 s in all, with the breaking sound halfway.
  DropPins(/*falling=*/true);
  co_await Seconds(kFall);

  PlayOnce("Audios/rocket/rocket_break");
  co_await Seconds(kFall);

  DropPins(/*falling=*/false);
  co_await NextFrame();
}

// The rocket is mended, the character climbs aboard, and they fly off together.
Routine Write_Pin_1::GameEnd() {
  constexpr Vec3 kFarAway{-15, 0, -10};
  constexpr float kShrunk = 0.3f;
  constexpr float kBeforeVoiceEnds = 0.5f;
  constexpr Vec3 kAboard{0.8f, 0, 0};
  constexpr float kClimb = 1;
  Tween::FadeTo(pinObjctbg0, 1, {.time = 0.1f});
  PlayOnce("Audios/pin/finish_effect");
  if (guangquan) {
    guangquan->Object()->SetLocalScale(Vec3(1));
    guangquan->Play("1", 1);
  }
  co_await Seconds(2);

  if (_star) Show(_star->Object(), true);
  Show(targetAni->Object(), true);
  HidePinsAndBoard();
  if (guangquan) Show(guangquan->Object(), false);
  targetAni->Play(kFacing, Armature::kEndlessly);
  const ObjectRef rocket = magicBox ? magicBox->Object() : nullptr;
  // As a child of the rocket, the character is carried along when the rocket moves and shrinks.
  if (rocket) targetAni->Object()->SetParent(rocket);
  if (magicBox) magicBox->Play("4");
  const float fixedVoice = Say("Audios/rocket/rocket_fixed");
  // It stood by its board; it steps over to hold on to the rocket, with which it will fly.
  if (rocket) {
    Walk(true);
    // The rocket's position is read once, so the rocket has to stay put until the climb is over.
    Tween::MoveTo(targetAni->Object(), rocket->Position() + kAboard,
                  {.time = kClimb, .ease = EaseType::linear});
    co_await Seconds(kClimb);
    Walk(false);
    targetAni->Play(kFacing, Armature::kEndlessly);
  }
  // The voice began before the climb, so the climb is taken off: a 3 s voice leaves 2 s to wait,
  // and a 0.6 s voice gives 0 instead of a negative time.
  co_await Seconds(std::max(0.0f, fixedVoice - (rocket ? kClimb : 0)));

  // Take-off begins half a second before the digit's voice ends, or at once if the clip is shorter
  // than that.
  co_await Seconds(std::max(0.0f, showStepAudio_1() - kBeforeVoiceEnds));

  if (magicBox) magicBox->Play("5", 1);
  if (_star) Show(_star->Object(), false);
  PlayOnce("Audios/pin/au_fly");
  if (rocket) {
    // Only x and y shrink to 0.3; z keeps its scale. The shrinking is done after 4 s, when the
    // toys start, and the flight has one more second to go.
    const float depth = rocket->LocalScale().z;
    Tween::MoveTo(rocket, kFarAway, {.time = 5, .ease = EaseType::linear});
    Tween::ScaleTo(rocket, Vec3(kShrunk, kShrunk, depth), {.time = 4, .ease = EaseType::linear});
  }
  co_await Seconds(4);

  Start(showEndObjects());
  co_await NextFrame();
}

}  // namespace starpath
