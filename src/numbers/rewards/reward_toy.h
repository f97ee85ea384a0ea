#pragma once

#include <array>

#include "engine/input/pointer_events.h"
#include "engine/particles/particle_system.h"
#include "engine/skeleton/armature.h"

namespace starpath {

// What tells the four toys apart.
struct RewardToyRow {
  std::array<const char*, 4> effects;  // Burst effects, of which one is drawn; one alone is always taken.
  int lowestK, highestK;               // The appear animation is 2k + 1 for k drawn between these.
  bool numberedAppearSound;            // One of five chimes, or else `appearSound` itself.
  const char* appearSound;
  float appearDepth;
  const char* burstSound;
  float effectDelay;  // From the burst to the effect.
  bool removeWhenCounted;
};

// A toy that floats up at the end of a reward scene, and bursts when it is tapped or has floated for 20 s.
// Whichever comes first bursts it; it then counts once in both reward scene classes.
class RewardToy : public Component, public PointerListener {
 public:
  static void Describe(Class<RewardToy>& c);

  static constexpr float kLifetime = 20;
  static constexpr float kEffectToCount = 1.5f;

  Ref<Armature> ani;
  int aniNum = 1;
  bool isExplred = false;
  Ref<ParticleSystem> effect;

 protected:
  explicit RewardToy(RewardToyRow row) : row_(row) {}

 private:
  void OnCreate() override;
  void OnStart() override { Start(showAction()); }
  void OnFrame() override;
  bool Wants(PointerEventType type) const override { return type == PointerEventType::Down; }
  void OnPointer(const PointerEvent&) override { Start(touching()); }

  Routine showAction();
  Routine touching();
  void Burst();
  Routine CountAfterBurst();

  RewardToyRow row_;
};

struct BubbbleTouche : RewardToy {
  using DescribedBase = RewardToy;
  static void Describe(Class<BubbbleTouche>&) {}
  BubbbleTouche();
};

struct GiftTouched : RewardToy {
  using DescribedBase = RewardToy;
  static void Describe(Class<GiftTouched>&) {}
  GiftTouched();
};

struct PaoTouched : RewardToy {
  using DescribedBase = RewardToy;
  static void Describe(Class<PaoTouched>&) {}
  PaoTouched();
};

struct RocketTouched : RewardToy {
  using DescribedBase = RewardToy;
  static void Describe(Class<RocketTouched>&) {}
  RocketTouched();
};

}  // namespace starpath
