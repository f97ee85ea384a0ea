#pragma once

#include "engine/animator/animator.h"
#include "engine/ui/image.h"
#include "startup/transitions/transition.h"

namespace starpath {

// The way into a lesson or a song: a magic circle opens, Tibo appears on it, and a night sky with two
// turning rings closes over the scene. It leaves in the opposite order. Its fades move by the frame.
class TransitionLearn : public Transition {
 public:
  using DescribedBase = Transition;
  static void Describe(Class<TransitionLearn>& c);

  void HideTransition() override;
  void HideBg() { hideBg = true; }

 private:
  enum class Status { None, Showing, ShowComplete, Hiding, HideComplete };
  using TiboStatus = Status;
  using MagicStatus = Status;

  void TransitionInit() override;
  void UpdateTransition() override;
  void UpdateMask();
  void UpdateBackground();
  void UpdateMagic();
  void UpdateTibo();

  Ref<Image> imgMask;
  Ref<Image> imgBg;
  Ref<Image> imgMagicCW;
  Ref<Image> imgMagicCCW;
  Ref<Animator> animatorTibo;
  Ref<Animator> animatorLoading;
  Ref<Animator> animatorMagic;
  float alphaMask = 0;
  float alphaBg = 0;
  float alphaMagicCW = 0;
  float alphaMagicCCW = 0;
  bool showBg = false;  // The rings come with it, and the mask gives way.
  bool showComplete = false;
  TiboStatus tiboStatus = Status::None;
  MagicStatus magicStatus = Status::None;
  bool hideBg = false;
};

}  // namespace starpath
