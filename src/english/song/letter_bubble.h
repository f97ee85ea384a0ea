#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/contact.h"
#include "engine/skeleton/armature.h"

namespace starpath {

// What tells the upper-case bubble from the lower-case one.
struct LetterBubbleRow {
  const char* picture;  // Of the letters that rain out, from the word: "Sing/{0}/Sprites/sing_big_{0}".
  const char* sound;    // Said when it is tapped.
  Vec2 push;            // The force that sends it off.
  Vec2 grownSize;       // The range of the size to which it grows once it is live.
  Vec2 sizeAtPao;       // The range of the size it takes on meeting "pao_2".
  Vec2 pushAfterBurst;
};

// A bubble with the level's letter in it, blown by a figure of the song's game. It is pushed off, becomes
// live a second later and grows, and drifts; a tap bursts it with its letter's sound, and it bursts by
// itself 20 s after it became live. Bursting rains letters out of it. Nothing removes a burst bubble.
//
// The template's root carries this, a rigid body and a circle collider; its children are "Bubble" (the
// skin, with a circle collider that taps find), "cibang_left", "cibang_right" and "ItemDrop".
class LetterBubble : public Component, public ContactListener {
 public:
  static void Describe(Class<LetterBubble>& c);

  static constexpr float kWakeUp = 1;  // From the push to being live.
  static constexpr float kGrowTime = 1;
  static constexpr float kLifetime = 20;  // From being live to bursting by itself.
  static constexpr float kPaoGrowTime = 3;
  static constexpr float kSpeedLimit = 3;
  static constexpr Vec2 kSlowed{2, 2};
  static constexpr float kSquash = 0.25f;
  static constexpr float kSquashTime = 0.2f;
  static constexpr float kSquashDrop = 0.1f;
  static constexpr float kFinishDelay = 3;
  static constexpr const char* kPao = "pao_2";

  Ref<Armature> Bubble;
  Ref<Armature> Feel;
  Ref<Armature> CiBangLeft;
  Ref<Armature> CiBangRight;
  Ref<ParticleSystem> ItemDrop;
  bool gameWorking = false;
  bool isTouched = false;
  bool anmWork = false;
  std::string TheWord;
  AudioClipPtr mAudio;
  bool isScaled = false;
  bool isFinish = false;

  Routine GameStart();
  Routine DelayTime();
  Routine BubbleBreak() { return Break(true); }
  Routine BubbleAutoBreak() { return Break(false); }
  Routine BubbleChange();
  Routine ObjectFinish();

 protected:
  explicit LetterBubble(const LetterBubbleRow& row) : row_(row) {}

 private:
  void OnCreate() override;
  void OnFrame() override;
  void OnTriggerBegin(const Contact& contact) override;
  Routine Break(bool tapped);
  void LimitSpeed() const;
  bool Tapped() const;

  const LetterBubbleRow& row_;
};

struct SingBigAlphaAction : LetterBubble {
  using DescribedBase = LetterBubble;
  static void Describe(Class<SingBigAlphaAction>& /*c*/) {}
  SingBigAlphaAction();
};

struct SingLitAlphaAction : LetterBubble {
  using DescribedBase = LetterBubble;
  static void Describe(Class<SingLitAlphaAction>& /*c*/) {}
  SingLitAlphaAction();
};

// A zone of the song's game that halts every bubble drifting into it.
class SingStopAction : public Component, public ContactListener {
 public:
  static void Describe(Class<SingStopAction>& /*c*/) {}

 private:
  void OnTriggerBegin(const Contact& contact) override;
};

}  // namespace starpath
