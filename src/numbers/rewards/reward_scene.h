#pragma once

#include <array>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/contact.h"
#include "engine/render/picture.h"
#include "engine/skeleton/armature.h"

namespace starpath {

// What a reward scene class keeps for the whole process. The frame writes the digit, the slots and the toys
// raise the counters of both classes, and each scene clears its own counters when it is made.
struct RewardCounters {
  int NumIndex;  // The digit - 1.
  bool isFinished = false;
  int finishCount = 0;
  int effectFinishCount = 0;
};

// The row that tells the two reward scenes apart.
struct RewardSceneRow {
  RewardCounters* counters;
  const char* boxName;               // The armature that breaks and lets the pins out.
  const char* digitVoice;            // Followed by the digit's number.
  std::array<const char*, 2> toys;   // Templates, by a coin: tails, heads.
  std::array<const char*, 2> calls;  // The voice that invites the child to tap them, by the same coin.
};

// A reward scene at the end of a digit's course: the digit's character comes to a box (or a rocket), which
// breaks and drops four pins; the child drags each into its slot on a board shaped like the digit; then
// the character celebrates, 25 toys float up to be tapped, and when all have burst the course is done.
//
// The scene objects are found by name when it is made. The intro and the celebration differ between the
// two scenes; the drag, the toys and the return are shared.
class RewardScene : public Component {
 public:
  static void Describe(Class<RewardScene>& c);

  static constexpr int kToys = 25;
  static constexpr int kPins = 4;

  // The digit's voice, which it keeps in `_game_audio`; its length in seconds.
  float showStepAudio_1();
  void resetCollision();
  // The return button: leave the course, storing nothing.
  void OnReturnClick();

  Ref<Armature> targetAni;
  ObjectRef pinObjectbg;
  ObjectRef pinObjctbg0;
  std::array<ObjectRef, kPins> pins;
  Ref<ParticleSystem> breakEffect;
  Ref<Armature> _star;
  PicturePtr _pic;
  ObjectRef game_mask;
  ObjectRef game_edge_1;
  ObjectRef game_edge_2;
  Ref<Armature> magicBox;
  ObjectRef AudioPlayerWalk;
  Ref<Armature> guangquan;
  AudioClipPtr _game_audio;
  ObjectRef _objectMove;
  bool isTouched = false;
  bool isMouseDown = false;
  bool isEnd = false;
  bool isShowEndTip = false;

 protected:
  explicit RewardScene(RewardSceneRow row) : row_(row) {}

  int Digit() const { return row_.counters->NumIndex + 1; }
  // Plays a voice into `_game_audio`, and gives its length.
  float Say(const std::string& path);
  void HidePinsAndBoard();
  // Falling pins simulate with gravity; afterwards they float where they are.
  void DropPins(bool falling);
  // Starts or ends the character's walk and its footsteps.
  void Walk(bool on);

  virtual void OnBoxComplete(const std::string& animation) = 0;
  virtual Routine gameStar() = 0;
  virtual Routine GameEnd() = 0;
  Routine showEndObjects();

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

 private:
  void Drag();
  // 1 to 4 for a pin's object, else 0.
  static int PinNumber(const std::string& name);
  void TakePin(const ObjectRef& pin, int k);
  Routine ReturnMain();

  RewardSceneRow row_;
  bool returning_ = false;

 protected:
  bool walking_ = false;
};

// The magic box.
class Write_Pin : public RewardScene {
 public:
  using DescribedBase = RewardScene;
  static void Describe(Class<Write_Pin>& c);

  static inline RewardCounters counters{.NumIndex = 6};
  static inline int& NumIndex = counters.NumIndex;
  static inline bool& isFinished = counters.isFinished;
  static inline int& finishCount = counters.finishCount;
  static inline int& effectFinishCount = counters.effectFinishCount;

  Write_Pin();

  float showStepAudio_2();

 private:
  void OnBoxComplete(const std::string& animation) override;
  Routine gameStar() override;
  Routine openBox();
  Routine GameEnd() override;
};

// The rocket.
class Write_Pin_1 : public RewardScene {
 public:
  using DescribedBase = RewardScene;
  static void Describe(Class<Write_Pin_1>& c);

  static inline RewardCounters counters{.NumIndex = 2};
  static inline int& NumIndex = counters.NumIndex;
  static inline bool& isFinished = counters.isFinished;
  static inline int& finishCount = counters.finishCount;
  static inline int& effectFinishCount = counters.effectFinishCount;

  Write_Pin_1();

  Ref<ParticleSystem> Lightning;

 private:
  void OnCreate() override;
  void OnBoxComplete(const std::string& animation) override;
  Routine gameStar() override;
  Routine GameEnd() override;
};

// A slot of the board, on a trigger at one of its holes. It is open only while its own pin is held, and
// takes that pin once.
class PinSlot : public Component, public ContactListener {
 public:
  static void Describe(Class<PinSlot>& c);

  bool isFinished = false;

 protected:
  explicit PinSlot(const char* pinName) : pinName_(pinName) {}

 private:
  void OnStart() override { isFinished = false; }
  void OnTriggerBegin(const Contact& contact) override;
  Routine FinishAction(ObjectRef pin);

  const char* pinName_;
};

struct Pin_Collision_1 : PinSlot {
  using DescribedBase = PinSlot;
  static void Describe(Class<Pin_Collision_1>&) {}
  Pin_Collision_1() : PinSlot("pin_1") {}
};
struct Pin_Collision_2 : PinSlot {
  using DescribedBase = PinSlot;
  static void Describe(Class<Pin_Collision_2>&) {}
  Pin_Collision_2() : PinSlot("pin_2") {}
};
struct Pin_Collision_3 : PinSlot {
  using DescribedBase = PinSlot;
  static void Describe(Class<Pin_Collision_3>&) {}
  Pin_Collision_3() : PinSlot("pin_3") {}
};
struct Pin_Collision_4 : PinSlot {
  using DescribedBase = PinSlot;
  static void Describe(Class<Pin_Collision_4>&) {}
  Pin_Collision_4() : PinSlot("pin_4") {}
};

// Both classes' counters, which the slots and the toys raise together.
void RaiseFinishCount();
void RaiseEffectFinishCount();

}  // namespace starpath
