/*
 * Runs the star show as a chain of events with no per-frame step: the end of an animation, a tween
 * or a sound starts the next part. suviEventHandler leads through ShowStar to the left star, the
 * star handlers light the next one or call Complete, and the sounds there lead to the shrinking
 * and the flights. Tween ends come back to OnTweenComplete by name. The star count, read once in
 * OnCreate, decides how far the lighting goes and whose flight ends the show.
 */
#include "menu/rewards/success.h"

#include "core/tween/tween_util.h"
#include "engine/assets/assets.h"
#include "engine/base/random.h"
#include "engine/render/drawable.h"
#include "menu/router/english_helper.h"

namespace starpath {
namespace {

constexpr const char* kSuviAppears = "1";
constexpr const char* kSuviDances = "2";
constexpr const char* kSparkle = "2";
constexpr float kGrowTime = 1;
constexpr float kShrinkTime = 1;
constexpr float kFlyTime = 0.5f;
constexpr Vec3 kFlownScale{0.3f, 0.3f, 0};
constexpr int kPraiseLines = 2;

// These tween names are handed out with the tweens and compared again in OnTweenComplete, so both
// sides must use the same constants. kLastFlights is indexed by star - 1: with two stars, entry 1,
// the centre star, is the last flight.
constexpr const char* kStarsShown = "ShowStar";
constexpr const char* kSuviHidden = "HideSuvi";
constexpr const char* kLastFlights[] = {"flyLeftStar", "flyCenterStar", "flyRightStar"};

// The animation's name matters as well as the event type: Suvi's armature also plays the dance,
// whose end must not start the stars again.
bool Completes(const std::string& type, const ArmatureEvent& event, const char* animation) {
  return type == Armature::kComplete && event.animation == animation;
}

// Within the object first, so that two copies keep to their own.
Ref<AudioSource> SourceOn(const ObjectRef& within, std::string_view name) {
  ObjectRef object = within->Descendant(name);
  if (!object) object = SceneObject::Find(name);
  return object ? object->Get<AudioSource>() : Ref<AudioSource>();
}

}  // namespace

STARPATH_REGISTER(Success);

void Success::Describe(Class<Success>& c) {
  using Self = Success;
  c.Field("successSuvi", &Self::successSuvi)
      .Field("leftStarAnim", &Self::leftStarAnim)
      .Field("centerStarAnim", &Self::centerStarAnim)
      .Field("rightStarAnim", &Self::rightStarAnim)
      .Field("leftStar", &Self::leftStar)
      .Field("centerStar", &Self::centerStar)
      .Field("rightStar", &Self::rightStar)
      .Field("successStar", &Self::successStar)
      .Field("flyStarPosition", &Self::flyStarPosition)
      .Field("ActionComplete", &Self::ActionComplete)
      .Field("star", &Self::star)
      .Operation("ShowStar", &Self::ShowStar)
      .Operation("Complete", &Self::Complete)
      .Operation("FlyStar", &Self::FlyStar)
      .Operation("CompleteFlyStar", &Self::CompleteFlyStar)
      .Operation("OnTweenComplete", &Self::OnTweenComplete);
}

void Success::OnCreate() {
  bg = Object()->Child("bg");
  star = EnglishHelper::Star;
  audioDub = SourceOn(Object(), "AudioDub");
  audioEffect = SourceOn(Object(), "AudioEffect");
  armatureSuvi = successSuvi->Get<Armature>();
  armatureLeftStar = leftStarAnim->Get<Armature>();
  armatureCenterStar = centerStarAnim->Get<Armature>();
  armatureRightStar = rightStarAnim->Get<Armature>();
  const auto handle = [this](void (Success::*handler)(const std::string&, const ArmatureEvent&)) {
    return [this, handler](const std::string& type, const ArmatureEvent& event) {
      (this->*handler)(type, event);
    };
  };
  armatureSuvi->onComplete.Add(this, handle(&Success::suviEventHandler));
  armatureLeftStar->onComplete.Add(this, handle(&Success::leftStarHandler));
  armatureCenterStar->onComplete.Add(this, handle(&Success::centerStarHandler));
  armatureRightStar->onComplete.Add(this, handle(&Success::rightStarHandler));
}

void Success::suviEventHandler(const std::string& type, const ArmatureEvent& event) {
  if (!Completes(type, event, kSuviAppears)) return;
  armatureSuvi->Play(kSuviDances, Armature::kEndlessly);
  ShowStar();
}

void Success::ShowStar() {
  if (star > 0) TweenUtil::ScaleTo(successStar, Object(), Vec3(1), kGrowTime, 0, kStarsShown);
}

// For "left" and 1 this loads Sprites/success/success_star_left_on and plays
// Effect/main_effect_star1. The end of the sparkle calls that star's handler, which takes the show
// onward.
void Success::Light(const ObjectRef& picture, const char* side, const Ref<Armature>& sparkle, int number) {
  picture->Get<SpriteRenderer>()->sprite =
      Assets::Load<Picture>(std::string("Sprites/success/success_star_") + side + "_on");
  sparkle->Play(kSparkle);
  PlayAudio(audioEffect, "Effect/main_effect_star" + std::to_string(number));
}

void Success::leftStarHandler(const std::string& type, const ArmatureEvent& event) {
  if (!Completes(type, event, kSparkle)) return;
  // One star goes straight to the praise; two light the centre star, and centerStarHandler then
  // stops at 2 < 3.
  if (star < 2) return Complete();
  Light(centerStar, "center", armatureCenterStar, 2);
}

void Success::centerStarHandler(const std::string& type, const ArmatureEvent& event) {
  if (!Completes(type, event, kSparkle)) return;
  if (star < 3) return Complete();
  Light(rightStar, "right", armatureRightStar, 3);
}

void Success::rightStarHandler(const std::string& type, const ArmatureEvent& event) {
  if (Completes(type, event, kSparkle)) Complete();
}

void Success::Complete() {
  if (star <= 0) return;
  const std::string count = "main_star" + std::to_string(star);
  // Two stars play main_star2 and then a praise line such as main_star2_1; Suvi shrinks when the
  // second sound has ended. The name is captured by value, as the callback may run after this
  // method has returned.
  PlayAudio(audioDub, count, [this, count] {
    PlayAudio(audioDub, count + "_" + std::to_string(Random::Int(1, kPraiseLines)),
              [this] { TweenUtil::ScaleTo(successSuvi, Object(), Vec3(0), kShrinkTime, 0, kSuviHidden); });
  });
}

void Success::OnTweenComplete(const std::string& name) {
  if (name == kStarsShown) {
    Light(leftStar, "left", armatureLeftStar, 1);
  } else if (name == kSuviHidden) {
    bg->SetActive(false);
    // One star hides both the right and the centre star, two hide just the right one, so the
    // earned ones alone remain for FlyStar.
    if (star <= 2) rightStar->SetActive(false);
    if (star <= 1) centerStar->SetActive(false);
    FlyStar();
  } else if (star >= 1 && star <= 3 && name == kLastFlights[star - 1]) {
    // The range test stands before the index, so a count outside one to three reads nothing from
    // the array. Flights of the earlier stars match no name here and are passed over, which makes
    // the end come once.
    CompleteFlyStar();
  }
}

void Success::Fly(const ObjectRef& picture, const char* name) {
  TweenUtil::MoveTo(picture, Object(), flyStarPosition, kFlyTime, 0, name);
  TweenUtil::ScaleTo(picture, Object(), kFlownScale, kFlyTime);
}

void Success::FlyStar() {
  Fly(leftStar, kLastFlights[0]);
  if (star >= 2) Fly(centerStar, kLastFlights[1]);
  if (star >= 3) Fly(rightStar, kLastFlights[2]);
}

void Success::CompleteFlyStar() {
  // The callback runs while the object still exists; destroying it comes last.
  if (ActionComplete) ActionComplete();
  Object()->Destroy();
}

}  // namespace starpath
