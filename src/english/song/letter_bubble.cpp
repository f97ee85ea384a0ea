/*
 * Runs a letter bubble's life as a chain of routines: OnCreate finds the children and loads the
 * letter's picture and sound, GameStart pushes and grows the bubble, DelayTime waits out its life,
 * and Break bursts it, by tap or by time. The routines, the frame step and the contact callback
 * work together through the flags gameWorking, anmWork, isScaled and isFinish. The upper-case and
 * lower-case variants only pass a different row of values to the shared base. A separate trigger
 * zone takes the velocity from clones that enter it.
 */
#include "english/song/letter_bubble.h"

#include "core/touch/touch_util.h"
#include "core/tween/tween_util.h"
#include "engine/audio/audio.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/settings/stored_settings.h"

namespace starpath {
namespace {

// The skin, and the letter inside it.
constexpr auto kBurst = "2";
constexpr auto kLetterPops = "3";
// The splashes at its sides: once as it bursts, then glinting for good.
constexpr auto kSplashLeft = "1";
constexpr auto kSplashRight = "4";
constexpr auto kGlintLeft = "3";
constexpr auto kGlintRight = "6";

// LetterBubble keeps a reference to its row, not a copy, so a row has to outlive the bubbles. For
// the word "a" the picture here becomes "Sing/a/Sprites/sing_big_a".
const LetterBubbleRow kUpperCase{
    .picture = "Sing/{0}/Sprites/sing_big_{0}",
    .sound = "Sing/{0}/Audios/big_{0}",
    .push = {150, 150},
    .grownSize = {0.4f, 0.75f},
    .sizeAtPao = {0.5f, 1.0f},
    .pushAfterBurst = {-100, 100},
};

// Pushed to the left first and to the right after the burst, against the upper-case row. The two
// size ranges are exchanged as well: this one grows to 0.5 to 1 and takes 0.4 to 0.75 at "pao_2".
const LetterBubbleRow kLowerCase{
    .picture = "Sing/{0}/Sprites/sing_lit_{0}",
    .sound = "Sing/{0}/Audios/lit_{0}",
    .push = {-150, 200},
    .grownSize = {0.5f, 1.0f},
    .sizeAtPao = {0.4f, 0.75f},
    .pushAfterBurst = {100, 100},
};

// The pattern is known only at run time, so it needs fmt::runtime; a malformed one throws here
// instead of failing the build.
std::string OfWord(const char* pattern, const std::string& word) {
  return fmt::format(fmt::runtime(pattern), word);
}

float Between(Vec2 range) {
  return Random::Float(range.x, range.y);
}

// Null when there is no such child, which is why the users of the result check it first.
Ref<Armature> ArmatureOf(const SceneObject& root, std::string_view child) {
  const ObjectRef found = root.Descendant(child);
  return found ? found->Get<Armature>() : nullptr;
}

}  // namespace

STARPATH_REGISTER(LetterBubble);
STARPATH_REGISTER(SingBigAlphaAction);
STARPATH_REGISTER(SingLitAlphaAction);
STARPATH_REGISTER(SingStopAction);

void LetterBubble::Describe(Class<LetterBubble>& c) {
  using Self = LetterBubble;
  // Feel is not looked up in OnCreate, so Break checks it before playing the letter's pop.
  c.Field("Bubble", &Self::Bubble).Field("Feel", &Self::Feel);
  c.Field("CiBangLeft", &Self::CiBangLeft).Field("CiBangRight", &Self::CiBangRight);
  c.Field("ItemDrop", &Self::ItemDrop).Field("TheWord", &Self::TheWord).Field("mAudio", &Self::mAudio);
  c.Field("gameWorking", &Self::gameWorking).Field("isTouched", &Self::isTouched);
  c.Field("anmWork", &Self::anmWork).Field("isScaled", &Self::isScaled).Field("isFinish", &Self::isFinish);
}

SingBigAlphaAction::SingBigAlphaAction() : LetterBubble(kUpperCase) {}
SingLitAlphaAction::SingLitAlphaAction() : LetterBubble(kLowerCase) {}

void LetterBubble::OnCreate() {
  isScaled = isFinish = false;
  TheWord = StoredSettings::GetString("TargetWord", "a");
  const SceneObject& root = *Object();
  if (const ObjectRef drop = root.Descendant("ItemDrop")) {
    ItemDrop = drop->Get<ParticleSystem>();
    if (ItemDrop) ItemDrop->sprite = Assets::Load<Picture>(OfWord(row_.picture, TheWord));
    // Put away with its picture already set; Break only has to switch it on and play it.
    drop->SetActive(false);
  }
  Bubble = ArmatureOf(root, "Bubble");
  CiBangLeft = ArmatureOf(root, "cibang_left");
  CiBangRight = ArmatureOf(root, "cibang_right");
  mAudio = Assets::Load<AudioClip>(OfWord(row_.sound, TheWord));
  Start(GameStart());
}

Routine LetterBubble::GameStart() {
  if (const Ref<RigidBody> body = Object()->Get<RigidBody>()) body->AddForce(row_.push);
  const float size = Between(row_.grownSize);
  co_await Seconds(kWakeUp);
  TweenUtil::ScaleTo(Object(), nullptr, Vec3(size), kGrowTime);
  // Both are false for the first second, so until then a tap does nothing and the push may carry
  // the bubble faster than kSpeedLimit.
  anmWork = gameWorking = true;
  Start(DelayTime());
}

Routine LetterBubble::DelayTime() {
  co_await Seconds(kLifetime);
  // A tap does not cancel the wait: a bubble tapped after 5 s still gets here at 20 s, and
  // isFinish keeps it from bursting twice.
  if (isFinish) co_return;
  gameWorking = false;
  Start(BubbleAutoBreak());
}

void LetterBubble::OnFrame() {
  // Nothing in this class clears anmWork, so the limit also holds after the burst.
  if (anmWork) LimitSpeed();
  isTouched = gameWorking && Input::Pressed();
  if (isTouched && Tapped()) {
    isTouched = false;
    Start(BubbleBreak());
  }
}

// Only what flies off to the right or upwards is held back; a bubble may rush off to the left.
void LetterBubble::LimitSpeed() const {
  const Ref<RigidBody> body = Object()->Get<RigidBody>();
  // One component over the limit replaces the whole velocity: (4, -1) becomes (2, 2). The new
  // value lies under the limit, so it does not set this off again.
  if (body && (body->velocity.x > kSpeedLimit || body->velocity.y > kSpeedLimit)) body->velocity = kSlowed;
}

// The root has a collider of its own, so a hit counts only on the object that carries the Bubble
// armature.
bool LetterBubble::Tapped() const {
  bool onSkin = false;
  for (const Ref<Collider>& collider : Physics::CollidersAt(Vec2(TouchUtil::PointerPosition()))) {
    Log::Info("{}", collider->Object()->name);
    if (Bubble && collider->Object() == Bubble->Object()) onSkin = true;
  }
  return onSkin;
}

void LetterBubble::OnTriggerBegin(const Contact& contact) {
  if (isScaled || !contact.other || contact.other->Object()->name != kPao) return;
  // Set at the first meeting, so later ones do not draw a new size.
  isScaled = true;
  TweenUtil::ScaleTo(Object(), nullptr, Vec3(Between(row_.sizeAtPao)), kPaoGrowTime);
}

// Serves both endings. Only a tap sets isFinish, says the letter and squashes the bubble; only a
// timeout switches off the root's collider.
Routine LetterBubble::Break(bool tapped) {
  if (tapped) isFinish = true;
  gameWorking = false;
  if (Bubble) Bubble->Play(kBurst);
  if (Feel) Feel->Play(kLetterPops);
  if (CiBangLeft) CiBangLeft->Play(kSplashLeft, 1);
  if (CiBangRight) CiBangRight->Play(kSplashRight, 1);
  const Ref<RigidBody> body = Object()->Get<RigidBody>();
  // Stands still while the splashes play; the push after the wait sets it moving again.
  if (body) body->velocity = Vec2(0);
  if (tapped) {
    Audio::PlayOnce(mAudio);
    Start(BubbleChange());
  }
  // Only the left splash sets the wait. Without it the glints and the letters come at once.
  co_await Seconds(CiBangLeft ? CiBangLeft->Length(CiBangLeft->LastAnimationName()) : 0);

  if (CiBangLeft) CiBangLeft->Play(kGlintLeft, Armature::kEndlessly);
  if (CiBangRight) CiBangRight->Play(kGlintRight, Armature::kEndlessly);
  if (Bubble) {
    if (const Ref<Collider> skin = Bubble->Object()->Get<Collider>()) skin->isTrigger = true;
  }
  // Timed out, it drifts off through everything.
  if (!tapped) {
    if (const Ref<Collider> own = Object()->Get<Collider>()) own->SetEnabled(false);
  }
  if (body) body->AddForce(row_.pushAfterBurst);
  if (ItemDrop) {
    // OnCreate switched this object off, so it has to be active before it plays.
    ItemDrop->Object()->SetActive(true);
    ItemDrop->Play();
  }
}

// A squash, as a burst bubble gives way under the finger.
Routine LetterBubble::BubbleChange() {
  // From a size of 0.6 it shrinks to 0.35 and, as subtracting a negative squash adds it, returns
  // to 0.6 while dropping by 0.1. Depth keeps its scale.
  const Vec3 squash(-kSquash, -kSquash, 0);
  TweenUtil::ScaleTo(Object(), nullptr, Object()->LocalScale() + squash, kSquashTime);
  co_await Seconds(kSquashTime);
  TweenUtil::MoveTo(Object(), nullptr, Object()->Position() - Vec3(0, kSquashDrop, 0), kSquashTime);
  TweenUtil::ScaleTo(Object(), nullptr, Object()->LocalScale() - squash, kSquashTime);
  co_await Seconds(kSquashTime);
  co_await NextFrame();
}

Routine LetterBubble::ObjectFinish() {
  co_await Seconds(kFinishDelay);
  Object()->SetActive(false);
}

void SingStopAction::OnTriggerBegin(const Contact& contact) {
  // Bubbles are told by "Clone" anywhere in the object's name, so other objects pass without being
  // halted.
  if (!contact.other || contact.other->Object()->name.find("Clone") == std::string::npos) return;
  if (const Ref<RigidBody> body = contact.other->Body()) body->velocity = Vec2(0);
}

}  // namespace starpath
