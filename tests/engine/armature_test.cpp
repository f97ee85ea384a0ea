/*
 * Poses a puppet of two bones and checks what is drawn, where its follower object goes and which
 * events it raises. The fixture stores the skeleton as an asset, builds one object with an
 * armature and a child that follows the hand bone, and notes completion events as text. Tests
 * start animations, let the stage step, then sample the screen in pixels or the follower in world
 * units, where 100 pixels make one unit.
 */
#include "engine/skeleton/armature.h"

#include "engine/render/screen.h"
#include "engine/scene/template.h"
#include "support/player.h"

namespace starpath {
namespace {

using ::testing::ElementsAre;

constexpr Texel kRed{255, 0, 0, 255};
constexpr Texel kGreen{0, 255, 0, 255};
constexpr Texel kBlack{0, 0, 0, 255};

// The hand is 100 pixels out on the arm, and drawn behind it.
constexpr const char* kPuppet = R"({
  "bones": [{"name": "arm"}, {"name": "hand", "parent": "arm", "position": [100, 0]}],
  "slots": [
    {"name": "hand", "bone": "hand", "displays": [{"name": "shut", "picture": "red"}, {"name": "open", "picture": "green"}]},
    {"name": "arm", "bone": "arm", "displays": [{"name": "arm", "picture": "green"}]}],
  "animations": {
    "raise": {"length": 1, "tracks": [
      {"target": "arm", "property": "angle", "keys": [{"value": 0}, {"time": 1, "value": 90}]},
      {"target": "hand", "property": "picture", "keys": [{"time": 1, "value": "open"}]}]},
    "reach": {"length": 0.5, "times": 2, "tracks": [
      {"target": "hand", "property": "position", "keys": [{"value": [0, 0]}, {"time": 0.5, "value": [100, 0], "ease": "easeInQuad"}]},
      {"target": "hand", "property": "position", "keys": [{"value": [0, 50]}]}]}}})";

class ArmatureTest : public PlayTest {
 protected:
  ArmatureTest() {
    // At 120 pixels square, the arm spans -60 to 60 and the hand, 100 further out, 40 to 160. They
    // overlap at 50, and only the hand reaches 150.
    stage.AddPicture("red", Bitmap(120, 120, kRed));
    stage.AddPicture("green", Bitmap(120, 120, kGreen));
    stage.AddAsset("puppet.json", kPuppet);
    stage.Set(R"({"name": "puppet", "children": [{"name": "hand"}], "components":
                  [{"class": "Armature", "skeleton": "puppet", "followers": ["hand"]}]})");
    puppet = Named("puppet")->Get<Armature>();
    // Both kinds of event go into one list, so a test can check their order and their number
    // together.
    const auto note = [this](const std::string& type, const ArmatureEvent& event) {
      events.push_back(type + " " + event.animation);
    };
    puppet->onComplete.Add(note);
    puppet->onLoopComplete.Add(note);
  }

  static Vec2 Hand() { return Named("hand")->Position(); }

  Texel SeenAt(Vec2 fromCenter) {
    const glm::ivec2 point = Screen::Size() / 2.0f + fromCenter;
    return stage.Look().At(point.x, point.y);
  }

  Ref<Armature> puppet;
  std::vector<std::string> events;
};

TEST_F(ArmatureTest, DrawsItsSlotsInOrderWhereTheBonesAre) {
  // Both pictures cover this point. The arm's slot comes later in the list and is drawn on top,
  // hence green.
  EXPECT_EQ(SeenAt({50, 0}), kGreen);
  EXPECT_EQ(SeenAt({150, 0}), kRed);
  puppet->Play("raise");
  // One second longer than the animation, so this also shows that the last pose is held. The hand
  // has turned up to (0, 100) and switched to its green display.
  stage.Wait(2);
  EXPECT_EQ(SeenAt({150, 0}), kBlack);
  EXPECT_EQ(SeenAt({0, 150}), kGreen);
  EXPECT_TRUE(puppet->Contains({0, 1.5f}));
  EXPECT_FALSE(puppet->Contains({1.5f, 0}));
}

TEST_F(ArmatureTest, TracksAreEasedAndAddUpAndANewAnimationFadesIn) {
  puppet->Play("reach");
  // The second track would put the hand at y 0.5 at once, but the fade begins with no weight, so
  // the first pose is still the resting one.
  EXPECT_THAT(Hand(), IsNear(Vec2(1, 0)));
  stage.Wait(0.05f);
  // The fade stands at one half. The eased track gives (0.05 / 0.5)² = 0.01 and the constant one
  // 0.5, so the hand moves by 0.005 and 0.25.
  EXPECT_THAT(Hand(), IsNear(Vec2(1.005f, 0.25f)));
  stage.Wait(0.2f);
  // With the fade over, the tracks count in full: half way the ease gives 0.5² = 0.25, added to
  // the resting 1.
  EXPECT_THAT(Hand(), IsNear(Vec2(1.25f, 0.5f)));
  // Stop freezes the pose where it is and raises no completion event.
  puppet->Stop();
  stage.Wait(2);
  EXPECT_THAT(Hand(), IsNear(Vec2(1.25f, 0.5f)));
  EXPECT_THAT(events, ElementsAre());
}

