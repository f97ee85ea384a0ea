/*
 * Plays small scenes with Tibo by waiting until an animator has reached a given share of a state,
 * while the sounds run beside it. An Act returns when the star may come; the base class then runs
 * MoveStar, and the star's tweens bring in the title. Sounds that need their own timing sit in a
 * routine that Act starts without waiting for it. The challenge also leans on tween callbacks: the
 * end of Tibo's walk sets off the state that its Act waits for.
 */
#include "menu/intros/intros.h"

#include "core/tween/tween_util.h"
#include "engine/log/log.h"

namespace starpath {
namespace {

constexpr float kNearlyDone = 0.8f;  // The share of Tibo's act after which the star usually comes.
constexpr float kOverlap = 0.2f;     // Seconds by which a sound cuts into the tail of the one before.
constexpr const char* kDing = "Audios/rumo_ding";
constexpr const char* kBang = "Audios/rumo_baozha";
constexpr const char* kFinished = "Audios/rumo_finish";
constexpr const char* kTiboArrived = "MoveTiboComplete";

}  // namespace

STARPATH_REGISTER(LoadingRecognize);

Routine LoadingRecognize::Act() {
  Start(showVoice());
  co_await Reaches(animatorTibo, "1", kNearlyDone);
}

Routine LoadingRecognize::showVoice() {
  // Sound returns the clip's length, so a clip of 1.5 seconds is followed by the next one after
  // 1.3.
  co_await Seconds(Sound("Audios/rumo_wenhao") - kOverlap);
  co_await Seconds(Sound(kDing) - kOverlap);
  Sound(kBang);
}

STARPATH_REGISTER(LoadingDraw);

Routine LoadingDraw::Act() {
  constexpr float kBeforeHello = 0.3f;
  Start(showVoice("Audios/rumo_hi", kBeforeHello));
  co_await Reaches(animatorTibo, "1", kNearlyDone);
  Sound(kFinished);
}

// The clip is taken by value because the routine outlives the call: a reference to the caller's
// temporary string would dangle after the first wait.
Routine LoadingDraw::showVoice(std::string clip, float delay) {
  constexpr float kBeforePainting = 0.8f;
  co_await Seconds(delay);
  co_await Seconds(Sound(clip));
  co_await Seconds(kBeforePainting);
  Sound("Audios/xuanzhuan");
}

STARPATH_REGISTER(LoadingExam);

Routine LoadingExam::Act() {
  constexpr float kSheetShown = 0.98f;
  Start(showVoice());
  // Nothing here plays "2"; the animator has to get there from "1" by itself.
  co_await Reaches(animatorTibo, "2", kSheetShown);
  animatorTibo->Play("3");
}

Routine LoadingExam::showVoice() {
  constexpr float kChecking = 0.5f;
  co_await Seconds(Sound("Audios/rumo_write") + kChecking);
  Sound(kDing);
}

STARPATH_REGISTER(LoadingCreator);

void LoadingCreator::Describe(Class<LoadingCreator>& c) {
  c.Field("dog", &LoadingCreator::dog).Field("animatorSmoke", &LoadingCreator::animatorSmoke);
}

Routine LoadingCreator::Act() {
  constexpr float kDone = 0.95f;
  // Hidden at once, in zero seconds; MoveStar fades the dog back in when it has turned out right.
  TweenUtil::FadeTo(dog, Object(), 0, 0);
  Show(animatorSmoke, "1");
  // The hammering loops through both tries, until the finishing sound replaces it on the shared
  // source.
  Sound("Audios/fix_sound", true);
  co_await Reaches(animatorTibo, "1", kDone);

  // The smoke clears on a dog that is all wrong.
  Log::Info("animatorSmoke***");
  animatorTibo->Play("2");
  animatorSmoke->Play("2");
  co_await MoveTibo();
  co_await Reaches(animatorTibo, "3", kDone);

  // The animator itself sends him back to work.
  animatorSmoke->Play("1");
  co_await Reaches(animatorTibo, "5", kDone);
  animatorSmoke->Play("2");
  Sound(kFinished);
}

Routine LoadingCreator::MoveTibo() {
  constexpr float kStartled = 0.2f;
  co_await Seconds(kStartled);
  animatorTibo->Play("3");
}

// The star's flight is not awaited here, since its tween leads on to the title. The title is
// spoken at completion, so this override has no voice to start.
Routine LoadingCreator::MoveStar() {
  constexpr float kAdmiring = 0.8f;
  TweenUtil::FadeTo(dog, Object(), 1, kStarTime);
  BurstOutStar();
  co_await Seconds(kAdmiring);
  Sound(kStarFlies);
  SendStarUp(kStarTime);
}

STARPATH_REGISTER(LoadingChallenge);

void LoadingChallenge::Describe(Class<LoadingChallenge>& c) {
  c.Field("cage", &LoadingChallenge::cage)
      .Field("animatorCage", &LoadingChallenge::animatorCage)
      .Field("animatorLetter", &LoadingChallenge::animatorLetter);
}

Routine LoadingChallenge::Act() {
  constexpr Vec3 kBesideCage{-3.31f, -0.98f, 1};
  constexpr float kWalkTime = 2;
  step = Step::MoveTibo;
  Sound("Audios/rumo_walk", true);
  // The tween's name comes back to OnTweenComplete, which plays "2". Without that the wait below
  // would not end.
  TweenUtil::MoveTo(animatorTibo->Object(), Object(), kBesideCage, kWalkTime, 0, kTiboArrived);
  co_await Reaches(animatorTibo, "2", kNearlyDone);
  animatorTibo->Play("3");
}

Routine LoadingChallenge::MoveStar() {
  constexpr float kBursting = 0.2f;
  Show(animatorCage, "3");
  cage->SetActive(false);
  Sound(kBang);
  co_await Seconds(kBursting);

  BurstOutStar();
  co_await Seconds(kStarTime);

  Sound(kStarFlies);
  animatorLetter->Play("2");
  // The laugh is played apart from the shared source, so it does not replace the star's sound. Its
  // length sets the flight: a laugh of 2 seconds gives 1 second.
  const float laugh = LoadClip("Audios/rumo_laught");
  Audio::PlayOnce(GameAudio);
  SendStarUp(laugh / 2);
}

void LoadingChallenge::OnTweenComplete(const std::string& name) {
  if (name == kTiboArrived) {
    step = Step::ShowTibo;
    animatorTibo->Play("2");
    Sound("Audios/rumo_huibang");
  } else if (name == kStarArrived) {
    Sound(kStarSplits);
  }
  // The base class must hear of the star's arrival too, or the title would not follow.
  ModuleIntro::OnTweenComplete(name);
}

}  // namespace starpath
