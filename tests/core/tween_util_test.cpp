/*
 * Checks the tween starters and the awaitable waits built on them by stepping stage time and
 * reading the object as it moves, turns, scales or fades. Completion and update messages arrive at
 * a listener component on a separate target object, which stores them in order. Starters are
 * reached both directly and by name through the registry, so their default arguments are covered
 * too.
 */
#include "core/tween/tween_waits.h"
#include "engine/render/drawable.h"
#include "support/stage.h"

namespace starpath {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct TweenListener : Component {
  // The tweens reach the listener through these names, so they must match the messages that are
  // sent.
  static void Describe(Class<TweenListener>& c) {
    c.Operation(
        "OnTweenComplete", +[](TweenListener& self, std::string text) { self.texts.push_back(text); });
    c.Operation(
        "OnTweenUpdate", +[](TweenListener& self, float value) { self.values.push_back(value); });
  }

  std::vector<std::string> texts;
  std::vector<float> values;
};
STARPATH_REGISTER(TweenListener);

class TweenUtilTest : public ::testing::Test {
 protected:
  // Runs two waits in a row: the scaling starts once the move has ended. With a looping scale the
  // second wait does not end, and neither does the routine.
  Routine Grow(LoopType loop = LoopType::none) {
    co_await WaitForMoveTo(ball, target, Vec3(1), 0.5f);
    co_await WaitForScaleTo(ball, target, Vec3(2), 0.5f, 0, "grown", EaseType::linear, loop);
  }

