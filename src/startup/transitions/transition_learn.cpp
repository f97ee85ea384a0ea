/*
 * Plays the overlay as a chain of states that are polled every frame. The circle's show animation
 * leads to Tibo's, and his end sets showBg, which fades in the background and the rings. Once the
 * background is opaque, the load starts. HideTransition runs the chain backwards: Tibo leaves,
 * then the circle, and then the background fades until the object is destroyed.
 */
#include "startup/transitions/transition_learn.h"

#include "core/tween/tween_util.h"

namespace starpath {
namespace {

// The states of Tibo and of the circle.
constexpr const char* kShow = "1";
constexpr const char* kIdle = "2";
constexpr const char* kHide = "3";
constexpr float kPlayedThrough = 0.99f;

// Alpha per frame.
constexpr float kMaskIn = 0.02f;
constexpr float kMaskOut = 0.03f;
constexpr float kBackgroundIn = 0.03f;
constexpr float kBackgroundOut = 0.1f;
constexpr float kRingIn = 0.02f;

constexpr float kMaskAlpha = 0.7f;
constexpr float kRingTurnsAbove = 0.6f;
constexpr float kRingSpeed = 50;  // Degrees per second.
constexpr float kLoadingShrinkTime = 0.3f;

void Fade(Image& image, float& alpha, float change) {
  // The running alpha is not clamped, only the colour is. It can pass 1 or fall below 0, which the
  // callers' comparisons allow for.
  alpha += change;
  image.color.a = std::clamp(alpha, 0.0f, 1.0f);
}

void UpdateRing(Image& ring, float& alpha, float speed) {
  if (alpha < 1) Fade(ring, alpha, kRingIn);
  if (alpha > kRingTurnsAbove) ring.Object()->Rotate(speed * Time::kStep);
}

// The state's name is checked too, so that the end of a different animation doesn't count.
bool HasPlayed(const Animator& animator, const char* state) {
  return animator.StateName() == state && animator.NormalizedTime() >= kPlayedThrough;
}

}  // namespace

STARPATH_REGISTER(TransitionLearn);

void TransitionLearn::Describe(Class<TransitionLearn>& c) {
  c.Operation("HideBg", &TransitionLearn::HideBg);
}

// The children are found by name and used unchecked, so the prefab must have all of them with
// these components.
void TransitionLearn::TransitionInit() {
  const SceneObject& object = *Object();
  imgMask = object.Child("panelMask")->Get<Image>();
  imgBg = object.Child("imgBg")->Get<Image>();
  imgMagicCW = object.Child("imgMaginCW")->Get<Image>();
  imgMagicCCW = object.Child("imgMaginCCW")->Get<Image>();
  animatorTibo = object.Child("transitionTibo")->Get<Animator>();
  animatorLoading = object.Child("transitionLoading")->Get<Animator>();
  animatorMagic = object.Child("transitionMagic")->Get<Animator>();

  animatorMagic->Object()->SetActive(true);
  animatorMagic->Play(kShow);
  magicStatus = Status::Showing;
}

// UpdateTibo runs last, so the background and the rings react to showBg in the next frame.
void TransitionLearn::UpdateTransition() {
  UpdateMask();
  UpdateBackground();
  if (showBg) {
    UpdateRing(*imgMagicCW, alphaMagicCW, kRingSpeed);
    UpdateRing(*imgMagicCCW, alphaMagicCCW, -kRingSpeed);
  }
  UpdateMagic();
  UpdateTibo();
}

// Rises to 0.7 in about 35 frames, and falls from wherever it is once showBg is set.
void TransitionLearn::UpdateMask() {
  if (showBg && alphaMask > 0) Fade(*imgMask, alphaMask, -kMaskOut);
  if (!showBg && alphaMask < kMaskAlpha) Fade(*imgMask, alphaMask, kMaskIn);
}

void TransitionLearn::UpdateBackground() {
  // This goes on while it hides, and so slows that down.
  if (showBg && alphaBg < 1) Fade(*imgBg, alphaBg, kBackgroundIn);
  // The background stays opaque for many frames, and the exchange lets only the first of them
  // start the load.
  if (alphaBg >= 1 && !std::exchange(showComplete, true)) FinishShowTransition();

  if (!hideBg) return;
  // From 1.02, the first frame leaves 0.92. After that each frame adds 0.03 and takes 0.1, a net
  // 0.07, so the fade lasts about 15 frames.
  Fade(*imgBg, alphaBg, -kBackgroundOut);
  if (alphaBg <= 0) FinishHideTransition();
}

void TransitionLearn::UpdateMagic() {
  if (magicStatus == Status::Showing && HasPlayed(*animatorMagic, kShow)) {
    magicStatus = Status::ShowComplete;
    animatorMagic->Play(kIdle);
    animatorTibo->Object()->SetActive(true);
    animatorTibo->Play(kShow);
    tiboStatus = Status::Showing;
  } else if (magicStatus == Status::Hiding && HasPlayed(*animatorMagic, kHide)) {
    magicStatus = Status::HideComplete;
    HideBg();
  }
}

void TransitionLearn::UpdateTibo() {
  if (tiboStatus == Status::Showing && HasPlayed(*animatorTibo, kShow)) {
    tiboStatus = Status::ShowComplete;
    animatorTibo->Play(kIdle);
    showBg = true;
    animatorLoading->Object()->SetActive(true);
  } else if (tiboStatus == Status::Hiding && HasPlayed(*animatorTibo, kHide)) {
    tiboStatus = Status::HideComplete;
    // The circle begins to leave only now, and its end is what sets hideBg.
    magicStatus = Status::Hiding;
    animatorMagic->Play(kHide);
    TweenUtil::ScaleTo(animatorLoading->Object(), Object(), Vec3(0), kLoadingShrinkTime);
  }
}

void TransitionLearn::HideTransition() {
  // Before Tibo has come there is nothing to send away, and once he has gone he must not return.
  if (tiboStatus != Status::Showing && tiboStatus != Status::ShowComplete) return;
  // Called after the check, so that an ignored call leaves the flag and the tips alone.
  Transition::HideTransition();
  tiboStatus = Status::Hiding;
  animatorTibo->Play(kHide);
}

}  // namespace starpath
