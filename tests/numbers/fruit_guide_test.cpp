/*
 * Plays the fruit guide through touches and checks what it says, where the fruits end up and what
 * it hands back to the level on closing. Open starts a guide for one sum; from then on the tests
 * advance time through Until, which samples the guide's voice at each check and collects the
 * spoken lines in order. Plain waits would miss lines, so the helpers that tap or wait for the end
 * go through Until as well. A guide that has closed turns its reference false, and this serves
 * both as the end condition and as the guard before the voice is looked up.
 */
#include "numbers/guides/fruit_guide.h"

#include "core/ui/game_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/render/drawable.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "menu/router/english_helper.h"
#include "support/player.h"

namespace starpath {
namespace {

using ::testing::ElementsAreArray;

// A level scene under the guide: something that plays, and something to touch.
constexpr auto kLevel = R"(
  {"name": "music", "components": [{"class": "AudioSource", "playOnEnable": true}]},
  {"name": "toy", "position": [-2, 0], "components": [{"class": "BoxCollider", "size": [2, 2]}]})";

constexpr float kRowY = 2.52f;
// Places are counted from zero: with three fruits already ashore, the two arrivals take 3 and 4.
constexpr Vec3 kShoreSlot3{2.49f, 1.06f, -2}, kShoreSlot4{3.48f, 1.07f, -2};

class FruitGuide : public PlayTest {
 protected:
  FruitGuide() {
    stage.Set(kLevel);
    // The back button must be showing beforehand, or hiding it and giving it back would prove
    // nothing.
    GameManager::Instance().ShowBtnBack();
  }

  // As the math-guide button opens it, but always this guide: an addition may get the train instead.
  void Open(int type, int num1, int num2) {
    EnglishHelper::ShowGuide(type, num1, num2);
    if (type == 1) {
      player.Tap("btnMathGuide");
    } else {
      // Does by hand what opening through the button brings about: the level's controls are hidden
      // and its music is silenced before the guide appears.
      GameManager::Instance().HideMathGuide();
      GameManager::Instance().HideBtnBack();
      Named<AudioSource>("music").SetEnabled(false);
      Instantiate("Prefabs/guide/mathguide1");
    }
    stage.Step();
    const auto guides = SceneObject::World().GetAllBelow<Guide>();
    // Exactly one guide may stand. The check also has to precede front(), which needs a vector
    // that isn't empty.
    ASSERT_EQ(guides.size(), 1u);
    guide = guides.front()->Object();
  }

  Guide& TheGuide() { return *guide->Get<Guide>(); }
  AudioSource& Voice() { return Named<AudioSource>("GuideAudioDub"); }
  std::string Said() {
    const AudioClipPtr& clip = Voice().Clip();
    return clip ? clip->Path() : "";
  }

  // Steps until the condition holds, noting each line that the guide starts to say meanwhile.
  void Until(const std::function<bool()>& condition) {
    stage.WaitUntil([&] {
      if (guide) Listen();
      return condition();
    });
  }
  void Listen() {
    const AudioClipPtr& clip = Voice().Clip();
    const bool playing = Voice().IsPlaying();
    // A line counts as new if the clip changed, if the voice was silent before, or if the play
    // time went backwards. The last case catches the same clip restarted without a pause, say from
    // 0.8 seconds back to 0.1.
    if (playing && (clip != lastClip || !lastPlaying || Voice().PlayTime() < lastTime))
      said.push_back(clip->Path());
    lastClip = clip;
    lastTime = Voice().PlayTime();
    lastPlaying = playing;
    // The row is complete only while this line is spoken, so the look is tied to it, and rowSeen
    // keeps it to one look per sum.
    if (clip && clip->Path().ends_with("dub_equal") && !rowSeen) LookAtTheRow();
  }
  void TapWhenTouchable(const std::string& name) {
    Until([&] { return player.CanTouch(name); });
    player.Tap(name);
    // Listens again at once, so that a line started by the tap isn't missed; the guide may have
    // closed by then, hence the test.
    if (guide) Listen();
  }
  void ListenToTheEnd() {
    Until([&] { return !guide; });
  }

