/*
 * Checks tweens in simulated time: a test starts one on an object, lets the stage run for some
 * seconds, then compares the position and the number of completions. The first three tests need no
 * stage and compare the easing and curve functions with computed values. The others share a
 * fixture with one stage, one ball and one counter, so the steps within a test build on each other
 * and depend on their order.
 */
#include "engine/tween/tween.h"

#include "engine/render/drawable.h"
#include "engine/scene/template.h"
#include "engine/tween/path.h"
#include "support/stage.h"

namespace starpath {
namespace {

using enum EaseType;

TEST(EasingTest, CurvesRunWithoutJumpsBetweenTheirEnds) {
  constexpr int kSamples = 2000;
  for (const std::string_view name : NamesOf(EaseType{})) {
    const auto type = FromValue<EaseType>(std::string(name));
    EXPECT_EQ(Ease(type, -1), 0) << name;
    // Fractions below 0 are clamped, and punch is the one curve that ends where it began.
    EXPECT_EQ(Ease(type, 1), type == punch ? 0 : 1) << name;
    // The counter is a float so that the division keeps its fraction.
    for (float i = 0; i < kSamples; ++i) {
      ASSERT_NEAR(Ease(type, i / kSamples), Ease(type, (i + 1) / kSamples), 0.04f) << name << " at " << i;
    }
  }
}

TEST(EasingTest, CodesNameTheStandardCurves) {
  const std::tuple<int, const char*, float> atAQuarter[] = {
      {0, "easeInQuad", 0.0625f},     {4, "easeOutCubic", 0.5781f}, {8, "easeInOutQuart", 0.0313f},
      {10, "easeOutQuint", 0.7627f},  {13, "easeOutSine", 0.3827f}, {16, "easeOutExpo", 0.8232f},
      {18, "easeInCirc", 0.0318f},    {21, "linear", 0.25f},        {23, "easeInBounce", 0.0273f},
      {24, "easeOutBounce", 0.4727f}, {26, "easeInBack", -0.0641f}, {30, "easeOutElastic", 0.9116f},
  };
  // The value at a quarter tells the curves apart: easeInQuad gives 0.25 * 0.25 = 0.0625,
  // easeOutCubic 1 - 0.75^3 = 0.5781.
  for (const auto& [code, name, value] : atAQuarter) {
    EXPECT_EQ(FromValue<EaseType>(name), FromValue<EaseType>(code)) << name;
    EXPECT_NEAR(Ease(FromValue<EaseType>(code), 0.25f), value, 1e-3f) << name;
  }
}

// The expected points are those of a Catmull-Rom curve whose missing outer neighbours are mirrored
// nodes. At 0.25, halfway through the first stretch, that neighbour is (-8, 0, 0), so x = (8 + 0 +
// 72 - 8) / 16 = 4.5 and y = -16 / 16 = -1.
TEST(CurveTest, GivesEachStretchAnEqualShareAndMirrorsTheEnds) {
  const std::vector<Vec3> nodes{{0, 0, 0}, {8, 0, 0}, {8, 16, 0}};
  const std::pair<float, Vec3> points[] = {{-1, nodes[0]},        {0.25f, {4.5f, -1, 0}}, {0.5f, nodes[1]},
                                           {0.75f, {8.5f, 7, 0}}, {1, nodes[2]},          {2, nodes[2]}};
  for (const auto& [fraction, point] : points) EXPECT_THAT(PointOnCurve(nodes, fraction), IsNear(point));
  EXPECT_THROW(PointOnCurve({}, 0), std::invalid_argument);
}

class TweenTest : public ::testing::Test {
 protected:
  // Linear easing makes the expected positions plain proportions. An ease or onComplete already in
  // the options is overwritten.
  TweenOptions Counted(TweenOptions options) {
    options.ease = linear;
    options.onComplete = [this] { ++completions; };
    return options;
  }

  // The completions are the total since the test began, not since the last call.
  void ExpectAfter(float seconds, float x, int completed) {
    SCOPED_TRACE(fmt::format("in frame {}", Time::Frame()));
    stage.Wait(seconds);
    EXPECT_NEAR(ball->Position().x, x, 1e-3f);
    EXPECT_EQ(completions, completed);
  }

