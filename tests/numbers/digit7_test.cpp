#include "core/app/write_loading.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "numbers/digit7/num7_manager.h"
#include "numbers/frame/card_manager.h"
#include "numbers/rewards/reward_scene.h"
#include "support/digit_play.h"
#include "support/digit_tracer.h"
#include "support/player.h"

namespace starpath {
namespace {

constexpr int kDigit = 7;
constexpr Vec3 kHandHome{-0.91f, 1.63f, 1};
// The basket's opening, where the picked bunches land.
constexpr float kBasketLeft = 2.53f, kBasketRight = 3.94f, kBasketY = -2.74f;

class Digit7 : public ::testing::Test {
 protected:
  explicit Digit7(Vec2 screen = Stage::DefaultScreen()) : stage(screen) {
    stage.AddAsset("Scenes/Write_Loading.json", R"({"objects": [{"name": "loading"}]})");
    stage.Load("Write_7");
    stage.Step();
  }

  static Num7Manager& Game() { return Named<Num7Manager>("manager"); }

  void WaitForPlay() {
    stage.WaitUntil([] { return !Game().isTeaching; });
  }
  void Trace(float from, float to, bool lift = true) {
    digit_tracer::Follow(player, stage, kDigit,
                         {.from = from, .to = to, .seconds = 2.4f * (to - from), .lift = lift});
  }
  // Leaves grown, or bunches picked: the items of one kind that the tracing has reached.
  template <class Item>
  static int Reached() {
    int reached = 0;
    for (const ObjectRef& item : Named("area1/leafs")->Children()) {
      if (const Ref<Item> part = item->Get<Item>()) reached += part->itemStatus;
    }
    return reached;
  }
  template <class Item>
  static int Count() {
    int count = 0;
    for (const ObjectRef& item : Named("area1/leafs")->Children()) count += item->Get<Item>() != nullptr;
    return count;
  }
  static bool GrapesHangOnTheVine() {
    for (const ObjectRef& item : Named("area1/leafs")->Children()) {
      const Ref<Num7Grape> grape = item->Get<Num7Grape>();
      if (grape && (item->LocalPosition() != grape->originalPosition || item->LocalScale() != Vec3(1)))
        return false;
    }
    return true;
  }
  static Vec3 Hand() { return Named("area1/hand")->Position(); }

  void FinishLeaves() {
    Trace(0, 1);
    ASSERT_EQ(Game().stepIndex, Num7Manager::kGrapes);
    stage.Wait(1);
  }

