/*
 * Runs a small state machine on a scene object and checks what its states do to that object over
 * time. The machine is JSON that the fixture stores as an asset. The tests switch states by name,
 * trigger or boolean, let the stage step, and then read the object's transform and its lamp child.
 * Events of the machine reach a component on the same object, which keeps the words in the order
 * they come.
 */
#include "engine/animator/animator.h"

#include "support/player.h"

namespace starpath {

struct AnimatorEars : Component {
  static void Describe(Class<AnimatorEars>& c) { c.Operation("Hear", &AnimatorEars::Hear); }
  void Hear(const std::string& word) {
    heard += word;
    // Leaves the state from inside its own event. The word is kept first, so "!" is still
    // recorded, while later events of the state being left must not arrive.
    if (word == "!") Object()->Get<Animator>()->Play("idle");
  }

  std::string heard;
};
STARPATH_REGISTER(AnimatorEars);

namespace {

// In rise the later event is listed first, so the order heard has to come from the times and not
// from the list. The transition of flash has neither a condition nor an exitTime and is taken when
// the state's length has run.
constexpr const char* kMachine = R"({
  "default": "idle", "booleans": ["Busy"], "triggers": ["Flash"],
  "fromAnyState": [{"to": "flash", "when": "Flash"}],
  "states": {
    "idle": {"length": 1, "loop": true, "transitions": [{"to": "rise", "when": "Busy"}]},
    "rise": {"length": 1, "loop": true, "transitions": [{"to": "idle", "unless": "Busy", "exitTime": 1}],
      "events": [{"time": 1, "call": "Hear", "argument": "b"}, {"call": "Hear", "argument": "a"}],
      "tracks": [{"property": "position", "keys": [{"value": [0, 0]}, {"time": 1, "value": [0, 2]}]}]},
    "flash": {"length": 0.5, "transitions": [{"to": "idle"}], "tracks": [
      {"target": "lamp", "property": "active", "keys": [{"value": true}]},
      {"target": "lamp", "property": "opacity", "keys": [{"value": 0.5}]},
      {"target": "lamp", "property": "color", "keys": [{"value": "#ff0000"}]},
      {"target": "lamp", "property": "picture", "keys": [{"value": "on"}]}]},
    "grow": {"length": 1, "tracks": [{"property": "scale", "keys": [{"value": 0}, {"time": 1, "value": 3}]}]},
    "shout": {"length": 1, "events": [{"call": "Hear", "argument": "!"}, {"call": "Hear", "argument": "?"}]}}})";

class AnimatorTest : public PlayTest {
 protected:
  AnimatorTest() {
    stage.AddPicture("on", Bitmap(1, 1, {}));
    stage.AddPicture("off", Bitmap(1, 1, {}));
    stage.AddAsset("machine.json", kMachine);
    // The lamp rests inactive and with the picture "off", the opposite of what flash sets, so a
    // track without effect would be noticed.
    stage.Set(R"({"name": "toy", "position": [5, 1], "scale": 2,
      "components": [{"class": "Animator", "controller": "machine"}, {"class": "AnimatorEars"}],
      "children": [{"name": "lamp", "active": false, "components": [{"class": "SpriteRenderer", "sprite": "off"}]}]})");
    toy = Named("toy");
    animator = toy->Get<Animator>();
  }

  ObjectRef toy;
  Ref<Animator> animator;
};

TEST_F(AnimatorTest, PlaysAtOnceAndCountsOnPastTheEnd) {
  animator->Play("grow");
  EXPECT_EQ(animator->StateName(), "grow");
  EXPECT_EQ(animator->NormalizedTime(), 0);
  EXPECT_EQ(toy->LocalScale().x, 0);
  stage.Wait(0.5f);
  // Playing the state that is still under way does not restart it, so the count reaches 0.5 + 2 =
  // 2.5 lengths. Past the end, the same call begins again at 0.
  animator->Play("grow");
  stage.Wait(2);
  EXPECT_NEAR(animator->NormalizedTime(), 2.5f, 1e-3f);
  // Scale keys multiply the object's own scale. The last key, 3, is held after the end and gives 3
  // * 2 = 6, while z keeps its 2.
  EXPECT_THAT(toy->LocalScale(), IsNear(Vec3(6, 6, 2)));
  animator->Play("grow");
  EXPECT_EQ(animator->NormalizedTime(), 0);
}