  Stage stage;
  ObjectRef ball = SceneObject::Create("ball");
  int completions = 0;
};

TEST_F(TweenTest, ADelayedTweenStartsFromWhereTheObjectIsByThen) {
  ball->SetPosition({100, 0, 0});
  Tween::MoveTo(ball, {110, 0, 0}, Counted({.time = 1, .delay = 1}));
  ExpectAfter(0.5f, 100, 0);
  // Moved during the delay: 1.5 s in, the ball is halfway from 102 to 110, at 106.
  ball->SetPosition({102, 0, 0});
  ExpectAfter(1, 106, 0);
  ExpectAfter(0.5f, 110, 1);
  EXPECT_THAT(ball->OwnedComponents(), ::testing::IsEmpty());
}

TEST_F(TweenTest, NoTimeShowsTheEndAtOnceAndCompletesWithTheFrame) {
  Tween::MoveTo(ball, {3, 0, 0}, Counted({.time = 0}));
  ExpectAfter(0, 3, 0);
  // The ball has to stay at 5, so the completing step must not write the end position again.
  ball->SetPosition({5, 0, 0});
  ExpectAfter(Time::kStep, 5, 1);
}

TEST_F(TweenTest, LoopsNeverComplete) {
  Tween::MoveTo(ball, {4, 0, 0}, Counted({.loop = LoopType::loop}));
  ExpectAfter(2.25f, 1, 0);
  // This one takes over at x = 1. After 1.25 s it is a quarter of the way back from 5, at 4; a
  // second later it is a quarter of the way out again, at 2.
  Tween::MoveTo(ball, {5, 0, 0}, Counted({.loop = LoopType::pingPong}));
  ExpectAfter(1.25f, 4, 0);
  ExpectAfter(1, 2, 0);
  EXPECT_EQ(ball->OwnedComponents().size(), 1u);
}

TEST_F(TweenTest, BelongsToItsObject) {
  Tween::MoveTo(ball, {4, 0, 0}, Counted({.time = 4}));
  ExpectAfter(1, 1, 0);
  const ObjectRef copy = Duplicate(ball);
  // Inactive time does not count: the tween goes on from 1 once the ball is active again.
  ball->SetActive(false);
  ExpectAfter(5, 1, 0);
  ball->SetActive(true);
  ExpectAfter(1, 2, 0);
  Tween::Stop(ball);
  ExpectAfter(5, 2, 0);
  EXPECT_EQ(copy->Position().x, 1);

  Tween::MoveTo(copy, {}, Counted({}));
  copy->Destroy();
  ExpectAfter(2, 2, 0);
}

TEST_F(TweenTest, TheLaterOfAKindTakesOverAndTheEarlierStillCompletes) {
  Tween::MoveTo(ball, {30, 0, 0}, Counted({.time = 3}));
  Tween::ScaleTo(ball, Vec3(2), {.time = 3});
  ExpectAfter(1, 10, 0);
  // Starts from 10 and completes after 1 s. The earlier move no longer shows, yet it still counts
  // as complete at its own 3 s, while the scaling, being of another kind, runs on undisturbed.
  Tween::MoveTo(ball, {}, Counted({}));
  ExpectAfter(0.5f, 5, 0);
  ExpectAfter(1, 0, 1);
  ExpectAfter(0.5f, 0, 2);
  EXPECT_EQ(ball->LocalScale(), Vec3(2));
}

TEST_F(TweenTest, CallbacksMayStopAndStartTweens) {
  const auto stopAtTheEnd = [&](float value) {
    if (value < 1) return;
    // Stops the very tween that is calling, so its counted completion is dropped and only the last
    // move adds to the count.
    Tween::Stop(ball);
    Tween::MoveTo(ball, {2, 0, 0}, {.onComplete = [&] { Tween::MoveTo(ball, {6, 0, 0}, Counted({})); }});
  };
  Tween::ValueTo(ball, 0, 1, stopAtTheEnd, Counted({}));
  ExpectAfter(2.5f, 4, 0);
  ExpectAfter(0.5f, 6, 1);
}

TEST_F(TweenTest, APathIsTravelledByStretchesInATimeAndEvenlyAtASpeed) {
  const std::vector<Vec3> nodes{{1, 0, 0}, {3, 0, 0}, {9, 0, 0}};
  Tween::MoveAlong(ball, nodes, Counted({.time = 2}));
  ExpectAfter(1, 3, 0);
  ExpectAfter(1, 9, 1);
  // The path is 8 long, so a speed of 4 takes 2 s and reaches 1 + 4 = 5 after one; the timed run
  // was at the middle node by half its time.
  Tween::MoveAlong(ball, nodes, Counted({.speed = 4}));
  ExpectAfter(1, 5, 1);
  ExpectAfter(1, 9, 2);
  Tween::MoveAlong(ball, {}, Counted({}));
  ExpectAfter(1, 9, 3);
}

TEST_F(TweenTest, AFadeKeepsATintAndOutlivesAChild) {
  const auto own = ball->Add<SpriteRenderer>();
  const ObjectRef child = SceneObject::Create("child", ball);
  child->Add<SpriteRenderer>();
  Tween::FadeAllTo(ball, 0, Counted({}));
  // Changed while the fade runs: it may write only the alpha, so this zero must survive.
  own->color.g = 0;
  child->Destroy();
  stage.Wait(0.5f);
  EXPECT_EQ(own->color, (Color{1, 0, 1, 0.5f}));
  Tween::ColorTo(ball, {0, 1, 1, 1}, Counted({}));
  stage.Wait(0.5f);
  EXPECT_EQ(own->color, (Color{0.5f, 0.5f, 1, 0.75f}));
}

TEST_F(TweenTest, AShakeStaysWithinReachAndLeavesNoTrace) {
  ball->SetLocalAngles({0, 0, 30});
  Tween::ShakeAngles(ball, {0, 0, 2}, 1);
  float farthest = 0;
  for (int i = 0; i < Time::kStepsPerSecond; ++i) {
    stage.Step();
    farthest = std::max(farthest, std::abs(ball->LocalAngles().z - 30));
  }
  // The swing must come near its reach of 2 without passing it: between 1.5 and 2.
  EXPECT_NEAR(farthest, 1.75f, 0.25f);
  EXPECT_THAT(ball->LocalAngles(), IsNear(Vec3(0, 0, 30)));
}

}  // namespace
}  // namespace starpath