TEST_F(ArmatureTest, PlaysAsOftenAndAsFastAsItIsTold) {
  struct Case {
    int times;
    float speed, seconds;
    size_t events;
  };
  // Seconds are times * 0.5 / speed, so three passes at double speed take 0.75. The last pass
  // reports "complete" in place of "loopComplete", which makes the number of events equal to the
  // number of passes. kStoredTimes takes the 2 from the skeleton.
  for (const Case& row : {Case{Armature::kStoredTimes, 1, 1, 2}, {1, 1, 0.5f, 1}, {3, 2, 0.75f, 3}}) {
    events.clear();
    puppet->speed = row.speed;
    puppet->Play("reach", row.times);
    EXPECT_NEAR(stage.WaitUntil([&] { return !puppet->IsPlaying(); }), row.seconds, 1e-3f);
    ASSERT_EQ(events.size(), row.events);
    EXPECT_EQ(events.back(), "complete reach");
  }
  events.clear();
  puppet->Play("raise", Armature::kEndlessly);
  // The speed is still 2 from the last row above, so 5 seconds hold ten passes of one second each.
  stage.Wait(5);
  EXPECT_EQ(events, std::vector<std::string>(10, "loopComplete raise"));
}

TEST_F(ArmatureTest, AListenerMayPlayOnOrDestroyTheObject) {
  // Stands between two noting listeners. The one behind it must still be called, with the name of
  // the animation that ended, even after this one has started another or destroyed the object.
  puppet->onComplete.Add([&](const std::string&, const ArmatureEvent& event) {
    event.animation == "raise" ? puppet->Play("reach", 1) : puppet->Object()->Destroy();
  });
  puppet->onComplete.Add(
      [&](const std::string&, const ArmatureEvent& event) { events.push_back(event.animation); });
  puppet->Play("raise");
  stage.Wait(1.5f);
  EXPECT_THAT(events, ElementsAre("complete raise", "raise", "complete reach", "reach"));
  EXPECT_FALSE(puppet);
}

TEST_F(ArmatureTest, ACopyPlaysTheStartAnimationWithItsOwnFollowers) {
  // Set after the original has come up, so only the copy starts with it. The copy's follower entry
  // has to point to the copy's own child, or the original's hand would move.
  puppet->animation = "raise";
  const ObjectRef copy = Duplicate(puppet->Object());
  stage.Wait(1);
  EXPECT_THAT(copy->Child("hand")->Position(), IsNear(Vec3(0, 1, 0)));
  EXPECT_THAT(Hand(), IsNear(Vec2(1, 0)));
}

TEST_F(ArmatureTest, AReplacementFitsIntoThePlaceOfTheDisplay) {
  // An 8 by 4 picture fitted into the 120 by 120 display keeps its shape and becomes 120 by 60. It
  // reaches 30 above the middle, so 25 is covered and 35 is not.
  puppet->ReplaceSlot("hand", std::make_shared<Picture>(Bitmap(8, 4, kGreen)));
  EXPECT_EQ(SeenAt({155, 25}), kGreen);
  EXPECT_EQ(SeenAt({155, 35}), kBlack);
  puppet->ReplaceSlot("hand", nullptr);
  EXPECT_EQ(SeenAt({155, 35}), kRed);
  puppet->ReplaceSlot("foot", nullptr);
  EXPECT_EQ(stage.log.TakeErrors("no slot 'foot'"), 1);
}

TEST_F(ArmatureTest, WhatCannotBePlayedStillCompletes) {
  puppet->Play("dance", Armature::kEndlessly);
  // The completion does not come from within Play but in a later step, so a caller can finish its
  // own work first. Even an endless request completes, or whoever waits for it would hang.
  EXPECT_THAT(events, ElementsAre());
  stage.Step(3);
  // A bone that is its own parent makes the whole skeleton unusable, so nothing is drawn any more.
  stage.AddAsset("torn.json", R"({"bones": [{"name": "a", "parent": "a"}]})");
  puppet->SetSkeleton(Assets::Load<Skeleton>("torn"));
  puppet->Play("raise");
  stage.Step(3);
  EXPECT_THAT(events, ElementsAre("complete dance", "complete raise"));
  EXPECT_EQ(SeenAt({}), kBlack);
  EXPECT_EQ(stage.log.TakeErrors("has no animation"), 2);
  EXPECT_EQ(stage.log.TakeErrors("Damaged asset torn"), 1);
}

}  // namespace
}  // namespace starpath
