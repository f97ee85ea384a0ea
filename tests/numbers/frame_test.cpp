/*
 * Exercises the number game from the bottom up: first the pure path rules as tables of inputs and
 * results, then one fillable segment, then the frame that teaches a digit, and last the card area.
 * The fixtures build small scenes from JSON on a stage, bind callbacks that count or record
 * reports, and then step time until a condition holds. The digit 3 runs through the frame's tests,
 * so three strokes, a study number of 3 and a stored index of 2 belong together. Timing matters
 * throughout: many checks come just after a call, before the next step can change the state.
 */
#include <cmath>

#include "core/app/write_loading.h"
#include "engine/assets/assets.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "numbers/frame/base_num_manager.h"
#include "numbers/frame/card_manager.h"
#include "numbers/frame/path_rules.h"
#include "numbers/rewards/reward_scene.h"
#include "support/player.h"

namespace starpath {
namespace {

using ::testing::ElementsAre;

// The direction from a radial segment's middle at `degrees` clockwise from its bottom.
Vec2 Clockwise(float degrees) {
  // With y pointing up, 0 gives (0, -1), the bottom, and 90 gives (-1, 0), the left. Both
  // components are negated because the circle starts downwards and turns towards negative x.
  const float radians = glm::radians(degrees);
  return {-std::sin(radians), -std::cos(radians)};
}

TEST(PathRules, ARadialStrokeAdvancesQuarterByQuarter) {
  const struct {
    float degrees;
    float quarterBefore;
    bool accepted;
    float quarterAfter;
  } cases[] = {
      {100, 90, false, 90},   // Straight to the far side shows nothing.
      {50, 90, true, 180},    // Past the window's middle opens the next quarter.
      {30, 180, true, 90},    // Back near the start narrows it again.
      {200, 270, true, 360},  // Never beyond the whole circle.
      {350, 360, true, 360},
  };
  // The window ends at the quarter reached so far. At 90 its middle is 45, so 50 opens 180, while
  // 100 lies beyond the window and is refused, leaving the quarter as it was.
  for (const auto& one : cases) {
    SCOPED_TRACE(one.degrees);
    // Origin 0 with no offset is the same zero and direction that Clockwise uses, so the angle
    // must come back unchanged. This ties the table's degrees to the rule under test.
    const float angle = RadialAngle(Clockwise(one.degrees), 0, true, 0);
    EXPECT_NEAR(angle, one.degrees, 1e-3);
    const QuarterWindow window = AdvanceQuarter(angle, one.quarterBefore);
    EXPECT_EQ(window.accepted, one.accepted);
    EXPECT_EQ(window.targetQuarter, one.quarterAfter);
  }
}

// Origins run 0 bottom, 1 right, 2 top, 3 left. The offset is subtracted after measuring and the
// result isn't wrapped: 90 less 120 stays -30 and doesn't become 330.
TEST(PathRules, RadialAnglesCountFromEachOriginInTheFillDirection) {
  const struct {
    Vec2 direction;
    int origin;
    bool clockwise;
    float offset;
    float angle;
  } cases[] = {
      {{-1, 0}, 0, true, 0, 90},     // From the bottom clockwise, left is a quarter on.
      {{1, 0}, 0, false, 0, 90},     // Anticlockwise, right is.
      {{0, 1}, 2, true, 0, 0},       // From the top.
      {{-1, 0}, 1, true, 0, 180},    // From the right, clockwise, the left is half way.
      {{0, -1}, 3, true, 0, 270},    // From the left, clockwise: up, right, then down.
      {{-1, 0}, 0, true, 120, -30},  // An offset may make it negative.
  };
  for (const auto& one : cases) {
    SCOPED_TRACE(::testing::Message() << one.origin << " " << one.angle);
    EXPECT_NEAR(RadialAngle(one.direction, one.origin, one.clockwise, one.offset), one.angle, 1e-3);
  }
}

TEST(PathRules, ALinearShareIsMeasuredFromTheStartEndWithTheFingerClamped) {
  // A segment is vertical and runs downwards unless told otherwise, so this one starts at y = 4
  // and ends at y = 0. A touch at (3, 1) gives (4 - 1) / 4 = 0.75; its x plays no part.
  const LinearSegment down{.centre = {1, 2}, .length = 4};
  const LinearSegment left{.centre = {0, 0}, .length = 2, .vertical = false};
  const LinearSegment up{.centre = {1, 2}, .length = 4, .flip = true};
  // Turning the downward run by 90 degrees makes it start at x = -1 and end at x = 1, so a touch
  // at x = 0.5 gives 1.5 / 2 = 0.75.
  const LinearSegment turned{.centre = {0, 0}, .length = 2, .turn = 90};  // Runs from left to right.
  const struct {
    const LinearSegment* segment;
    Vec2 touch;
    float share;
  } cases[] = {
      {&down, {1, 4}, 0},     {&down, {1, 2}, 0.5f}, {&down, {1, -9}, 1},         {&down, {1, 9}, 0},
      {&down, {3, 1}, 0.75f}, {&left, {1, 0}, 0},    {&left, {-0.5f, 5}, 0.75f},  {&up, {1, 0}, 0},
      {&up, {1, 3}, 0.75f},   {&turned, {-1, 0}, 0}, {&turned, {0.5f, 0}, 0.75f},
  };
  for (const auto& one : cases) {
    SCOPED_TRACE(::testing::Message() << one.touch.x << ", " << one.touch.y);
    EXPECT_NEAR(LinearShare(*one.segment, one.touch), one.share, 1e-4);
  }
}

TEST(PathRules, AReachSquareTakesItsLowerAndLeftEdgesOnly) {
  // The size is the full width and height, so x runs from 1.5 to 2.5 and y from 2.25 to 3.75.
  // These edges are exact in binary, which lets the test probe them without a tolerance.
  const Vec2 centre{2, 3}, size{1, 1.5f};
  EXPECT_TRUE(InReach(centre, size, {2, 3}));
  EXPECT_TRUE(InReach(centre, size, {1.5f, 2.25f}));
  EXPECT_FALSE(InReach(centre, size, {2.5f, 3}));
  EXPECT_FALSE(InReach(centre, size, {2, 3.75f}));
  EXPECT_FALSE(InReach(centre, size, {1.49f, 3}));
}

// ---- A segment on the stage

class Segment : public PlayTest {
 protected:
  // The canvas scale of 0.01 turns the 200-high bar into two world units, from y = 1 at its start
  // down to y = -1. A touch at height y therefore means a share of (1 - y) / 2.
  static WritePath& Build(Stage& on) {
    on.Set(
        R"({"name": "canvas", "scale": [0.01, 0.01, 1], "components": [{"class": "Canvas", "mode": "World"}],
      "children": [{"name": "bar", "size": [40, 200], "components": [
        {"class": "Image", "fillMethod": "Vertical", "fillOrigin": 1, "fillAmount": 0},
        {"class": "WritePath", "fillMethod": "Linear", "EnableFill": true}]}]})");
    return Named<WritePath>("bar");
  }

