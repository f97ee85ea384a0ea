/*
 * Runs the reward screen from the figure's entrance to the next scene. StarReward holds the common
 * course: Begin starts the entrance, the subclass's OnFrame waits for its end and calls Cheer, and
 * from there routines follow one another through the stars and the praise to LoadScene. The
 * subclasses supply that last step: RewardStar waits and leaves, with shooting stars meanwhile,
 * while RewardStarPopup shrinks its content first.
 */
#include "menu/rewards/reward_star.h"

#include <array>

#include "core/tween/tween_waits.h"
#include "engine/assets/assets.h"
#include "engine/base/random.h"
#include "engine/render/drawable.h"
#include "engine/ui/image.h"
#include "menu/router/english_helper.h"

namespace starpath {
namespace {

constexpr int kMostStars = 3;
constexpr int kPraiseLines = 6;
constexpr float kBetweenStars = 0.5f;
constexpr float kBeforePraise = 0.5f;
constexpr float kBeforeLeaving = 1;
constexpr float kShrinkTime = 0.5f;
constexpr float kMeteorTime = 0.7f;
constexpr int kMeteors = 4;

// A star place is a sprite in the world, or an image on a canvas.
void ShowPicture(const ObjectRef& object, const PicturePtr& picture) {
  if (auto sprite = object->Get<SpriteRenderer>()) sprite->sprite = picture;
  if (auto image = object->Get<Image>()) image->sprite = picture;
}

}  // namespace

STARPATH_REGISTER(StarReward);

void StarReward::Describe(Class<StarReward>& c) {
  using Self = StarReward;
  c.Field("animatorTibo", &Self::animatorTibo)
      .Field("star1", &Self::star1)
      .Field("star2", &Self::star2)
      .Field("star3", &Self::star3)
      .Field("spriteStarOn", &Self::spriteStarOn)
      .Field("audioEffect", &Self::audioEffect)
      .Field("audioDub", &Self::audioDub)
      .Field("star", &Self::star)
      .Operation("ShowStar", &Self::ShowStar);
}

void StarReward::Begin() {
  star = Shown(EnglishHelper::Star);
  animatorTibo->Play(kTiboAppears);
  // Does not go through audioEffect, which PlayAudio stops before each new sound.
  Audio::PlayOnce(Assets::Load<AudioClip>("Audios/reward_bg"));
  PlayAudio(audioEffect, "reward_figure_appear");
}

bool StarReward::TiboHasAppeared() const {
  // The state name is tested too, since a time of 1 or more could also belong to another
  // animation.
  return animatorTibo->StateName() == kTiboAppears && animatorTibo->NormalizedTime() >= 1;
}

void StarReward::Cheer() {
  animatorTibo->Play(kTiboCheers);
  Start(ShowStar1());
}

Routine StarReward::ShowStar1() {
  const std::array places{star1, star2, star3};
  // The limit keeps the index within the three places. With 2 stars they appear after 0.5 and 1
  // second; with 0 the praise follows at once.
  for (int n = 1; n <= std::min(star, kMostStars); ++n) {
    co_await Seconds(kBetweenStars);
    ShowStar(places[n - 1], n);
  }
  Start(ChangeScene());
}

void StarReward::ShowStar(const ObjectRef& starObject, int number) {
  const ObjectRef effect = starObject->Child("starEffect");
  // The effect is switched on before its animator is told to play. Each star object needs a child
  // named "starEffect" with an Animator, as neither is checked.
  effect->SetActive(true);
  effect->Get<Animator>()->Play("1");
  ShowPicture(starObject, spriteStarOn);
  PlayAudio(audioEffect, "Effect/main_effect_star" + std::to_string(number));
}

Routine StarReward::ChangeScene() {
  co_await Seconds(kBeforePraise);
  // Two or three stars get a random numbered line, fewer get the encouraging one. The scene is
  // left only after the clip's length has passed.
  const std::string line = star >= 2 ? std::to_string(Random::Int(1, kPraiseLines)) : "fighting";
  PlayAudio(audioDub, "Star/" + line, [this] { Start(LoadScene()); });
}

STARPATH_REGISTER(RewardStar);

void RewardStar::Describe(Class<RewardStar>& c) {
  c.Field("animatorMeteor1", &RewardStar::animatorMeteor1)
      .Field("animatorMeteor2", &RewardStar::animatorMeteor2)
      .Field("animatorMeteor3", &RewardStar::animatorMeteor3)
      .Field("animatorMeteor4", &RewardStar::animatorMeteor4)
      .Field("preMeteor", &RewardStar::preMeteor);
}

void RewardStar::OnCreate() {
  step = Step::ShowTibo;
  Begin();
  Start(ShowMeteor());
}

void RewardStar::OnFrame() {
  if (step == Step::ShowTibo && TiboHasAppeared()) {
    // The step moves on before Cheer, so the entrance's end is acted on once and not in every
    // later frame.
    step = Step::ShowStar;
    Cheer();
  }
}

Routine RewardStar::LoadScene() {
  co_await Seconds(kBeforeLeaving);
  EnglishHelper::LoadNextScene();
}

// One shooting star after another, never the same twice in a row: a repeat of the last becomes the next
// number, and a fifth shows nothing for that turn.
Routine RewardStar::ShowMeteor() {
  const std::array meteors{animatorMeteor1, animatorMeteor2, animatorMeteor3, animatorMeteor4};
  while (true) {
    int r = Random::Int(1, kMeteors);
    // After a 2, another 2 becomes 3. After a 4, another 4 becomes 5, which has no star; as 5 is
    // then remembered, the next draw may be any of the four.
    if (r == preMeteor) ++r;
    const Ref<Animator> meteor = r <= kMeteors ? meteors[r - 1] : Ref<Animator>();
    if (meteor) {
      meteor->Object()->SetActive(true);
      meteor->Play(std::to_string(r));
    }
    co_await Seconds(kMeteorTime);
    if (meteor) meteor->Object()->SetActive(false);
    preMeteor = r;
  }
}

STARPATH_REGISTER(RewardStarPopup);

void RewardStarPopup::Describe(Class<RewardStarPopup>& c) {
  c.Field("mask", &RewardStarPopup::mask).Field("content", &RewardStarPopup::content);
}

void RewardStarPopup::OnCreate() {
  step = Step::ShowTibo;
  Begin();
}

void RewardStarPopup::OnFrame() {
  if (step == Step::ShowTibo && TiboHasAppeared()) {
    step = Step::ShowStar;
    Cheer();
  }
}

Routine RewardStarPopup::LoadScene() {
  co_await Seconds(kBeforeLeaving);
  // The mask stays up until the content has shrunk to nothing, and only then does the next scene
  // load.
  co_await WaitForScaleTo(content, Object(), Vec3(0), kShrinkTime);
  mask->SetActive(false);
  EnglishHelper::LoadNextScene();
}

}  // namespace starpath
