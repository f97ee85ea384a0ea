#pragma once

#include "core/app/write_loading.h"
#include "engine/audio/audio_clip.h"
#include "engine/particles/particle_system.h"
#include "engine/skeleton/armature.h"

namespace starpath::course {

// The walk-in of a digit, before its game. The digit strolls to and fro while it is announced, and waits
// for the child to tap it. Then it takes its place on its outline, tells what it looks like, changes,
// shows a group of as many things as it counts, and walks off to its game, "Write_" and the digit.
//
// The scene holds the ten digits "ani_num_N", their outlines "num_tip_N", the backgrounds "learn_bg_1..3",
// the path "NumPath", the groups "class_1_5" and "class_6_10", "changeEffect" and "WalkPlayer".
class Write_Learn : public Component, public starpath::Write_Learn {
 public:
  static void Describe(Class<Write_Learn>& c);

  static constexpr int kDigits = 10;

  std::vector<ObjectRef> bgList;
  int showIndex = 0;
  std::vector<Vec3> NumPath;
  std::vector<ObjectRef> numBgList;
  std::vector<ObjectRef> numDYList;
  std::vector<Ref<Armature>> numList;
  Ref<Armature> targetAni;
  ObjectRef targetBg;
  Ref<Armature> class_1_5;
  Ref<Armature> class_6_10;
  ObjectRef targetDYObject;
  Ref<ParticleSystem> changeEffect;
  ObjectRef WalkPlayer;
  AudioClipPtr bgein_audio;
  AudioClipPtr _game_audio;

  // The return button: straight to the map, with nothing stored.
  void ReturnMain();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  int Digit() const { return showNumIndex + 1; }
  void SetColliderOn(bool on);
  void NumAnimationEventHandler(const std::string& type, const ArmatureEvent& event);

  Routine GameStart();
  Routine Choosed();
  Routine beginLearnNum();
  Routine NumOperate();
  Routine NumLeave();
  void showTargetDY();
  float showStepAudio_1();
  float showStepAudio_2();
  float PlayLine(const std::string& path, AudioClipPtr& keep);

  bool _isTouched = false;
  bool _stop = false;
};

}  // namespace starpath::course