  // The members are initialised before this body runs, so the path already exists and the counters
  // are ready when the callbacks are bound.
  Segment() {
    path.OnFillComplete = [this](const ObjectRef&) { ++filled; };
    path.OnResetComplete = [this](const ObjectRef&) { ++emptied; };
    path.OnReset = [this](float fill) { steps.push_back(fill); };
  }

  float Shown() const { return path.Shown(); }

  // A reference must be bound at initialisation, which is why Build is static and returns the path
  // instead of assigning it in the constructor.
  WritePath& path = Build(stage);
  int filled = 0;
  int emptied = 0;
  std::vector<float> steps;
};

TEST_F(Segment, PastTheThresholdItFillsItselfAndIgnoresTheFingerMeanwhile) {
  path.Fill(Vec3(0, 0, 0));  // The middle of a bar two units long.
  EXPECT_NEAR(Shown(), 0.5f, 1e-4);
  EXPECT_FALSE(path.completed);
  // The share here is (1 + 0.8) / 2 = 0.9. That marks the path completed at once, while the report
  // to OnFillComplete waits until the picture is full.
  path.Fill(Vec3(0, -0.8f, 0));
  EXPECT_TRUE(path.completed);
  EXPECT_TRUE(path.IsBusy());
  stage.Step();
  path.Fill(Vec3(0, 1, 0));  // Back to the top: ignored while it fills itself.
  EXPECT_GT(Shown(), 0.9f);
  stage.WaitUntil([&] { return filled > 0; });
  EXPECT_EQ(Shown(), 1);
  // The stored amount keeps the finger's last share; only the picture has run on to 1.
  EXPECT_EQ(path.fillAmount, 0.9f);
  // The extra wait would reveal a second report for the same completion.
  stage.Wait(0.5f);
  EXPECT_EQ(filled, 1);

  // Fed again once it has completed, it shows the finger's share and completes again.
  path.Fill(Vec3(0, 0.6f, 0));
  EXPECT_NEAR(Shown(), 0.2f, 1e-4);
  // The touch lies far below the bar, so it is clamped to the end and counts as a full share.
  path.Fill(Vec3(0, -5, 0));
  stage.WaitUntil([&] { return filled == 2; });
}

TEST_F(Segment, AResetEmptiesStepByStepAndReportsEachTimeItIsAsked) {
  // Height 0.4 gives a share of 0.3, short of completion, so the reset starts from a partly filled
  // bar.
  path.Fill(Vec3(0, 0.4f, 0));
  path.Reset();
  EXPECT_FALSE(path.completed);
  path.Fill(Vec3(0, -0.5f, 0));  // Ignored while it runs back.
  stage.WaitUntil([&] { return emptied == 1; });
  EXPECT_EQ(Shown(), 0);
  EXPECT_NEAR(steps.size(), 15, 1);  // 0.3 in steps of 0.02, give or take rounding.
  EXPECT_NEAR(steps.front(), 0.28f, 1e-4);
  // The last step lands on exactly 0, although repeated subtraction of 0.02 need not do so.
  EXPECT_EQ(steps.back(), 0);

  // Already empty, it reports at once, and again for each reset.
  const size_t stepped = steps.size();
  // Two resets in a row each owe a report, taking the count from 1 to 3, but no further steps are
  // recorded because there is nothing left to empty.
  path.Reset();
  path.Reset();
  stage.Step();
  EXPECT_EQ(emptied, 3);
  EXPECT_EQ(steps.size(), stepped);
}

TEST_F(Segment, AnAmountIsShownWithinBoundsAndNeverCompletes) {
  // This overload takes a share and not a touch. Even a clamped 1 doesn't complete the path, so
  // setting the picture from code can't trigger the game's next move.
  path.Fill(1.7f);
  EXPECT_EQ(Shown(), 1);
  EXPECT_EQ(path.fillAmount, 1);
  path.Fill(-0.2f);
  EXPECT_EQ(Shown(), 0);
  stage.Wait(0.5f);
  EXPECT_FALSE(path.completed);
  EXPECT_EQ(filled, 0);

  // With filling disabled even a touch past the end changes nothing.
  path.EnableFill = false;
  path.Fill(Vec3(0, -5, 0));
  EXPECT_EQ(Shown(), 0);
  path.EnableFill = true;
  path.fillMethod = WritePath::FillMethod::Point;
  // In Point mode the position doesn't matter: a touch far off the bar still leads to completion.
  path.Fill(Vec3(40, 40, 0));
  stage.WaitUntil([&] { return filled == 1; });
}

// ---- The frame, with a game that only says what happens to it

struct ProbeGame : BaseNumManager {
  using DescribedBase = BaseNumManager;
  static void Describe(Class<ProbeGame>& c) { c.Operation("OnTweenComplete", &ProbeGame::TweenComplete); }

