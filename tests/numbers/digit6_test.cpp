#include "core/app/write_loading.h"
#include "core/events/messenger.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "numbers/digit6/num6_manager.h"
#include "numbers/frame/card_manager.h"
#include "numbers/rewards/reward_scene.h"
#include "support/digit_play.h"
#include "support/digit_tracer.h"
#include "support/player.h"

namespace starpath {
namespace {

using ::testing::HasSubstr;

constexpr int kDigit = 6;
constexpr int kLamps = 26;
constexpr float kSeconds = 3.5f;
constexpr float kJunction = 0.34f;  // Of the stroke: the foot of the long curve, where the loop begins.
constexpr Vec3 kHome{1.231f, 1.364f, 1};

class Digit6 : public ::testing::Test {
 protected:
  explicit Digit6(Vec2 screen = Stage::DefaultScreen()) : stage(screen) {
    stage.AddAsset("Scenes/Write_Loading.json", R"({"objects": [{"name": "loading"}]})");
    stage.Load("Write_6");
    stage.Step();
  }

  static Num6Manager& Game() { return Named<Num6Manager>("manager"); }
  static Num6Light& Lamp(int n) { return Named<Num6Light>("light" + std::to_string(n)); }
  // Up in the first pass, alight in the second.
  static bool IsOn(int n, int pass) {
    Num6Light& lamp = Lamp(n);
    if (pass == 0) return lamp.Body()->LocalScale().x > 0;
    const std::string& shown = lamp.armatureLight->LastAnimationName();
    return shown == "2" || shown == "3" || shown == "4";
  }
  static int LampsOn(int pass) {
    int on = 0;
    for (int n = 1; n <= kLamps; ++n) on += IsOn(n, pass);
    return on;
  }
  static ObjectRef Item() { return Named("area1/moveItem"); }
  static bool On(std::string_view collider) { return Named(collider)->Get<Collider>()->IsEnabled(); }
  static Vec2 EndSize() { return Named<BoxCollider>("area1/end").Size(); }
  static std::string Spoken() { return Named<AudioSource>("AudioDub").Clip()->Path(); }

  void WaitForPlay() {
    stage.WaitUntil([] { return !Game().isTeaching; });
  }
  // Waits until the pass is in hand and ready for a press.
  void WaitFor(int pass) {
    stage.WaitUntil([pass] { return Game().writeIndex == pass && !Game().reseting; }, 10);
  }
  void Trace(float to, bool lift = true) {
    digit_tracer::Follow(player, stage, kDigit, {.to = to, .seconds = kSeconds * to, .lift = lift});
  }
  void Finish(int pass) {
    Trace(1);
    stage.WaitUntil([pass] { return Game().writeIndex > pass || Game().playNextArea; }, 5);
  }

