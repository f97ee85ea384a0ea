// The visit around the canvas of a step drawing: see scene1_control.h.
#include <charconv>

#include "core/events/messenger.h"
#include "core/tween/tween_util.h"
#include "drawing/step/move_path.h"
#include "drawing/step/scene1_control.h"
#include "engine/base/time.h"
#include "engine/log/log.h"
#include "engine/paint/material_sprite.h"
#include "engine/scene/template.h"
#include "engine/settings/stored_settings.h"
#include "menu/router/english_helper.h"

namespace starpath {
namespace {

constexpr auto kDrawResume = "DrawResume";
constexpr auto kCircleHole = "_CircleHole_Size_1";
constexpr auto kStartVoice = "Draw/Common/Audios/start";
constexpr auto kGuguSound = "Draw/Common/Audios/effect/gugu";
constexpr auto kReply = "Draw/Common/Audios/reply";
constexpr auto kEat1 = "Draw/Common/Audios/effect/eat1";
constexpr auto kEat2 = "Draw/Common/Audios/effect/eat2";
constexpr auto kReward = "Reward/Prefabs/RewardCanvas";

const Vec3 kPanelPlace{-3.43f, -2.7f, 0};
const Vec3 kMicrophonePlace{0, -2.9f, 0};
const Vec3 kFoodOnTheTable{-3.5f, -1, 0};
constexpr float kPanelMove = 0.5f;
// Seconds. The first stay is a full eight, as the legend is then put in its place at once. A later
// stay of five includes the half second in which it grows, so it rests at full size for 4.5.
constexpr float kPanelFirstStay = 8, kPanelStay = 5;
// Subtracted from the scale, not multiplied into it: from 1 the scale goes to 0.997, then 0.994.
// The total depends on how many frames the window takes to open.
constexpr float kShrink = 0.003f, kGiraffeShrink = 0.002f;  // Of the animals' scale, each frame.
constexpr float kFoodHop = 0.2f;
// Seconds into the second eating sound at which the end mask starts; AnimalEatFood waits out the
// rest of the clip after it.
constexpr float kEatingHeard = 1.66f;
constexpr int kMicrophoneOrder = 15;

// A missing source or clip counts as zero seconds, so a wait built on it does not hold up the
// visit. It reads the clip the source holds now, so call it after the sound has been started.
float ClipLength(const Ref<AudioSource>& source) {
  return source && source->Clip() ? source->Clip()->Length() : 0;
}

// Measures the animation last named on the figure, so it has to be called after Play and before
// the next Play on the same figure. Without a figure it is zero.
float TotalTime(const Ref<Armature>& figure) {
  return figure ? figure->Length(figure->LastAnimationName()) : 0;
}

void Show(const ObjectRef& object, bool shown) {
  if (object) object->SetActive(shown);
}

Vec3 Uniform(float scale) {
  return Vec3(scale);
}

}  // namespace

void Scene1Control::PlayOn(const Ref<Armature>& figure, const char* animation, int times) {
  if (figure) figure->Play(animation, times);
}

// Needs targetWord to be set, since the legend's picture is looked up by it.
void Scene1Control::StartFlow() {
  endMask = SceneObject::Find("EndMask");
  armatureEndMask = endMask ? endMask->Get<Armature>() : nullptr;
  Show(endMask, false);
  if (legend) {
    if (const Ref<SpriteRenderer> picture = legend->Get<SpriteRenderer>()) {
      picture->sprite = FromPack<Picture>(fmt::format("Draw/{}/Sprites/legend", targetWord));
    }
  }
  Start(Begin());
  Messenger<>::AddListener(kDrawResume, this, &Scene1Control::DrawResume);
}

// Must name the same message, object and method as StartFlow did, or the listener would stay
// registered after the control is gone.
void Scene1Control::OnDestroy() {
  Messenger<>::RemoveListener(kDrawResume, this, &Scene1Control::DrawResume);
}

void Scene1Control::OnFrame() {
  if (drawStatus != DrawStatus::Complete) return TapWhileDrawing();
  RunTheEnd();
}

// ---- Before and while the child paints

Routine Scene1Control::Begin() {
  // The voice plays beside this routine and reports its end through isStartAudioStop. The
  // reference is tested first because the control may be gone by then.
  PlayAudio2(AudioDub(), kStartVoice, [self = Ref<Scene1Control>(this)] {
    if (!self) return;
    self->isStartAudioStop = true;
    Show(self->gesture, true);
  });
  Start(ShowBoxPanel());
  // Each pass starts a move of three seconds and waits as long, so the hand starts over just as it
  // arrives. isGuestStop is read only between passes: set one second into a pass, it ends the loop
  // two seconds later.
  while (!isGuestStop) {
    if (gesture && !gestureMovePath.empty())
      if (gesture) TweenUtil::MoveToPath(gesture, nullptr, gestureMovePath, kHintTime);
    co_await Seconds(kHintTime);
  }
}

// Before the start voice has ended, the legend is placed without a move; afterwards it grows and
// slides in. Either way it then shrinks towards its button, which stays hidden until that move is
// over.
Routine Scene1Control::ShowBoxPanel() {
  Show(legendBtn, false);
  if (isStartAudioStop) {
    if (boxPanel) TweenUtil::ScaleTo(boxPanel, nullptr, Uniform(1), kPanelMove);
    if (boxPanel) TweenUtil::MoveTo(boxPanel, nullptr, kPanelPlace, kPanelMove);
    co_await Seconds(kPanelStay);
  } else {
    if (boxPanel) {
      boxPanel->SetLocalScale(Uniform(1));
      boxPanel->SetPosition(kPanelPlace);
    }
    co_await Seconds(kPanelFirstStay);
  }
  if (boxPanel) TweenUtil::ScaleTo(boxPanel, nullptr, Uniform(0), kPanelMove);
  if (legendBtn && boxPanel) TweenUtil::MoveTo(boxPanel, nullptr, legendBtn->Position(), kPanelMove);
  co_await Seconds(kPanelMove);
  Show(legendBtn, true);
}

// ---- After the last step

void Scene1Control::RunTheEnd() {
  // A reading lasts six seconds. At five the evaluation is told to stop, one second before the
  // answer begins; StopOral limits this to one call, although the time condition holds on every
  // frame of that second.
  if (startRead) {
    if (const Ref<Image> meter = progress_seek ? progress_seek->Get<Image>() : nullptr) {
      meter->SetFillAmount(meter->FillAmount() - Time::kStep / kReadingTime);
    }
    readTime += Time::kStep;
    if (readTime >= kStopReadingAt && readTime < kReadingTime && !StopOral) {
      StopOral = true;
      EnglishHelper::StopOralEvaluation();
    } else if (readTime >= kReadingTime) {
      startRead = false;
      // With RecordEnable set nothing starts here, and the visit goes on when the DrawResume
      // message arrives.
      if (!RecordEnable) Start(AnswerComplete());
    }
  }
  if (!bg2DoShow) return;
  const Ref<MaterialSprite> window = bg2 ? bg2->Get<MaterialSprite>() : nullptr;
  bg2Size += Time::kStep;
  if (bg2Size >= 1) {
    bg2Size = 1;
    if (window && window->material) window->material->SetFloat(kCircleHole, 1);
    // Cleared together with the start, so that Scene2Start is begun once and not again on each
    // later frame.
    bg2DoShow = false;
    Start(Scene2Start());
    return;
  }
  const float shrink = targetWord == "giraffe" ? kGiraffeShrink : kShrink;
  for (const ObjectRef& figure : {animal, animalReal}) {
    if (figure) figure->SetLocalScale(figure->LocalScale() - Vec3(shrink));
  }
  if (window && window->material) window->material->SetFloat(kCircleHole, bg2Size);
}

Routine Scene1Control::Scene2Start() {
  PlayOn(armatureReal, "2", Armature::kEndlessly);
  PlayOn(armature, "10", Armature::kEndlessly);
  PlayAudio(AudioDub(), "word/introduce");
  co_await Seconds(ClipLength(AudioDub()));
  PlayOn(armatureReal, "1", Armature::kEndlessly);
  PlayOn(armature, "9", Armature::kEndlessly);
  co_await Seconds(1);
  Show(gugu, true);
  PlayAudio2(AudioEffects(), kGuguSound);
  PlayOn(armatureReal, "4", Armature::kEndlessly);
  PlayOn(armature, "9", Armature::kEndlessly);
  // gugu stays up for the length of the animation just started on armatureReal, even though that
  // animation is played endlessly.
  co_await Seconds(TotalTime(armatureReal));
  Show(gugu, false);
  if (micro) TweenUtil::MoveTo(micro, nullptr, kMicrophonePlace, 0.5f);
  if (microphone_food) TweenUtil::MoveTo(microphone_food, nullptr, kMicrophonePlace, 0.5f);
  co_await Seconds(0.5f);
  PlayOn(armatureMicrophone, "1", 1);
  co_await Seconds(TotalTime(armatureMicrophone));
  PlayOn(armatureMicrophone, "3", Armature::kEndlessly);
  PlayAudio2(AudioDub(), kReply);
  co_await Seconds(ClipLength(AudioDub()));
  PlayAudio(AudioDub(), "word/" + targetWord);
  co_await Seconds(ClipLength(AudioDub()));
  PlayOn(armatureMicrophone, "31", Armature::kEndlessly);
  // Filled before StartSpeak sets startRead, because from then on RunTheEnd drains a sixth of the
  // meter per second.
  if (const Ref<Image> meter = progress_seek ? progress_seek->Get<Image>() : nullptr) meter->SetFillAmount(1);
  co_await StartSpeak();
  co_await NextFrame();
}

Routine Scene1Control::StartSpeak() {
  for (const ObjectRef& wave : {yinlang1, yinlang2}) {
    Show(wave, true);
    if (wave) PlayOn(wave->Get<Armature>(), "1", Armature::kStoredTimes);
  }
  if (StoredSettings::GetInt("AudioStop", 0) != 0) {
    if (const Ref<AudioSource> music = AudioBg()) music->Stop();
  }
  startRead = true;
  readTime = 0;
  StartOralEvaluation();
  co_await NextFrame();
}

void Scene1Control::StartOralEvaluation() {
  Log::Info("The child is asked to say '{}'", targetWord);
  // Left true from an earlier reading, this would keep RunTheEnd from stopping the new one at five
  // seconds.
  StopOral = false;
  const Ref<Scene1Control> self(this);
  EnglishHelper::StartOralEvaluation(
      [self](const std::string& score) {
        if (self) self->OralEvaluationResult(score);
      },
      [self](const std::string& animation) {
        if (self) self->YinLangChange(animation);
      });
}

void Scene1Control::OralEvaluationResult(const std::string& score) {
  Log::Info("'{}' was said for a score of {}", targetWord, score);
  double number = 0;
  const auto [end, error] = std::from_chars(score.data(), score.data() + score.size(), number);
  // The whole text has to be a number: an empty score, or one like "85%", leaves the stored grade
  // alone and brings no reward.
  if (error != std::errc() || end != score.data() + score.size()) return;
  // The bounds are exclusive and 1 is the best grade: 90.5 gives 1, 90 gives 2, and 50 gives 5.
  const int grade = number > 90 ? 1 : number > 75 ? 2 : number > 60 ? 3 : number > 50 ? 4 : 5;
  StoredSettings::SetInt("LearnReward", grade);
  if (const auto reward = FromPack<Template>(kReward); !reward->Empty()) Instantiate(reward);
}

void Scene1Control::YinLangChange(const std::string& animation) {
  for (const ObjectRef& wave : {yinlang1, yinlang2}) {
    if (wave) {
      if (const Ref<Armature> figure = wave->Get<Armature>()) figure->Play(animation, Armature::kEndlessly);
    }
  }
}

void Scene1Control::DrawResume() {
  Start(AnswerComplete());
}

Routine Scene1Control::AnswerComplete() {
  Log::Info("SAnswerComplete");
  // Started without waiting for it, so the waves and micro disappear while the fog animation
  // plays.
  Start(DownMicroPanel());
  PlayOn(armatureMicrophoneFog, "2", 1);
  co_await Seconds(TotalTime(armatureMicrophoneFog));
  PlayOn(armatureMicrophoneFog, "1", 1);
  if (armatureMicrophone) armatureMicrophone->sortingOrder = kMicrophoneOrder;
  PlayOn(armatureMicrophone, "4", Armature::kEndlessly);
  co_await Seconds(0.5f);
  if (microphone) TweenUtil::ScaleTo(microphone, nullptr, Uniform(0.7f), TotalTime(armatureMicrophone));
  if (microphone_food) TweenUtil::MoveTo(microphone_food, nullptr, kFoodOnTheTable, 1);
  co_await Seconds(1);
  co_await Seconds(0.5f);
  PlayOn(armatureMicrophone, "5", 1);
  co_await Seconds(0.4f);
  Start(AnimalEatFood());
  // The 0.4 seconds already waited are taken off, so the next animation follows as this one ends:
  // of a 1.5 second run, 1.1 are left. The eating goes on meanwhile.
  co_await Seconds(TotalTime(armatureMicrophone) - 0.4f);
  PlayOn(armatureMicrophone, "6", Armature::kEndlessly);
  co_await NextFrame();
}

Routine Scene1Control::DownMicroPanel() {
  for (const ObjectRef& hidden : {yinlang1, yinlang2, micro}) Show(hidden, false);
  co_await NextFrame();
}

Routine Scene1Control::AnimalEatFood() {
  // The path has to hold at least three points: two hops of 0.2 seconds each, then the place where
  // the food shrinks to nothing.
  const std::vector<Vec3> path = MovePath::GetFoodPath(targetWord);
  Show(food, true);
  if (food) TweenUtil::MoveTo(food, nullptr, path[0], kFoodHop);
  co_await Seconds(kFoodHop);
  if (food) TweenUtil::MoveTo(food, nullptr, path[1], kFoodHop);
  if (food) TweenUtil::ScaleTo(food, nullptr, Uniform(0.3f), kFoodHop);
  co_await Seconds(kFoodHop);
  PlayAudio2(AudioDub(), kEat1);
  PlayOn(armatureReal, "3", 1);
  PlayOn(armature, "11", 1);
  // The length on armature sets the time for both figures. The food is gone halfway through: with
  // two seconds of eating, after one.
  const float eating = TotalTime(armature);
  if (food) TweenUtil::MoveTo(food, nullptr, path[2], eating / 2);
  if (food) TweenUtil::ScaleTo(food, nullptr, Uniform(0), eating / 2);
  co_await Seconds(eating);
  PlayOn(armatureReal, "2", Armature::kEndlessly);
  PlayOn(armature, "10", Armature::kEndlessly);
  PlayAudio2(AudioDub(), kEat2);
  co_await Seconds(kEatingHeard);
  Show(endMask, true);
  PlayOn(armatureEndMask, "1", 1);
  // Waits for what is left of the clip, 1.34 seconds if it lasts three, before the figures change
  // animation.
  co_await Seconds(ClipLength(AudioDub()) - kEatingHeard);
  PlayOn(armatureReal, "1", Armature::kEndlessly);
  PlayOn(armature, "9", Armature::kEndlessly);
  co_await NextFrame();
  EnglishHelper::CompleteDraw();
}

}  // namespace starpath