TEST_F(AnimatorTest, StartsOverWhenSwitchedOnUnlessToldWhatToPlay) {
  animator->Play("grow");
  toy->SetActive(false);
  toy->SetActive(true);
  EXPECT_EQ(animator->StateName(), "idle");
  EXPECT_EQ(toy->LocalScale().x, 2);
  // A state asked for while the object is off must win over the default state, just as one asked
  // for afterwards. Half way the key stands at 1.5, and 1.5 * 2 = 3.
  for (const bool playFirst : {true, false}) {
    toy->SetActive(false);
    if (playFirst) animator->Play("grow");
    toy->SetActive(true);
    if (!playFirst) animator->Play("grow");
    stage.Wait(0.5f);
    EXPECT_NEAR(toy->LocalScale().x, 3, 1e-3f);
  }
}

TEST_F(AnimatorTest, SharesItsObjectWithWhateverElseMovesIt) {
  animator->Play("rise");
  toy->SetLocalScale(Vec3(7));
  stage.Wait(0.25f);
  EXPECT_THAT(toy->Position(), IsNear(Vec3(5, 1.5f, 0)));
  // A position set in mid-play becomes the new resting place. At 0.5 s the track's offset is 1, so
  // y is 4 + 1 = 5, and leaving the state takes the offset away again.
  toy->SetPosition({-3, 4, 0});
  stage.Wait(0.25f);
  EXPECT_THAT(toy->Position(), IsNear(Vec3(-3, 5, 0)));
  animator->Play("idle");
  EXPECT_THAT(toy->Position(), IsNear(Vec3(-3, 4, 0)));
  EXPECT_EQ(toy->LocalScale().x, 7);
}

TEST_F(AnimatorTest, ATriggerFiresOnceAndAllReturnsToRest) {
  const auto lamp = [&] {
    const ObjectRef object = toy->Child("lamp");
    const Ref<SpriteRenderer> sprite = object->Get<SpriteRenderer>();
    return std::tuple(object->IsActive(), object->opacity, sprite->color.g, sprite->sprite->Path());
  };
  animator->SetTrigger("Flash");
  stage.Step();
  EXPECT_EQ(lamp(), std::tuple(true, 0.5f, 0.0f, "on"));
  EXPECT_NEAR(stage.WaitUntil([&] { return animator->StateName() == "idle"; }), 0.5f, 1e-3f);
  // A trigger that stayed set would lead from idle straight back into flash, which these extra
  // steps would reveal.
  stage.Step(2);
  EXPECT_EQ(lamp(), std::tuple(false, 1.0f, 1.0f, "off"));
}

TEST_F(AnimatorTest, ABooleanHoldsAStateWhoseEventsComeInEveryPass) {
  animator->SetBool("Busy", true);
  // Passes begin at 0, 1 and 2 s, each with an "a", and end at 1 and 2 s with a "b". At a seam the
  // end of the old pass comes before the start of the new one.
  stage.Wait(2.5f);
  EXPECT_EQ(Named<AnimatorEars>("toy").heard, "ababa");
  // The exitTime of 1 is measured against the whole time in the state, now about 2.5, so the next
  // step leaves without waiting for the pass to end.
  animator->SetBool("Busy", false);
  stage.Step();
  EXPECT_EQ(animator->StateName(), "idle");

  animator->Play("shout");
  stage.Wait(1);
  EXPECT_EQ(Named<AnimatorEars>("toy").heard, "ababa!") << "A handler that leaves the state ends its events";
}

TEST_F(AnimatorTest, UnknownNamesAreErrorsThatNobodyWaitsOn) {
  animator->SetTrigger("Bang");
  animator->Play("dance");
  stage.Step();
  EXPECT_EQ(animator->StateName(), "dance");
  // An unknown state counts as finished, so code that waits for its time to reach 1 goes on.
  EXPECT_GE(animator->NormalizedTime(), 1);
  EXPECT_EQ(stage.log.TakeErrors("no parameter 'Bang'") + stage.log.TakeErrors("no state 'dance'"), 2);
}

}  // namespace
}  // namespace starpath