  Stage stage;
  Player player{stage};
};

TEST_F(Digit6, TheDigitWritesItselfThenTheFireflyWaitsAtTheStar) {
  stage.WaitUntil([] { return Named<Image>("stroke1").FillAmount() > 0.5f; });
  stage.Shot("write6-teaching");
  Messenger<>::Broadcast("EndTrigger");  // The end is not counted while the digit writes itself.
  EXPECT_FALSE(Game().isEnd);
  player.Press(digit_tracer::ScreenAt(kDigit, 1, 0));
  EXPECT_FALSE(Game().isTouched);
  player.Lift();
  WaitForPlay();
  WaitFor(0);
  EXPECT_THAT(Item()->LocalScale(), IsNear(Vec3(1)));
  EXPECT_THAT(Item()->Position(), IsNear(kHome));
  EXPECT_THAT(Spoken(), HasSubstr("num6/num6_dub1"));
  EXPECT_TRUE(On("strokes1") && On("strokes2"));
  EXPECT_FALSE(On("strokes3"));
  for (int n = 22; n <= kLamps; ++n) EXPECT_FALSE(On("light" + std::to_string(n))) << n;
  EXPECT_EQ(EndSize(), Vec2(0));
  stage.Shot("write6-garden");
}

TEST_F(Digit6, TheLampsOnTheLoopsCloseAndTheEndWaitForTheFingerToComeRound) {
  WaitForPlay();
  WaitFor(0);
  // Down the long curve, which passes right by the loop's closing part.
  Trace(kJunction, false);
  EXPECT_GE(Game().TriggerIndex(), 7);
  for (int n = 22; n <= kLamps; ++n) EXPECT_FALSE(IsOn(n, 0)) << n;
  EXPECT_FALSE(Game().isEnd);
  EXPECT_FALSE(Game().strokes3Enable);
  // Round the bottom of the loop: now they count, and the way down no longer does.
  digit_tracer::Follow(player, stage, kDigit,
                       {.from = kJunction, .to = 0.55f, .seconds = 1, .press = false, .lift = false});
  EXPECT_TRUE(Game().strokes3Enable);
  EXPECT_TRUE(On("strokes3"));
  EXPECT_FALSE(On("strokes1"));
  EXPECT_GT(EndSize().x, 0);
  EXPECT_FALSE(Game().isEnd);
  digit_tracer::Follow(player, stage, kDigit, {.from = 0.55f, .seconds = 1.5f, .press = false});
  EXPECT_TRUE(Game().isEnd);
  stage.Wait(0.4f);
  EXPECT_EQ(LampsOn(0), kLamps);  // Lifting at the end puts nothing back.
  WaitFor(1);
}

// In both passes a lift half way, or a finger that strays from the stroke, sends the firefly home and
// takes back the lamps of the attempt; the pass can then be finished, with every lamp on.
struct Undo {
  int pass;
  bool stray;
};

class Digit6Undo : public Digit6, public ::testing::WithParamInterface<Undo> {};

TEST_P(Digit6Undo, AnUnfinishedAttemptTakesItsLampsBackAndThePassCanStillBeDone) {
  const auto [pass, stray] = GetParam();
  WaitForPlay();
  if (pass == 1) {
    WaitFor(0);
    Finish(0);
  }
  WaitFor(pass);
  EXPECT_EQ(LampsOn(pass), pass == 0 ? 0 : 1);  // The second pass begins with the first lamp lit.

  Trace(0.5f, false);
  stage.Wait(0.1f);  // The last lamp reached has begun to show.
  const int reached = Game().TriggerIndex() + 1;
  EXPECT_GT(reached, 10);
  EXPECT_EQ(LampsOn(pass), reached);
  EXPECT_GT(glm::distance(Item()->Position(), kHome), 1);
  EXPECT_FALSE(Game().IsGuiding());
  stage.Shot(fmt::format("write6-pass{}", pass + 1));
  if (stray) {
    player.MoveTo(Camera::Main()->ToScreen({4.5f, -3.2f, 0}), 0.2f);
    EXPECT_FALSE(Game().isTouched);  // Undone with the finger still down.
  }
  player.Lift();
  stage.Wait(0.5f);
  WaitFor(pass);
  EXPECT_THAT(Item()->Position(), IsNear(kHome, 0.01f));
  EXPECT_EQ(Game().TriggerIndex(), 0);  // Home again, the firefly is at the first lamp...
  EXPECT_EQ(LampsOn(pass), 1);          // ...which is the only one on.
  EXPECT_TRUE(IsOn(1, pass));
  EXPECT_EQ(EndSize(), Vec2(0));
  EXPECT_FALSE(Game().strokes3Enable);

  Finish(pass);
  EXPECT_EQ(LampsOn(pass), kLamps);
}

INSTANTIATE_TEST_SUITE_P(All, Digit6Undo,
                         ::testing::Values(Undo{0, false}, Undo{0, true}, Undo{1, false}, Undo{1, true}),
                         [](const auto& info) {
                           return fmt::format("Pass{}{}", info.param.pass + 1,
                                              info.param.stray ? "Strayed" : "Lifted");
                         });

TEST_F(Digit6, LeftAloneTheFireflyShowsTheWayButOnlyInTheFirstPass) {
  WaitForPlay();
  WaitFor(0);
  // It flies half the stroke and back, with the first lamp taken down, and puts up no lamp on the way.
  stage.WaitUntil([] { return glm::distance(Item()->Position(), kHome) > 2; }, 3);
  EXPECT_TRUE(Game().IsGuiding());
  EXPECT_FALSE(IsOn(1, 0));
  EXPECT_EQ(LampsOn(0), 0);
  stage.WaitUntil([] { return glm::distance(Item()->Position(), kHome) < 0.3f; }, 2);
  stage.WaitUntil([] { return IsOn(1, 0); }, 1);  // Back at the star, the first lamp is up again.
  stage.WaitUntil([] { return glm::distance(Item()->Position(), kHome) > 1; }, 4);

  // Pressed in the middle of the showing, the child takes over.
  Trace(1);
  EXPECT_FALSE(Game().IsGuiding());
  WaitFor(1);
  EXPECT_EQ(LampsOn(0), kLamps);
  EXPECT_THAT(Spoken(), HasSubstr("num6/num6_dub2"));
  EXPECT_FALSE(Named("area1/line")->IsActive());
  stage.Wait(3);
  EXPECT_FALSE(Game().IsGuiding());
  EXPECT_THAT(Item()->Position(), IsNear(kHome, 0.01f));
  EXPECT_FLOAT_EQ(Named<SpriteRenderer>("area1/line2").color.a, 1);
}

class Digit6Screens : public Digit6, public ::testing::WithParamInterface<Vec2> {
 protected:
  Digit6Screens() : Digit6(GetParam()) {}
  void Shot(const std::string& name) {
    stage.Shot(fmt::format("{}-{}x{}", name, GetParam().x, GetParam().y));
  }
};

TEST_P(Digit6Screens, TheWholeGameThenSixCardsThatEachShineTheirOwnWay) {
  WaitForPlay();
  Shot("write6-start");
  PlayDigit6(player, stage);
  ASSERT_TRUE(Game().playNextArea);
  EXPECT_EQ(LampsOn(1), kLamps);
  player.Press(digit_tracer::ScreenAt(kDigit, 1, 0));  // Refused from now on.
  EXPECT_FALSE(Game().isTouched);
  player.Lift();
  EXPECT_THAT(Spoken(), HasSubstr("num6/num6_dub3"));
  Shot("write6-lit");
  stage.WaitUntil([] { return !SceneObject::Find("area1"); }, 10);
  EXPECT_EQ(Named("area2")->ChildCount(), kDigit);
  Shot("write6-cards");

  // Revealed in the order 4, 3, 1, 2, 6, 5, they dance "2", "3", "4", "5", then "2" and "3" again.
  const CardManager& cards = Named<CardManager>("area2");
  const std::vector<int> order = {4, 3, 1, 2, 6, 5};
  for (size_t k = 0; k < order.size(); ++k) {
    stage.WaitUntil([&] { return !cards.IsBusy(); }, 10);
    player.Tap(Camera::Main()->ToScreen(Named(fmt::format("area2/item{}/card", order[k]))->Position()));
    if (k + 1 < order.size()) {
      stage.WaitUntil([&] { return cards.ClickNum() == static_cast<int>(k + 1) && !cards.IsBusy(); }, 10);
    }
    if (k == 3) Shot("write6-cards-open");
  }
  const std::vector<std::string> dances = {"4", "5", "3", "2", "3", "2"};  // By card, 1 to 6.
  stage.Wait(2);
  for (int card = 1; card <= kDigit; ++card) {
    EXPECT_EQ(Named<Armature>(fmt::format("area2/item{}/item", card)).LastAnimationName(),
              dances[static_cast<size_t>(card - 1)])
        << card;
  }
  player.WaitForScene("Write_Loading");
  EXPECT_EQ(Write_Pin::NumIndex, kDigit - 1);
  EXPECT_EQ(Write_Pin_1::NumIndex, kDigit - 1);
}

INSTANTIATE_TEST_SUITE_P(Sizes, Digit6Screens, ::testing::Values(Vec2(1664, 768), Vec2(1024, 768)),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

}  // namespace
}  // namespace starpath