  // The stage has to come first, as the objects below are created in it.
  Stage stage;
  ObjectRef ball = SceneObject::Create("ball");
  ObjectRef target = SceneObject::Create("target");
  Ref<TweenListener> listener = target->Add<TweenListener>();
};

TEST_F(TweenUtilTest, EachStarterIsOpenToCallsByNameAndTakesOneLinearSecond) {
  using Reading = float (*)(const SceneObject&);
  const Reading place = [](const SceneObject& o) { return o.Position().z; };
  const Reading scale = [](const SceneObject& o) { return o.LocalScale().z; };
  const Reading angle = [](const SceneObject& o) { return o.Angles().z; };
  const Reading alpha = [](const SceneObject& o) { return o.Get<Drawable>()->color.a; };
  const Reading childAlpha = [](const SceneObject& o) { return o.ChildAt(0)->Get<Drawable>()->color.a; };
  // Each object starts at 2 on all axes with full alpha. MoveTo 6 is therefore at 2 + 4 / 4 = 3
  // after a quarter and ScaleBy 6 at 2 + 10 / 4 = 4.5. RotateBy counts whole turns: 1 ends at 2 +
  // 360 = 362. MoveToPath starts from its first point, 4, and not from the object, hence 5 on the
  // way to 8.
  const struct {
    const char* starter;
    Value goal;
    Reading read;
    float atAQuarter, atTheEnd;
  } cases[] = {
      {"MoveTo", 6, place, 3, 6},
      {"MoveFrom", 6, place, 5, 2},
      {"MoveToPath", Value::List{4, 8}, place, 5, 8},
      {"ScaleTo", 6, scale, 3, 6},
      {"ScaleFrom", 6, scale, 5, 2},
      {"ScaleAdd", 6, scale, 3.5f, 8},
      {"ScaleBy", 6, scale, 4.5f, 12},
      {"RotateTo", 722, angle, 182, 722},
      {"RotateFrom", 6, angle, 5, 2},
      {"RotateAdd", 1, angle, 2.25f, 3},
      {"RotateBy", 1, angle, 92, 362},
      {"FadeTo", 0, alpha, 0.75f, 0},
      {"FadeTo", 0, childAlpha, 1, 1},
      {"FadeFrom", 0, alpha, 0.25f, 1},
      {"FadeToCludechildre", 0, childAlpha, 0.75f, 0},
      {"FadeFromCludechildre", 0, childAlpha, 0.25f, 1},
  };
  for (const auto& [starter, goal, read, atAQuarter, atTheEnd] : cases) {
    SCOPED_TRACE(starter);
    const ObjectRef go = SceneObject::Create(starter);
    for (const auto set : {&SceneObject::SetPosition, &SceneObject::SetLocalScale, &SceneObject::SetAngles}) {
      std::invoke(set, *go, Vec3(2));
    }
    go->Add<SpriteRenderer>();
    SceneObject::Create("child", go)->Add<SpriteRenderer>();

    const Value::List arguments{ToValue(go), ToValue(target), goal};
    // The operation is looked up by name and number of arguments. Time, delay and the rest are
    // left to their defaults, which the readings show to be one second and linear.
    Registry::Find("TweenUtil")->FindOperation(starter, arguments.size())->Call(nullptr, arguments);
    stage.Wait(0.25f);
    EXPECT_FLOAT_EQ(read(*go), atAQuarter);
    stage.Wait(0.75f);
    EXPECT_FLOAT_EQ(read(*go), atTheEnd);
    // Emptying the list here lets the next starter be checked for exactly one message of its own.
    EXPECT_THAT(std::exchange(listener->texts, {}), ElementsAre(""));
  }
}

TEST_F(TweenUtilTest, ASpeedReplacesTheTimeAndEachTweenReportsItsOwnText) {
  // The distance is 10, so a speed of 5 takes 2 seconds and the time of 9 is ignored. The five
  // turns below are 1800 degrees, 3 seconds at 600. With the scaling at 0.5, the gaps between
  // messages are 0.5, 1.5 and 1.
  TweenUtil::MoveTo(ball, target, {6, 8, 0}, 9, 5, "moved");
  TweenUtil::RotateBy(ball, target, {0, 0, 5}, 0, 600, "turned");
  TweenUtil::ScaleTo(ball, target, Vec3(2), 0.5f, 0, "scaled");
  for (const float gap : {0.5f, 1.5f, 1.0f}) {
    const size_t before = listener->texts.size();
    EXPECT_NEAR(stage.WaitUntil([&] { return listener->texts.size() > before; }), gap, Time::kStep / 2);
  }
  EXPECT_THAT(listener->texts, ElementsAre("scaled", "moved", "turned"));
}

TEST_F(TweenUtilTest, ValueToTellsEachValueAndThenCompletesOnce) {
  // Four steps from 2 to 6 give five updates, as the starting value is told too. The rest of the
  // second shows that nothing follows the completion.
  TweenUtil::ValueTo(ball, target, 2, 6, 4 * Time::kStep, "counted");
  stage.Wait(1);
  EXPECT_THAT(listener->values, ElementsAre(2, 3, 4, 5, 6));
  EXPECT_THAT(listener->texts, ElementsAre("counted"));
}

TEST_F(TweenUtilTest, AWaitEndsInTheFrameAfterItsTweenAndTellsNoTarget) {
  const RoutineHandle routine = listener->Start(Grow());
  stage.WaitUntil([&] { return ball->LocalScale() == Vec3(2); });
  // The scale has reached its goal in this frame, but the routine resumes in the next one.
  EXPECT_TRUE(routine.IsRunning());
  stage.Step();
  EXPECT_FALSE(routine.IsRunning());
  EXPECT_THAT(listener->texts, IsEmpty());

  const RoutineHandle endless = listener->Start(Grow(LoopType::loop));
  stage.Wait(5);
  EXPECT_TRUE(endless.IsRunning());
}

TEST_F(TweenUtilTest, TweensOutliveTheirWaitsAndTargets) {
  listener->Start(Grow());
  TweenUtil::RotateTo(ball, target, Vec3(3));
  TweenUtil::ValueTo(ball, {}, 0, 1);
  // The listener sits on the target and goes with it. The move, the turn and the count are already
  // under way and must run to their end with nobody to tell, and without a logged error.
  target->Destroy();
  stage.Wait(2);
  EXPECT_EQ(ball->Position(), Vec3(1));
  EXPECT_EQ(ball->Angles(), Vec3(3));
  EXPECT_EQ(stage.log.Count("CompleteAction"), 0);
}

}  // namespace
}  // namespace starpath