  Stage stage;
  Player player{stage};
};

TEST_F(Digit7, TheVineShowsTheWayUntilTheChildTracesFromTheStar) {
  stage.WaitUntil([] { return Named<Image>("stroke1").FillAmount() > 0.5f; });
  stage.Shot("write7-teaching");
  player.Press(digit_tracer::ScreenAt(kDigit, 1, 0));
  EXPECT_FALSE(Game().isTouched);  // Not while the digit writes itself.
  player.Lift();
  WaitForPlay();
  EXPECT_EQ(Game().stepIndex, Num7Manager::kLeaves);
  EXPECT_EQ(Named("area1/hand")->LocalScale(), Vec3(0, 0, 1));

  // The hint grows the leaves along the vine, and takes them back.
  int most = 0;
  for (int step = 0; step < Time::StepsIn(3.5f); ++step) {
    most = std::max(most, Reached<Num7Leaf>());
    if (step == Time::StepsIn(2)) stage.Shot("write7-hint-leaves");
    stage.Step();
  }
  EXPECT_EQ(most, Count<Num7Leaf>());
  stage.WaitUntil([] { return Reached<Num7Leaf>() == 0 && !Game().reseting; }, 3);

  // Begun anywhere but at the star, a trace does nothing.
  player.Press(digit_tracer::ScreenAt(kDigit, 1, 0.5f));
  player.MoveTo(digit_tracer::ScreenAt(kDigit, 1, 0.9f), 0.6f);
  EXPECT_FALSE(Game().isTouched);
  player.Lift();
  stage.WaitUntil([] { return Reached<Num7Leaf>() == 0 && !Game().reseting; }, 3);

  // Pressed on the star in the middle of a hint, the trace takes over from it and finishes the step.
  stage.WaitUntil([] { return Reached<Num7Leaf>() >= 2; }, 5);
  Trace(0, 1);
  EXPECT_EQ(Game().stepIndex, Num7Manager::kGrapes);
  stage.Wait(1);
  EXPECT_EQ(Named("area1/hand")->LocalScale(), Vec3(1));
  EXPECT_THAT(Hand(), IsNear(kHandHome));
  EXPECT_TRUE(Game().IsGuiding());

  // In the second step the hint carries the hand along the vine and picks nothing; a press in the middle
  // of it finishes that step too.
  float lowest = Hand().y;
  for (int step = 0; step < Time::StepsIn(2.4f); ++step) {
    lowest = std::min(lowest, Hand().y);
    EXPECT_EQ(Reached<Num7Grape>(), 0);
    stage.Step();
  }
  EXPECT_LT(lowest, -1.5f);
  stage.WaitUntil([] { return Hand().y < 0; }, 4);
  stage.Shot("write7-hint-hand");
  Trace(0, 1);
  EXPECT_TRUE(Game().playNextArea);
}

// A trace given up half way, by lifting the finger or by straying off the vine.
struct Failure {
  const char* name;
  int step;
  bool stray;
};

void PrintTo(const Failure& failure, std::ostream* out) {
  *out << failure.name;
}

class Digit7Failures : public Digit7, public ::testing::WithParamInterface<Failure> {};

TEST_P(Digit7Failures, UndoWhatTheTraceDidAndTheStepCanStillBeFinished) {
  const Failure failure = GetParam();
  const bool grapes = failure.step == Num7Manager::kGrapes;
  const auto reached = [grapes] { return grapes ? Reached<Num7Grape>() : Reached<Num7Leaf>(); };
  WaitForPlay();
  if (grapes) FinishLeaves();
  const int leaves = Reached<Num7Leaf>();

  Trace(0, 0.6f, false);  // Past the corner, on the way down.
  EXPECT_EQ(Game().movePathIndex, 1);
  EXPECT_GE(reached(), 3);
  EXPECT_FALSE(Game().IsGuiding());
  if (grapes) EXPECT_LT(Hand().y, 1);  // The hand follows the finger.
  stage.Shot(fmt::format("write7-step{}-tracing", failure.step));

  if (failure.stray) {
    player.MoveTo(Camera::Main()->ToScreen({-2.6f, 0.2f, 0}), 0.3f);
    EXPECT_TRUE(Game().isTouched);
  } else {
    player.Lift();
    if (Game().reseting) {  // No new trace while the last one is being undone.
      player.Press(digit_tracer::ScreenAt(kDigit, 1, 0));
      EXPECT_FALSE(Game().isTouched);
      player.Lift();
    }
  }
  stage.WaitUntil([&] { return reached() == 0 && !Game().reseting; }, 3);
  EXPECT_EQ(Game().TriggerIndex(), -1);
  EXPECT_EQ(Game().movePathIndex, 0);  // Back to the bar.
  EXPECT_EQ(Reached<Num7Leaf>(), grapes ? leaves : 0);
  stage.Wait(1.2f);
  if (grapes) {
    EXPECT_TRUE(GrapesHangOnTheVine());
    // Sent home again in every frame that the finger is off the vine, it comes ever closer.
    EXPECT_THAT(Hand(), IsNear(kHandHome, 0.05f));
  } else {
    for (const ObjectRef& item : Named("area1/leafs")->Children()) {
      if (item->Get<Num7Leaf>()) EXPECT_EQ(item->LocalScale().x, 0);
    }
  }

  if (failure.stray) {  // Back on the vine, the finger carries on from there.
    player.MoveTo(digit_tracer::ScreenAt(kDigit, 1, 0.05f), 0.3f);
    digit_tracer::Follow(player, stage, kDigit, {.from = 0.05f, .seconds = 2.2f, .press = false});
  } else {
    Trace(0, 1);
  }
  EXPECT_EQ(Game().stepIndex, failure.step + 1);
  EXPECT_EQ(reached(), grapes ? Count<Num7Grape>() : Count<Num7Leaf>());
  stage.Wait(1.5f);  // Lifted after the end, nothing is undone.
  EXPECT_EQ(reached(), grapes ? Count<Num7Grape>() : Count<Num7Leaf>());
}

INSTANTIATE_TEST_SUITE_P(Ways, Digit7Failures,
                         ::testing::Values(Failure{"LeavesLifted", Num7Manager::kLeaves, false},
                                           Failure{"LeavesStrayed", Num7Manager::kLeaves, true},
                                           Failure{"GrapesLifted", Num7Manager::kGrapes, false},
                                           Failure{"GrapesStrayed", Num7Manager::kGrapes, true}),
                         [](const auto& info) { return std::string(info.param.name); });

class Digit7Screens : public Digit7, public ::testing::WithParamInterface<Vec2> {
 protected:
  Digit7Screens() : Digit7(GetParam()) {}
  void Shot(const std::string& name) {
    stage.Shot(fmt::format("{}-{}", name, static_cast<int>(GetParam().x)));
  }
};

TEST_P(Digit7Screens, TheGrapesGoIntoTheBasketAndTheSevenCardsLeadToAReward) {
  WaitForPlay();
  PlayDigit7(player, stage);
  EXPECT_EQ(Game().stepIndex, 3);
  for (const ObjectRef& item : Named("area1/leafs")->Children()) {
    if (!item->Get<Num7Grape>()) continue;
    stage.WaitUntil([&] { return std::abs(item->Position().y - kBasketY) < 1e-3f; }, 2);
    EXPECT_GE(item->Position().x, kBasketLeft);
    EXPECT_LE(item->Position().x, kBasketRight);
  }
  Shot("write7-basket");
  EXPECT_EQ(Reached<Num7Leaf>(), Count<Num7Leaf>());

  // Touches are refused from now on.
  player.Press(digit_tracer::ScreenAt(kDigit, 1, 0));
  EXPECT_FALSE(Game().isTouched);
  player.Lift();

  stage.WaitUntil([] { return Named("area2")->IsActive(); }, 10);
  stage.Step();
  EXPECT_EQ(Named("area1/leafs")->ChildCount(), 0);
  EXPECT_FALSE(SceneObject::Find("area1/frame"));
  EXPECT_FALSE(Named("area1/hand")->IsActive());

  stage.WaitUntil([] { return !SceneObject::Find("area1"); }, 10);
  EXPECT_EQ(Named("area2")->ChildCount(), kDigit);
  Shot("write7-cards");
  CountTheCards(player, stage);
  Shot("write7-counted");
  player.WaitForScene("Write_Loading");
  EXPECT_EQ(Write_Pin::NumIndex, kDigit - 1);
  EXPECT_EQ(Write_Pin_1::NumIndex, kDigit - 1);
}

INSTANTIATE_TEST_SUITE_P(Sizes, Digit7Screens, ::testing::Values(Vec2(1664, 768), Vec2(1024, 768)),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

}  // namespace
}  // namespace starpath
