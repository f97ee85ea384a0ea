/*
 * Gives four kinds of toy one shared life: a push on creation, an appear animation with a sound, a
 * burst by tap or timeout, and a count. The constructors supply a row of data that RewardToy
 * reads. showAction and touching can both be under way for one toy, and isExplred, set in Burst,
 * decides which of them counts it. The count goes through RaiseEffectFinishCount to both scene
 * classes, and the running scene leaves once 25 have come in.
 */
#include "numbers/rewards/reward_toy.h"

#include <cmath>

#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/base/random.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/template.h"
#include "numbers/rewards/reward_scene.h"

namespace starpath {
namespace {

constexpr float kUprightLimit = 45;
constexpr int kAppearChimes = 4;  // "show_gift_0" to "show_gift_4".
constexpr Vec2 kPushX{-100, 99};
constexpr Vec2 kPushY{30, 199};

constexpr std::array<const char*, 4> kFireworks = {"Prefabs/FireworkYellow", "Prefabs/FireworkGreen",
                                                   "Prefabs/FireworkPurple", "Prefabs/FireworkRed"};
constexpr std::array<const char*, 4> kClusters = {
    "Prefabs/FireworkYellowCluster", "Prefabs/FireworkGreenCluster", "Prefabs/FireworkPurpleCluster",
    "Prefabs/FireworkRedCluster"};

// Fills the four places with one effect, so that the draw from 0 to 3 in OnCreate needs no special
// case.
std::array<const char*, 4> Only(const char* effect) {
  return {effect, effect, effect, effect};
}

void PlayOnce(const std::string& path) {
  Audio::PlayOnce(Assets::Load<AudioClip>(path));
}

}  // namespace

STARPATH_REGISTER(RewardToy);
STARPATH_REGISTER(BubbbleTouche);
STARPATH_REGISTER(GiftTouched);
STARPATH_REGISTER(PaoTouched);
STARPATH_REGISTER(RocketTouched);

void RewardToy::Describe(Class<RewardToy>& c) {
  c.Field("ani", &RewardToy::ani).Field("aniNum", &RewardToy::aniNum);
  c.Field("isExplred", &RewardToy::isExplred).Field("effect", &RewardToy::effect);
}

// Appears with "1", "3", "5" or "7" and bursts with the number after it, up to "8".
BubbbleTouche::BubbbleTouche()
    : RewardToy({.effects = kFireworks,
                 .lowestK = 0,
                 .highestK = 3,
                 .numberedAppearSound = true,
                 .appearSound = "Audios/gift/show_gift_",
                 .appearDepth = -5,
                 .burstSound = "Audios/gift/au_bubble",
                 .effectDelay = 0.3f,
                 .removeWhenCounted = false}) {}

GiftTouched::GiftTouched()
    : RewardToy({.effects = Only("Prefabs/ConfettiBlast_1"),
                 .lowestK = 1,
                 .highestK = 3,
                 .numberedAppearSound = true,
                 .appearSound = "Audios/gift/show_gift_",
                 .appearDepth = -5,
                 .burstSound = "Audios/pin/au_pang",
                 .effectDelay = 0.3f,
                 .removeWhenCounted = true}) {}

// With k fixed at 0 it appears with "1" and bursts with "2". The longer delay makes it 2.3 s from
// burst to count, against 1.8 s for the others.
PaoTouched::PaoTouched()
    : RewardToy({.effects = Only("Prefabs/ConfettiBlast"),
                 .lowestK = 0,
                 .highestK = 0,
                 .numberedAppearSound = true,
                 .appearSound = "Audios/gift/show_gift_",
                 .appearDepth = -5,
                 .burstSound = "Audios/gift/au_pao",
                 .effectDelay = 0.8f,
                 .removeWhenCounted = false}) {}

// Appears with "9", "11" or "13" and bursts with "10", "12" or "14". Its appear sound is a whole
// path, with no number added.
RocketTouched::RocketTouched()
    : RewardToy({.effects = kClusters,
                 .lowestK = 4,
                 .highestK = 6,
                 .numberedAppearSound = false,
                 .appearSound = "Audios/gift/au_rocket_appear",
                 .appearDepth = -8,
                 .burstSound = "Audios/gift/au_pao",
                 .effectDelay = 0.3f,
                 .removeWhenCounted = false}) {}

void RewardToy::OnCreate() {
  isExplred = false;
  ani = Object()->Get<Armature>();
  if (const Ref<RigidBody> body = Object()->Get<RigidBody>()) {
    // x may go either way, but y is at least 30, so the push is upward.
    body->AddForce(
        Vec2(Random::Int(int(kPushX.x), int(kPushX.y)), Random::Int(int(kPushY.x), int(kPushY.y))));
  }
  const char* effectPath = row_.effects[static_cast<size_t>(Random::Int(0, 3))];
  // The effect is made and stopped now, so the burst only has to play it.
  if (const ObjectRef made = Instantiate(effectPath, Object())) {
    made->SetPosition(Object()->Position());
    made->SetLocalAngles(Vec3(0));
    effect = made->Get<ParticleSystem>();
    if (effect) effect->Stop();
  }
}

// Upright enough to read as floating, however it bumps into the others.
void RewardToy::OnFrame() {
  // Brings the angle into -180 to 180, so that 350 counts as a lean of -10 and is kept, while 300
  // becomes -60 and is set upright.
  const float lean = std::remainder(Object()->LocalAngles().z, 360.0f);
  if (std::abs(lean) > kUprightLimit) Object()->SetLocalAngles(Vec3(0));
}

Routine RewardToy::showAction() {
  // Odd numbers are appear animations and the next even number is the matching burst: k = 2 gives
  // "5", then "6".
  aniNum = 2 * Random::Int(row_.lowestK, row_.highestK) + 1;
  if (ani) ani->Play(std::to_string(aniNum));
  PlayOnce(row_.numberedAppearSound ? row_.appearSound + std::to_string(Random::Int(0, kAppearChimes))
                                    : std::string(row_.appearSound));
  co_await Seconds(kLifetime);

  if (isExplred) co_return;  // A tap came first, and counts.
  Burst();
  co_await CountAfterBurst();
}

Routine RewardToy::touching() {
  // A second tap, or one after the timeout, ends here. Burst sets the flag before the first wait,
  // so a toy cannot be counted twice.
  if (isExplred) co_return;
  Burst();
  co_await CountAfterBurst();
}

void RewardToy::Burst() {
  isExplred = true;
  PlayOnce(row_.burstSound);
  if (ani) ani->Play(std::to_string(aniNum + 1));
  // Out of the physics, the toy stays where it burst while the effect plays.
  if (const Ref<RigidBody> body = Object()->Get<RigidBody>()) body->simulated = false;
}

// Counts first and removes the toy afterwards. The last toy comes about 24 s after the first, so
// untapped it counts at roughly 24 + 20 + 1.8 = 45.8 s.
Routine RewardToy::CountAfterBurst() {
  co_await Seconds(row_.effectDelay);
  if (effect) effect->Play();
  co_await Seconds(kEffectToCount);
  RaiseEffectFinishCount();
  if (row_.removeWhenCounted) Object()->Destroy();
}

}  // namespace starpath