  void OnStart() override { BaseStart(digit); }
  void BeginPlay() override { ++begun; }
  void CompleteLevel() override {
    ++completed;
    BaseNumManager::CompleteLevel();
  }
  int digit = 3;
  int begun = 0;
  int completed = 0;
};

// Builds the strokes s0, s1 and so on as children of one figure. Doubled braces are literal JSON
// braces for the formatter, and the comma goes before each entry but the first, so no trailing
// comma spoils the JSON.
std::string Teaching(int segments) {
  std::string children;
  for (int i = 0; i < segments; ++i) {
    children += fmt::format(R"({}{{"name": "s{}", "size": [40, 200], "components": [
      {{"class": "Image", "fillMethod": "Vertical", "fillOrigin": 1, "fillAmount": 0}}, {{"class": "WritePath"}}]}})",
                            i ? "," : "", i);
  }
  return R"({"name": "canvas", "components": [{"class": "Canvas"}], "children": [
    {"name": "teaching", "size": [100, 300], "components": [{"class": "Image"}], "children": [)" +
         children + "]}]}";
}

class Frame : public PlayTest {
 protected:
  void SetUp() override {
    // Completing the level changes to this scene, so a minimal one must be available under that
    // name.
    stage.AddAsset("Scenes/Write_Loading.json", R"({"objects": [{"name": "loading"}]})");
    stage.Set(R"({"name": "num_bg", "children": [{"name": "area1", "scale": [0, 0, 1]},
        {"name": "area2", "active": false, "components": [{"class": "CardManager"}]}]},
      {"name": "number", "position": [-9, -2.33, 1],
       "components": [{"class": "Armature", "skeleton": "Animations/digits/digit_1_skeleton"}]},
      {"name": "AudioBg", "components": [{"class": "AudioSource"}]},
      {"name": "AudioEffects", "components": [{"class": "AudioSource"}]},
      {"name": "AudioDub", "components": [{"class": "AudioSource"}]},)" +
              Teaching(3) + R"(, {"name": "manager"})");
    // The game is added once the whole scene stands, so its start can find the digit, the audio
    // sources and the strokes. The step that follows lets it run.
    game = Named("manager")->Add<ProbeGame>().Get();
    stage.Step();
  }

  ProbeGame* game = nullptr;
};

