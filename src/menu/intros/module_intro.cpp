/*
 * Drives an intro in two stages, first by a coroutine and then by tween callbacks. Perform runs
 * the derived scene and MoveStar, which sends the star off on a named tween. The end of that tween
 * shrinks the star, and the end of the shrinking starts ShowTitle, which finishes by calling the
 * owner's callback. The title's voice may be due at different moments; the cue given to the
 * constructor picks one.
 */
#include "menu/intros/module_intro.h"

#include "core/tween/tween_util.h"
#include "engine/log/log.h"

namespace starpath {
namespace {

constexpr Vec3 kTitlePlace{0, 2.52f, 1};
constexpr Vec3 kSpinTurns{0, 0, 1000};
constexpr float kSpinSpeed = 600;
constexpr Vec3 kShrunkScale{0.2f};
constexpr float kShrinkTime = 0.3f;
constexpr const char* kStarShrunk = "HideStar";

}  // namespace

STARPATH_REGISTER(ModuleIntro);

void ModuleIntro::Describe(Class<ModuleIntro>& c) {
  using Self = ModuleIntro;
  c.Field("starEffect", &Self::starEffect)
      .Field("loadingStar", &Self::loadingStar)
      .Field("animatorTibo", &Self::animatorTibo)
      .Field("animatorTitle", &Self::animatorTitle)
      .Field("animatorStarEffect", &Self::animatorStarEffect)
      .Field("animatorStarTitleEffect", &Self::animatorStarTitleEffect)
      .Field("actionShowComplete", &Self::actionShowComplete)
      .Field("circle", &Self::circle)
      .Field("AudioPlayer", &Self::AudioPlayer)
      .Operation("PlayAudios", &Self::PlayAudios)
      .Operation("OnTweenComplete", &Self::OnTweenComplete)
      .Operation("Complete", &Self::Complete);
}

void ModuleIntro::OnCreate() {
  Start(Perform());
}

Routine ModuleIntro::Perform() {
  animatorTibo->Play("1");
  co_await Act();
  Enter(Step::ShowStar, "ShowStar");
  co_await MoveStar();
}

Routine ModuleIntro::MoveStar() {
  BurstOutStar();
  co_await Seconds(kStarTime);
  Sound(kStarFlies);
  SendStarUp(kStarTime);
  co_await Seconds(kStarTime);
  // The title's voice waits for this clip to end, as it would cut it off. Meanwhile the tweens go
  // on: the title appears about 0.8 seconds after take-off, 0.5 of flight and 0.3 of shrinking.
  co_await Seconds(Sound(kStarSplits));
  SayTitleOn(VoiceCue::AfterStar);
}

void ModuleIntro::BurstOutStar() {
  Show(animatorStarEffect, "1");
  Enter(Step::MoveStar, "MoveStar");
  loadingStar->SetActive(true);
  circle->SetActive(true);
  TweenUtil::ScaleTo(loadingStar, Object(), Vec3(1), kStarTime);
  TweenUtil::RotateBy(loadingStar, Object(), kSpinTurns, 0, kSpinSpeed);
}

void ModuleIntro::SendStarUp(float seconds) {
  TweenUtil::MoveTo(loadingStar, Object(), kTitlePlace, seconds, 0, kStarArrived);
}

void ModuleIntro::OnTweenComplete(const std::string& name) {
  if (name == kStarArrived) {
    step = Step::ShowTitleStarEffect;
    TweenUtil::ScaleTo(loadingStar, Object(), kShrunkScale, kShrinkTime, 0, kStarShrunk);
  } else if (name == kStarShrunk) {
    Start(ShowTitle());
  }
}

Routine ModuleIntro::ShowTitle() {
  loadingStar->SetActive(false);
  Show(animatorStarTitleEffect, "1");
  step = Step::ShowTitle;
  Show(animatorTitle, title_.shownState);
  SayTitleOn(VoiceCue::WithTitle);
  // The final state may replace the first only when that has played to its end.
  co_await Reaches(animatorTitle, title_.shownState, 1);
  Enter(Step::Complete, "Complete");
  SayTitleOn(VoiceCue::WithCompletion);
  animatorTitle->Play(title_.finalState);
  // The owner is called without waiting for a voice that has just begun.
  Complete();
}

void ModuleIntro::Complete() {
  if (actionShowComplete) actionShowComplete();
}

void ModuleIntro::PlayAudios(AudioClipPtr clip, bool loop) {
  if (!AudioPlayer) AudioPlayer = SceneObject::Find("AudioPlayer")->Get<AudioSource>();
  AudioPlayer->PlayClip(std::move(clip), loop);
}

float ModuleIntro::Sound(const std::string& path, bool loop) {
  const float length = LoadClip(path);
  // The clip is passed as a copy, so GameAudio still holds it after PlayAudios has moved its own
  // away.
  PlayAudios(GameAudio, loop);
  return length;
}

float ModuleIntro::LoadClip(const std::string& path) {
  GameAudio = Assets::Load<AudioClip>(path);
  return GameAudio->Length();
}

// Called at each possible moment, it speaks at the one that matches. An override of MoveStar that
// leaves out the AfterStar call needs another cue, or the title stays silent.
void ModuleIntro::SayTitleOn(VoiceCue cue) {
  if (cue == title_.cue) Sound(title_.voice);
}

Until ModuleIntro::Reaches(const Ref<Animator>& animator, const char* state, float share) {
  // The name is checked as well, because the time alone could belong to the state before. The
  // state must still be playing when the share is reached. The captures are copies, as the
  // condition is tested after this call has returned.
  return Until([=] { return animator->StateName() == state && animator->NormalizedTime() >= share; });
}

void ModuleIntro::Show(const Ref<Animator>& animator, const char* state) {
  animator->Object()->SetActive(true);
  animator->Play(state);
}

void ModuleIntro::Enter(Step next, std::string_view name) {
  Log::Info("step = Step.{}", name);
  step = next;
}

}  // namespace starpath
