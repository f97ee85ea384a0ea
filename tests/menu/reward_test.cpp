/*
 * Plays the reward screens to their end and checks the stars, the sounds and the single step
 * onwards. The number of stars goes in through the static EnglishHelper::Star, which has to be set
 * before a screen is opened. For the star reward, the end shows as a change of
 * EnglishHelper::currentModule; the Success popup reports through its ActionComplete callback and
 * then removes itself. An Ear made before the wait collects the paths of the clips played
 * meanwhile.
 */
#include "menu/rewards/reward_star.h"

#include "core/tween/tween_util.h"
#include "engine/render/drawable.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "menu/rewards/success.h"
#include "menu/router/english_helper.h"
#include "startup/loading/loading_manager.h"
#include "support/player.h"

namespace starpath {
namespace {

using ::testing::ElementsAre;
using ::testing::MatchesRegex;

// The longest that a wait for a whole reward sequence may last, in the unit of stage.Wait.
constexpr float kPatience = 30;

// Every clip that starts, by its path.
class Ear {
 public:
  // The callback holds this object's address, so an Ear must stay where it was made. Clips that
  // started before it was made are not in the list.
  Ear() {
    Audio::OnClipStarted().Add(&owner_, [this](const AudioClip& clip) { heard.push_back(clip.Path()); });
  }

  // Keeps the order and the repeats, so the size of the result counts how often a sound was
  // played.
  std::vector<std::string> Heard(std::string_view prefix) const {
    std::vector<std::string> found;
    for (const auto& path : heard) {
      if (path.starts_with(prefix)) found.push_back(path);
    }
    return found;
  }

  std::vector<std::string> heard;