TEST_F(Frame, TheDigitWalksInAndFillsItsStrokesOneAfterAnother) {
  EXPECT_TRUE(game->isTeaching);
  EXPECT_EQ(Named<Armature>("number").LastAnimationName(), "2");
  stage.WaitUntil([] { return glm::distance(Named("number")->Position(), Vec3(-3.41f, -2.33f, 1)) < 1e-3f; });
  stage.Step(2);
  EXPECT_EQ(Named<Armature>("number").LastAnimationName(), "4");

  std::vector<std::string> order;
  const auto shown = [](int i) { return Named<Image>("s" + std::to_string(i)).FillAmount(); };
  // Notes each stroke when it first shows and checks that its predecessor is already full. The
  // loop ends with the last stroke, or fails after 20 seconds so that a stalled fill can't hang
  // the run.
  for (int step = 0; shown(2) < 1; ++step) {
    ASSERT_LT(step, Time::StepsIn(20)) << "The strokes never filled";
    for (int i = 0; i < 3; ++i) {
      const std::string name = std::to_string(i);
      if (shown(i) > 0 && std::ranges::find(order, name) == order.end()) order.push_back(name);
      if (i > 0 && shown(i) > 0) EXPECT_EQ(shown(i - 1), 1) << i;
    }
    stage.Step();
  }
  EXPECT_THAT(order, ElementsAre("0", "1", "2"));

  // Then the figure fades by a tenth every tenth of a second, and goes at a fifth.
  const Image& figure = Named<Image>("teaching");
  std::vector<float> alphas;
  // The existence check precedes each read of the figure, since the reference is no longer valid
  // once the object has gone. Only changed values are kept: 1, 0.9 and so on down to 0.2 make
  // nine.
  for (int step = 0; SceneObject::Find("teaching"); ++step) {
    ASSERT_LT(step, Time::StepsIn(5)) << "The figure never went";
    if (alphas.empty() || figure.color.a != alphas.back()) alphas.push_back(figure.color.a);
    stage.Step();
  }
  ASSERT_EQ(alphas.size(), 9);
  EXPECT_NEAR(alphas.back(), 0.2f, 1e-4);
  // The figure's going doesn't itself begin play; BeginPlay comes later, and by then the first
  // area has grown from its flat scale to full size.
  EXPECT_EQ(game->begun, 0);
  stage.WaitUntil([&] { return game->begun == 1; });
  EXPECT_FALSE(game->isTeaching);
  EXPECT_EQ(Named("area1")->LocalScale(), Vec3(1));
}