  // While "equals" is said, the whole sum stands in one row above the beach.
  void LookAtTheRow() {
    rowSeen = true;
    for (const char* bubble : {"bubbleNum1", "bubbleOperator", "bubbleNum2", "bubbleEqual", "bubbleNum3"}) {
      SCOPED_TRACE(bubble);
      EXPECT_NEAR(Named(bubble)->Position().y, kRowY, 1e-3);
      EXPECT_NEAR(Named(bubble)->LocalScale().x, 0.8f, 1e-3);
    }
    stage.Shot("fruit-guide-sum-" + std::to_string(TheGuide().guideType));
  }

  // Covers what the guide took over: the back button, the level's music and touches on the level's
  // own objects.
  void ExpectGivenBack() {
    EXPECT_FALSE(guide);
    EXPECT_TRUE(player.CanTouch("btnGameBack"));
    EXPECT_TRUE(Named<AudioSource>("music").IsEnabled());
    EXPECT_TRUE(player.CanTouch("toy"));
  }

  ObjectRef guide;
  std::vector<std::string> said;
  AudioClipPtr lastClip;
  float lastTime = 0;
  bool lastPlaying = false;
  bool rowSeen = false;
};

std::vector<std::string> Lines(std::initializer_list<const char*> names) {
  std::vector<std::string> all;
  for (const char* name : names) all.push_back(std::string("Audios/Guide/") + name);
  return all;
}

TEST_F(FruitGuide, AddsByBringingTheBoatFruitsAshore) {
  Open(0, 3, 2);
  EXPECT_FALSE(player.CanTouch("toy"));
  EXPECT_FALSE(player.CanTouch("btnGameBack"));

  // While the shore fruits introduce themselves, the boat's fruits do nothing when tapped.
  TapWhenTouchable("boatItem0");
  // The next free place is still 3, the count of fruits ashore, so the early tap has sent nothing.
  EXPECT_EQ(TheGuide().positionIndex, 3);
  Until([&] { return TheGuide().canTouch; });
  // The hint grows in, so its full size shows that it has finished appearing.
  Until([&] { return Named("hint")->LocalScale().x == 1; });
  stage.Shot("fruit-guide-add-hint");
  EXPECT_TRUE(Named("hint")->IsActive());

  // Both at once: they take places 3 and 4 in the order in which they land.
  const ObjectRef first = Named("boatItem1"), second = Named("boatItem0");
  TapWhenTouchable("boatItem1");
  TapWhenTouchable("boatItem0");
  EXPECT_FALSE(SceneObject::Find("hint"));
  Until([&] { return TheGuide().clickNum == 2; });
  // Either fruit may land first, so the two places are compared without regard to order.
  EXPECT_THAT(std::vector({first->Position(), second->Position()}),
              ::testing::UnorderedElementsAre(IsNear(kShoreSlot3), IsNear(kShoreSlot4)));
  stage.Shot("fruit-guide-add-ashore");

  ListenToTheEnd();
  EXPECT_THAT(said, ElementsAreArray(Lines({"num_3", "num_2", "tap_boat", "num_5", "num_3", "dub_add",
                                            "num_2", "dub_equal", "num_5"})));
  EXPECT_TRUE(rowSeen);
  ExpectGivenBack();
}

TEST_F(FruitGuide, TakesAwayByLettingShoreFruitsSailOff) {
  const struct {
    int num1, num2;
    std::vector<const char*> taps;
    std::vector<std::string> said;
  } cases[] = {
      {5,
       2,
       {"item4", "item3", "item2"},
       Lines(
           {"num_5", "tap_shore", "num_2", "num_3", "num_5", "dub_subtract", "num_2", "dub_equal", "num_3"})},
      {4,
       4,
       {"item3", "item0", "item2", "item1"},
       Lines(
           {"num_4", "tap_shore", "num_4", "num_0", "num_4", "dub_subtract", "num_4", "dub_equal", "num_0"})},
  };
  for (const auto& one : cases) {
    SCOPED_TRACE(one.num1 - one.num2);
    // One fixture plays both sums, so the record starts afresh each time. The old play time can
    // stay, because a voice marked as silent already makes the next line count as new.
    said.clear();
    rowSeen = false;
    lastClip = nullptr;
    lastPlaying = false;
    Open(1, one.num1, one.num2);
    EXPECT_EQ(Named<SpriteRenderer>("bubbleOperator/bubbleType").sprite->Path(),
              "Sprites/guide/guide_subtract");
    Until([&] { return TheGuide().canTouch; });
    for (const char* fruit : one.taps) TapWhenTouchable(fruit);
    Until([&] { return TheGuide().clickNum == one.num2; });
    stage.Shot("fruit-guide-boarded-" + std::to_string(one.num1 - one.num2));

    // Those left on the shore are the ones that were not sent.
    const int left = one.num1 - one.num2;
    EXPECT_EQ(Named("shore")->ChildCount(), left);
    // With an empty shore there is no first child to look at, so these checks apply only when
    // fruits are left.
    if (left > 0) {
      EXPECT_EQ(Named("shore")->ChildAt(0)->name, "item0");
      EXPECT_EQ(Named<SpriteRenderer>("bubbleNum3/num").sprite->Path(),
                "Sprites/guide/guide_num" + std::to_string(left));
    }
    ListenToTheEnd();
    EXPECT_THAT(said, ElementsAreArray(one.said));
    EXPECT_TRUE(rowSeen);
    ExpectGivenBack();
  }
}

TEST_F(FruitGuide, ClosesAtOnceOnItsBackControlOrOnASumItCannotShow) {
  Open(1, 6, 1);
  player.Tap("btnGuideBack");
  stage.Step();
  ExpectGivenBack();

  const struct {
    int type, num1, num2;
  } sums[] = {{0, 6, 5}, {1, 3, 4}, {0, 0, 2}, {1, 11, 1}};
  // The sums cover a total of 11, a result below zero, a first number of 0 and a first number of
  // 11. Each must log one error and leave the level as it was.
  for (const auto& sum : sums) {
    SCOPED_TRACE(sum.num1);
    // The values are set directly because Open insists on a standing guide, and these close by
    // themselves within two steps.
    EnglishHelper::GuideType = sum.type;
    EnglishHelper::GuideNum1 = sum.num1;
    EnglishHelper::GuideNum2 = sum.num2;
    guide = Instantiate("Prefabs/guide/mathguide1");
    stage.Step(2);
    EXPECT_EQ(stage.log.TakeErrors("cannot show"), 1);
    ExpectGivenBack();
  }
}

TEST_F(FruitGuide, EndsInTheRhymeSceneThatTheLevelAskedFor) {
  // Both rhyme scenes exist, so choosing the wrong one would load it and show up as a different
  // active scene.
  for (const char* rhyme : {"Scene_koujue_add", "Scene_koujue_sub"}) {
    stage.AddAsset(
        std::string("Scenes/") + rhyme + ".json",
        R"({"objects": [{"name": "Main Camera", "position": [0, 0, -10], "components": [{"class": "Camera"}]}, {"name": "rhyme"}]})");
  }
  Open(1, 1, 1);
  // Set after the guide has opened and still honoured, so the flag is read later than the opening.
  EnglishHelper::IsKouJue = true;
  Until([&] { return TheGuide().canTouch; });
  TapWhenTouchable("item0");
  stage.WaitUntil([] { return Scenes::ActiveName() == "Scene_koujue_sub"; });
  EXPECT_TRUE(SceneObject::Find("rhyme"));
  // Unlike an ordinary close, this one leaves the back button hidden.
  EXPECT_FALSE(GameManager::Instance().Object()->Child("btnGameBack")->IsActive());
}

}  // namespace
}  // namespace starpath
