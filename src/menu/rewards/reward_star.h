#pragma once

#include "engine/animator/animator.h"
#include "engine/render/picture.h"
#include "menu/rewards/reward_audio.h"

namespace starpath {

// The stars of the module just finished, one to three however few were earned. Tibo appears, and once he
// has, he cheers while the stars light up one by one, each with a burst and its own note. A praise line
// follows, and when it has been said the screen leads on to the next module, once.
//
// The twins below differ only in how they begin and how they leave.
class StarReward : public RewardAudio {
 public:
  static void Describe(Class<StarReward>& c);

  Ref<Animator> animatorTibo;
  ObjectRef star1;  // Each has a picture, and a child "starEffect" with an animator.
  ObjectRef star2;
  ObjectRef star3;
  PicturePtr spriteStarOn;
  Ref<AudioSource> audioEffect;
  Ref<AudioSource> audioDub;
  int star = 1;

  // Lights the star of that number.
  void ShowStar(const ObjectRef& starObject, int number);

  // How many stars a visit that earned `earned` shows.
  static int Shown(int earned) { return earned > 1 ? earned : 1; }

 protected:
  static constexpr const char* kTiboAppears = "1";
  static constexpr const char* kTiboCheers = "2";

  void Begin();
  // Whether Tibo's first animation has played through.
  bool TiboHasAppeared() const;
  void Cheer();
  // Waits before it goes on, and then calls LoadNextScene.
  virtual Routine LoadScene() = 0;

 private:
  Routine ShowStar1();
  Routine ChangeScene();
};

// The full-screen reward of the scene "RewardStar", with shooting stars in its sky.
class RewardStar : public StarReward {
 public:
  enum class Step { ShowTibo, ShowStar, MoveStar, ShowTitleStarEffect, ShowTitle, Complete };

  using DescribedBase = StarReward;
  static void Describe(Class<RewardStar>& c);

  // Each has a state named after its number.
  Ref<Animator> animatorMeteor1;
  Ref<Animator> animatorMeteor2;
  Ref<Animator> animatorMeteor3;
  Ref<Animator> animatorMeteor4;
  Step step = Step::ShowTibo;
  int preMeteor = 0;  // The shooting star shown last.

 private:
  void OnCreate() override;
  void OnFrame() override;
  Routine LoadScene() override;
  Routine ShowMeteor();
};

// The reward that lies over the module's scene. At the end its panel shrinks away and its shade goes.
class RewardStarPopup : public StarReward {
 public:
  enum class Step { ShowMask, ShowTibo, ShowStar, MoveStar, Complete };

  using DescribedBase = StarReward;
  static void Describe(Class<RewardStarPopup>& c);

  ObjectRef mask;
  ObjectRef content;
  Step step = Step::ShowTibo;

 private:
  void OnCreate() override;
  void OnFrame() override;
  Routine LoadScene() override;
};

}  // namespace starpath