TEST_F(Frame, WithTheGameDoneItScrollsToTheCardsAndAfterThemLeavesForAReward) {
  stage.WaitUntil([&] { return game->begun == 1; });
  game->Start(game->PlayNextArea());
  EXPECT_TRUE(game->playNextArea);
  // The cards must not appear straight away: they are still inactive after 0.7 seconds.
  stage.Wait(0.7f);
  EXPECT_FALSE(Named("area2")->IsActive());
  stage.WaitUntil([] { return Named("area2")->IsActive(); });
  stage.WaitUntil([] { return !SceneObject::Find("area1"); });
  EXPECT_THAT(Named("num_bg")->Position(), IsNear(Vec3(-16.64f, 0, 0)));
  CardManager& cards = Named<CardManager>("area2");
  EXPECT_EQ(cards.studyNum, 3);
  // The frame hands its own callback to the cards. An assertion guards it because the test calls
  // it next.
  ASSERT_TRUE(cards.ActionCompleteCard);

  cards.ActionCompleteCard();  // As the card game does after its last number.
  stage.WaitUntil([&] { return game->completed == 1; });
  EXPECT_GE(Named("number")->Position().x, 10);
  // The reward is drawn by chance, so either scene is right here; RewardChoice checks the rule
  // itself.
  EXPECT_TRUE(Write_Loading::curGameName == "Write_Ping" || Write_Loading::curGameName == "Write_Ping1");
  // Both reward classes receive the index counted from zero, so digit 3 becomes 2 whichever scene
  // is drawn.
  EXPECT_EQ(Write_Pin::NumIndex, 2);
  EXPECT_EQ(Write_Pin_1::NumIndex, 2);
  EXPECT_EQ(stage.log.Count("CompleteLevel"), 1);
  player.WaitForScene("Write_Loading");
}

TEST(RewardChoice, OddDrawsChooseTheBoxAndEvenOnesTheRocket) {
  int boxes = 0;
  for (int draw = 1; draw <= 99; ++draw) {
    const std::string scene = RewardSceneFor(draw);
    EXPECT_EQ(scene, draw % 2 ? "Write_Ping" : "Write_Ping1") << draw;
    boxes += scene == "Write_Ping";
  }
  // From 1 to 99 there are 50 odd draws and 49 even ones, so the box is slightly favoured.
  EXPECT_EQ(boxes, 50);
}

TEST_F(Frame, AClipWithACallbackKeepsTheLoopOfItsSourceAndCallsBackAfterOneLength) {
  const AudioSource& effects = Named<AudioSource>("AudioEffects");
  EXPECT_TRUE(effects.Loops());  // The walk.
  int called = 0;
  game->PlayAudioEffectAndCallback("common/dub_praise1", [&] { ++called; });
  const float length = Assets::Load<AudioClip>("Audios/common/dub_praise1")->Length();
  // The waits below stop 0.1 seconds before the clip's end and then 0.1 after it, which needs a
  // clip clearly longer than those margins.
  ASSERT_GT(length, 0.3f);
  EXPECT_TRUE(effects.Loops());
  stage.Wait(length - 0.1f);
  EXPECT_EQ(called, 0);
  stage.Wait(0.2f);
  EXPECT_EQ(called, 1);
  // The loop setting left by the walk stays on, so the source plays on after the callback. The
  // callback therefore follows the clip's length and not the end of playing.
  EXPECT_TRUE(effects.IsPlaying());
}

STARPATH_REGISTER(ProbeGame);

// ---- The cards