 private:
  // Declared after heard and so destroyed before it: the owner of the subscription goes while the
  // vector that the callback fills still exists.
  Referable owner_;
};

// Handles stars drawn by a SpriteRenderer as well as those that are UI images. A renderer without
// a picture gives "", while an Image is expected to have one.
std::string PictureOn(const ObjectRef& object) {
  if (auto sprite = object->Get<SpriteRenderer>()) return sprite->sprite ? sprite->sprite->Path() : "";
  return object->Get<Image>()->sprite->Path();
}

// The chain leads from a spelling module to the practise module of the built-in level; a second call
// would lead on to the map instead.
void VisitAfterSpelling(int stars) {
  EnglishHelper::LevelId = 1;
  EnglishHelper::currentModule = LevelType::Creator;
  EnglishHelper::Star = stars;
}

// Compares with the module that VisitAfterSpelling sets, so it means something only after that
// call.
bool ChainHasMoved() {
  return EnglishHelper::currentModule != LevelType::Creator;
}

struct Reward {
  std::string name;
  // Opens the screen and returns the object below which the StarReward is looked for.
  std::function<ObjectRef(Stage&)> open;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in Reward's namespace. It
// makes a failing case print its name instead of raw bytes.
void PrintTo(const Reward& reward, std::ostream* out) {
  *out << reward.name;
}

class RewardTest : public PlayTest, public ::testing::WithParamInterface<std::tuple<Reward, int>> {};

TEST_P(RewardTest, ShowsTheEarnedStarsSaysOnePraiseLineAndLeadsOnOnce) {
  const auto& [reward, stars] = GetParam();
  VisitAfterSpelling(stars);
  Ear ear;
  const ObjectRef screen = reward.open(stage);
  const StarReward& controller = *screen->GetAllBelow<StarReward>().at(0);
  const std::string name = reward.name + "-" + std::to_string(stars);
  // Even a visit without stars lights one: 0 and 1 both show 1, 2 shows 2 and 3 shows 3.
  const int shown = std::max(stars, 1);

  int frames = 0;
  stage.WaitUntil(
      [&] {
        // One numbered picture for every 45 frames: with the popup and two stars, frame 90 gives
        // "popup-2-2".
        if (++frames % 45 == 0) stage.Shot(name + "-" + std::to_string(frames / 45));
        return ChainHasMoved();
      },
      kPatience);

  const std::array places{controller.star1, controller.star2, controller.star3};
  for (int n = 1; n <= 3; ++n) {
    // Compares two truths, so it also fails for a star lit too many. With two stars, places 1 and
    // 2 must carry the lit picture and place 3 must not.
    EXPECT_EQ(PictureOn(places[n - 1]) == controller.spriteStarOn->Path(), n <= shown) << "star " << n;
  }
  EXPECT_EQ(ear.Heard("Audios/Effect/main_effect_star").size(), static_cast<size_t>(shown));
  const auto praise = ear.Heard("Audios/Star/");
  ASSERT_EQ(praise.size(), 1u);
  EXPECT_THAT(praise[0], MatchesRegex(stars >= 2 ? "Audios/Star/[1-6]" : "Audios/Star/fighting"));

  EXPECT_EQ(EnglishHelper::currentModule, LevelType::Game);
  EXPECT_EQ(LoadingManager::getInstance().GetCurrent()->GetSceneName(), "GameScene_1");
  // The same two checks are repeated after a pause, since a late second call would change the
  // values only after the first pair had passed.
  stage.Wait(0.5f);
  EXPECT_EQ(EnglishHelper::currentModule, LevelType::Game);
  EXPECT_EQ(LoadingManager::getInstance().GetCurrent()->GetSceneName(), "GameScene_1") << "Led on twice";
}

// Both ways of opening run one step before they return, so the test looks for the controller after
// a first frame.
const Reward kScene{"scene", [](Stage& stage) {
                      stage.Load("RewardStar");
                      stage.Step();
                      return Named("RewardStar");
                    }};
const Reward kPopup{"popup", [](Stage& stage) {
                      stage.Set(R"({"name": "module"})");
                      const ObjectRef popup = Instantiate("Prefabs/RewardStar/RewardStar");
                      stage.Step();
                      return popup;
                    }};

// Two screens with four star counts make eight cases, named "scene0" to "popup3". GoogleTest
// allows no hyphen in these names, hence the plain joining.
INSTANTIATE_TEST_SUITE_P(Stars, RewardTest,
                         ::testing::Combine(::testing::Values(kScene, kPopup), ::testing::Values(0, 1, 2, 3)),
                         [](const auto& info) {
                           return std::get<0>(info.param).name + std::to_string(std::get<1>(info.param));
                         });

TEST_F(PlayTest, ThePopupHidesItsShadeOnlyOnceThePanelHasShrunkAway) {
  VisitAfterSpelling(2);
  stage.Set(R"({"name": "module"})");
  Instantiate("Prefabs/RewardStar/RewardStar");
  stage.Step();
  const RewardStarPopup& popup = Named<RewardStarPopup>("RewardStar(Clone)");
  bool shrinking = false;
  stage.WaitUntil(
      [&] {
        const float scale = popup.content->LocalScale().x;
        // Stays true once the panel has been seen below full size.
        shrinking = shrinking || scale < 1;
        // The checks here are non-fatal ones because the lambda returns a bool, and a fatal
        // assertion may only stand in a function that returns void.
        if (!popup.mask->IsActive()) EXPECT_EQ(scale, 0);
        if (popup.mask->IsActive() && ChainHasMoved()) ADD_FAILURE() << "Led on under the shade";
        return ChainHasMoved();
      },
      kPatience);
  EXPECT_TRUE(shrinking);
  EXPECT_FALSE(popup.mask->IsActive());
}

TEST_F(PlayTest, TheSkyNeverShowsTheSameShootingStarTwiceInARow) {
  EnglishHelper::currentModule = LevelType::None;  // So that the scene stays.
  stage.Load("RewardStar");
  stage.Step();
  const RewardStar& sky = Named<RewardStar>("RewardStar");
  // The shooting star of each turn, or 0 for a turn without one. A turn ends when the last is noted.
  std::vector<int> turns;
  int shown = 0;
  int last = sky.preMeteor;
  stage.WaitUntil(
      [&] {
        // The finished turn is closed before the meteors are looked at, so a meteor active in this
        // very frame counts for the new turn.
        if (sky.preMeteor != last) {
          turns.push_back(shown);
          shown = 0;
          last = sky.preMeteor;
        }
        for (int n = 1; n <= 4; ++n) {
          if (Named("meteor" + std::to_string(n))->IsActive()) shown = n;
        }
        return turns.size() >= 40;
      },
      60);
  // The 0 of an empty turn counts as a value here, so at least four of the values 0 to 4 must
  // occur.
  EXPECT_GE(std::set<int>(turns.begin(), turns.end()).size(), 4u);
  for (size_t i = 1; i < turns.size(); ++i) {
    // Two empty turns in a row are allowed; only a repeated meteor is not.
    if (turns[i] != 0) EXPECT_NE(turns[i], turns[i - 1]) << "in turn " << i;
  }
}

class SuccessTest : public PlayTest, public ::testing::WithParamInterface<int> {
 protected:
  // The star count has to be in place before the popup is made. The callback copies what it needs
  // at the moment of completion, since the popup is gone by the time the test makes its checks.
  SuccessTest() {
    EnglishHelper::Star = GetParam();
    stage.Set();
    show = Instantiate("Prefabs/Success/Success");
    success = show->Get<Success>();
    success->ActionComplete = [this] {
      ++calls;
      leftAt = success->leftStar->Position();
      centreShown = success->centerStar->IsActive();
      rightShown = success->rightStar->IsActive();
    };
  }

