#pragma once

#include "engine/skeleton/armature.h"
#include "menu/rewards/reward_audio.h"

namespace starpath {

// Suvi's longer star show, which a module's content brings along and gives its callback. Suvi appears
// and dances; the earned stars light up from left to right, each when the one before has sparkled; she
// says how many there are and praises the child, shrinks away, and the stars fly off to
// `flyStarPosition`. Then it calls ActionComplete, once, and destroys its object. It needs one to three
// stars: with none it stops after Suvi's entrance.
class Success : public RewardAudio {
 public:
  static void Describe(Class<Success>& c);

  ObjectRef successSuvi;   // With an armature that has the animations "1" and "2".
  ObjectRef leftStarAnim;  // Each an armature whose animation "2" is a star's sparkle.
  ObjectRef centerStarAnim;
  ObjectRef rightStarAnim;
  ObjectRef leftStar;  // The pictures.
  ObjectRef centerStar;
  ObjectRef rightStar;
  ObjectRef successStar;  // Holds the stars, and grows in.
  Vec3 flyStarPosition{0};
  ObjectRef bg;
  Action ActionComplete;
  Ref<AudioSource> audioDub;
  Ref<AudioSource> audioEffect;
  int star = 0;
  Ref<Armature> armatureSuvi;
  Ref<Armature> armatureLeftStar;
  Ref<Armature> armatureCenterStar;
  Ref<Armature> armatureRightStar;

  void suviEventHandler(const std::string& type, const ArmatureEvent& event);
  void leftStarHandler(const std::string& type, const ArmatureEvent& event);
  void centerStarHandler(const std::string& type, const ArmatureEvent& event);
  void rightStarHandler(const std::string& type, const ArmatureEvent& event);
  void ShowStar();
  void Complete();
  void FlyStar();
  void CompleteFlyStar();
  void OnTweenComplete(const std::string& name);

 private:
  void OnCreate() override;
  // Gives the star its lit picture, and has it sparkle.
  void Light(const ObjectRef& picture, const char* side, const Ref<Armature>& sparkle, int number);
  void Fly(const ObjectRef& picture, const char* name);
};

}  // namespace starpath