class Cards : public PlayTest {
 protected:
  // Lays out three groups at x = -1, 2 and 5. Each has an empty item and a card with a collider
  // that takes the taps.
  static CardManager& Build(Stage& on) {
    std::string groups;
    for (int i = 1; i <= 3; ++i) {
      groups += fmt::format(R"({}{{"name": "item{}", "position": [{}, -1], "children": [
        {{"name": "item"}},
        {{"name": "card", "components": [{{"class": "Armature", "skeleton": "Animations/numbers/card_skeleton"}},
                                        {{"class": "BoxCollider", "size": [2, 2.5]}}]}}]}})",
                            i > 1 ? "," : "", i, -4 + 3 * i);
    }
    on.Set(R"({"name": "AudioEffects", "components": [{"class": "AudioSource"}]},
      {"name": "AudioDub", "components": [{"class": "AudioSource"}]},
      {"name": "area2", "components": [{"class": "CardManager", "studyNum": 3}], "children": [)" +
           groups + "]}");
    return Named<CardManager>("area2");
  }

  Cards() {
    // The callback receives the inner item, which has the same name in each group, so the parent's
    // name is what tells them apart.
    cards.ActionItemComplete = [this](const ObjectRef& item) { items.push_back(item->Parent()->name); };
    cards.ActionCompleteCard = [this] { ++done; };
  }

  void TapCard(int i) { player.Tap(Camera::Main()->ToScreen(Named("item" + std::to_string(i))->Position())); }
  // Returns -1 for a number that doesn't exist, which keeps it distinct from one that has shrunk
  // to 0.
  static float NumberScale(int count) {
    const ObjectRef number = Named("area2")->Child("num" + std::to_string(count));
    return number ? number->LocalScale().x : -1;
  }

  CardManager& cards = Build(stage);
  std::vector<std::string> items;
  int done = 0;
};

TEST_F(Cards, NumbersCountTheCardsInTappingOrderAndShrinkAwayInTheSameOrder) {
  for (const int card : {2, 3, 1}) {
    TapCard(card);
    TapCard(card == 1 ? 2 : 1);  // Too soon: ignored.
    // The tap counts at once but its item is reported later, so the click count is one ahead of
    // the reports. The second tap must not raise it.
    EXPECT_EQ(cards.ClickNum(), static_cast<int>(items.size()) + 1);
    stage.WaitUntil([&] { return !cards.IsBusy(); });
  }
  EXPECT_THAT(items, ElementsAre("item2", "item3", "item1"));
  // Numbers follow the order of tapping, not the group names: num1 stands above item2, the first
  // card tapped.
  for (const auto& [count, group] : {std::pair{1, "item2"}, {2, "item3"}, {3, "item1"}}) {
    const ObjectRef number = Named("area2")->Child("num" + std::to_string(count));
    ASSERT_TRUE(number) << count;
    EXPECT_THAT(Vec2(number->LocalPosition()), IsNear(Vec2(Named(group)->LocalPosition()) + Vec2(0, 1.17f)));
  }
  std::vector<int> shrinking;
  stage.WaitUntil([&] {
    for (int count = 1; count <= 3; ++count) {
      // A number is recorded only while partly shrunk, and not twice in a row. Two that shrank
      // together for several steps would alternate in the list, such as 1, 2, 1, 2, and fail the
      // check below.
      if (NumberScale(count) < 1 && NumberScale(count) > 0 &&
          (shrinking.empty() || shrinking.back() != count)) {
        shrinking.push_back(count);
      }
    }
    return done > 0;
  });
  EXPECT_THAT(shrinking, ElementsAre(1, 2, 3));
  stage.Wait(1);
  EXPECT_EQ(done, 1);
}

TEST_F(Cards, ACardOpenedBeforeTheFrameIsReadyStillShowsItsNumber) {
  // Without a listener the card must still finish opening, show its number at full size and stop
  // being busy.
  cards.ActionItemComplete = nullptr;
  TapCard(1);
  stage.WaitUntil([&] { return !cards.IsBusy(); });
  EXPECT_EQ(NumberScale(1), 1);
  EXPECT_FALSE(SceneObject::Find("item1/card"));
}

}  // namespace
}  // namespace starpath