  // Turns false once the popup has removed itself, which is what the test waits for.
  ObjectRef show;
  Ref<Success> success;
  int calls = 0;
  Vec3 leftAt{0};
  bool centreShown = false;
  bool rightShown = false;
};

TEST_P(SuccessTest, LightsTheStarsSaysHowManyFliesThemOffAndRemovesItself) {
  const int stars = GetParam();
  Ear ear;
  // Copied now, because the component no longer exists after the wait.
  const Vec3 goal = success->flyStarPosition;
  int frames = 0;
  stage.WaitUntil(
      [&] {
        if (++frames % 60 == 0)
          stage.Shot("success-" + std::to_string(stars) + "-" + std::to_string(frames / 60));
        return !show;
      },
      kPatience);
  EXPECT_EQ(calls, 1);
  EXPECT_THAT(leftAt, IsNear(goal));
  EXPECT_EQ(centreShown, stars >= 2);
  EXPECT_EQ(rightShown, stars >= 3);
  const std::string count = "Audios/main_star" + std::to_string(stars);
  // With two stars this asks for "Audios/main_star2" followed by "Audios/main_star2_1" or
  // "Audios/main_star2_2", and for no other clip with this prefix.
  EXPECT_THAT(ear.Heard("Audios/main_star"), ElementsAre(count, MatchesRegex(count + "_[12]")));
  EXPECT_EQ(ear.Heard("Audios/Effect/main_effect_star").size(), static_cast<size_t>(stars));
  // Leaves time for a second callback to arrive, which would raise the count to 2.
  stage.Wait(2);
  EXPECT_EQ(calls, 1);
}

INSTANTIATE_TEST_SUITE_P(Stars, SuccessTest, ::testing::Values(1, 2, 3));

TEST_F(PlayTest, SuccessWithoutStarsStopsAfterSuviHasAppeared) {
  EnglishHelper::Star = 0;
  stage.Set();
  const ObjectRef show = Instantiate("Prefabs/Success/Success");
  int calls = 0;
  show->Get<Success>()->ActionComplete = [&] { ++calls; };
  // Without stars the popup neither reports nor leaves, so there is no event to wait for, just a
  // span of time.
  stage.Wait(15);
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(show);
  EXPECT_EQ(show->Get<Success>()->successStar->LocalScale(), Vec3(0));
}

}  // namespace
}  // namespace starpath
