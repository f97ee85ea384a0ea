/*
 * Builds scenes from JSON text and checks what becomes of them as they run, are copied, are
 * replaced or fail to load. Most tests place Diarist components, which write each callback into
 * one shared diary; a test acts, steps the stage and compares the text, so order counts as much as
 * content. Activation and destruction take effect partly at once and partly in the next step,
 * which is why the diary is often taken between the two.
 */
#include "engine/loop/app_events.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "support/player.h"

namespace starpath {
namespace {

// Shared by every Diarist and not cleared between tests, so what one test leaves is still there
// for the next. Tests that care only about later events call TakeDiary after their setup.
std::string diary;

std::string TakeDiary() {
  return std::exchange(diary, "");
}

// Writes down what happens to it.
struct Diarist : Component, AppListener {
  // The names given here are the keys and calls that the JSON documents use. The 7 is what Count
  // receives when it is sent without an argument.
  static void Describe(Class<Diarist>& c) {
    c.Field("pal", &Diarist::pal).Field("numbers", &Diarist::numbers).Field("onPoke", &Diarist::onPoke);
    c.Operation("Note", &Diarist::Note).Operation("Count", &Diarist::Count, {7});
  }

  void Note(const std::string& what) { diary += fmt::format("{}.{} ", Object()->name, what); }
  void Count(int number) { Note(std::to_string(number)); }

  void OnCreate() override { Note("create"); }
  void OnStart() override { Note("start"); }
  void OnFrame() override { eachFrame(); }
  void OnDisable() override { Note("disable"); }
  // Tells whether the handle to the pal can still be followed while this component is being
  // destroyed.
  void OnDestroy() override { Note(pal ? "destroy-with-pal" : "destroy"); }
  void OnAppPause(bool isPaused) override { Note(isPaused ? "pause" : "resume"); }

  Ref<Diarist> pal;
  std::vector<int> numbers;
  Signal<int> onPoke;
  // Holds an empty lambda rather than nothing, because calling an empty std::function throws.
  std::function<void()> eachFrame = [] {};
};
STARPATH_REGISTER(Diarist);

// `fields` lands inside the component and `more` inside the object around it. Both are spliced in
// before another key, so a text that isn't empty must end with a comma.
std::string WithDiarist(std::string_view name, std::string_view fields = "", std::string_view more = "") {
  return fmt::format(R"({{"name": "{}", {} "components": [{{{} "class": "Diarist"}}]}})", name, more, fields);
}

using SceneTest = PlayTest;

TEST_F(SceneTest, AComponentLivesFromItsObjectsFirstActivityToTheEndOfTheFrame) {
  stage.Set(WithDiarist("a", R"("pal": "b",)") + "," + WithDiarist("b") + "," +
            WithDiarist("late", "", R"("active": false,)"));
  EXPECT_EQ(TakeDiary(), "a.create b.create a.start b.start ");

  Named("late")->SetActive(true);
  // Creation happens within SetActive, but the start waits for a step. Hidden again before that
  // step, the object gets its start only in the first step that finds it active.
  EXPECT_EQ(TakeDiary(), "late.create ");
  Named("late")->SetActive(false);
  stage.Step();
  Named("late")->SetActive(true);
  stage.Step();
  EXPECT_EQ(TakeDiary(), "late.disable late.start ");

  const ObjectRef a = Named("a");
  Named("b")->Destroy();
  a->Destroy();
  a->Destroy();
  EXPECT_TRUE(a);
  stage.Step();
  // Objects go in the order in which Destroy was called, and the second call on `a` adds nothing.
  // Though `b` went first, `a` can still follow its handle to it, so handles die only after both
  // have been told.
  EXPECT_EQ(TakeDiary(), "b.disable b.destroy a.disable a.destroy-with-pal ");
  EXPECT_FALSE(a);
}

TEST_F(SceneTest, FollowingADeadHandleIsAnErrorAndTheFrameGoesOn) {
  stage.Set(WithDiarist("a") + "," + WithDiarist("b"));
  Named<Diarist>("a").eachFrame = [] { SceneObject::Find("nobody")->Destroy(); };
  // Assigns rather than appends, which also wipes the notes from the setup.
  Named<Diarist>("b").eachFrame = [] { diary = "b ran"; };
  stage.Step();
  EXPECT_EQ(stage.log.TakeErrors("Diarist on 'a'"), 1);
  EXPECT_EQ(diary, "b ran");
}

TEST_F(SceneTest, TransformsNestAndSurviveAChangeOfParent) {
  stage.Set(R"({"name": "arm", "position": [1, 0, 2], "angle": 90, "scale": 2, "children": [
                 {"name": "hand", "position": [1, 0]}]},
               {"name": "flat", "scale": [0.5, 0.5, 0]})");
  const ObjectRef hand = Named("arm/hand");
  // The hand's (1, 0) is doubled to (2, 0), turned by 90 degrees to (0, 2) and moved by the arm's
  // (1, 0, 2), which gives (1, 2, 2).
  EXPECT_THAT(hand->Position(), IsNear(Vec3(1, 2, 2)));
  Named("arm")->SetLocalAngles({0, 180, 0});
  EXPECT_THAT(hand->Position(), IsNear(Vec3(-1, 0, 2)));

  hand->SetParent(Named("flat"));
  // A change of parent keeps the place in the world as far as it can. The new parent's depth scale
  // is 0, which can't be inverted, so z falls to 0. The local scale becomes 2 / 0.5 = 4 to keep
  // the size.
  EXPECT_THAT(hand->Position(), IsNear(Vec3(-1, 0, 0)));
  EXPECT_THAT(Vec2(hand->LocalScale()), IsNear(Vec2(4, 4)));
  EXPECT_THROW(Named("flat")->SetParent(hand), std::logic_error);
}

TEST(Rectangles, HangOnTheirAnchorsOnAnyScreen) {
  for (const Vec2& screen : {Vec2(1664, 768), Vec2(2048, 1536)}) {
    Stage stage(screen);
    stage.Set(R"({"name": "canvas", "components": [{"class": "Canvas"}], "children": [
                   {"name": "corner", "anchor": [1, 1], "pivot": [1, 1], "position": [-10, -20], "size": [100, 50]},
                   {"name": "sheet", "anchorMin": [0, 0], "anchorMax": [1, 1]}]})");
    // The canvas is 768 units high on any screen and its width follows the shape: 1664 on the
    // first, 2048 / 1536 * 768 = 1024 on the second.
    const float width = screen.x / screen.y * 768;
    Named("Main Camera")->SetPosition({3, 0, -10});
    Named("sheet")->SetOffsets({-10, -10}, {10, 30});
    stage.Step();
    EXPECT_THAT(Player(stage).Locate(Named("corner")),
                IsNear(Vec2(width - 60, 768 - 45) * screen.y / 768.0f, 0.01f));
    // The offsets push the edges out by 10 left, right and below and by 30 above. That adds 20 to
    // the width and 40 to the height, and raises the middle by 10 units, 0.1 in the world. The
    // canvas follows the camera to x = 3.
    EXPECT_THAT(Named("sheet")->Size(), IsNear(Vec2(width + 20, 768 + 40)));
    EXPECT_THAT(Named("sheet")->Position(), IsNear(Vec3(3, 0.1f, 0)));
  }
}

TEST_F(SceneTest, DocumentsWireCallsByName) {
  stage.Set(WithDiarist("top", "",
                        R"("children": [{"name": "plain"},)" + WithDiarist("inner", R"("onPoke": [
      {"call": "Count"}, {"call": "Note", "argument": "hi", "target": "top"}],)") +
                            "],"));
  TakeDiary();
  Named<Diarist>("inner").onPoke(3);
  // A call without a target goes to the component's own object, and one without an argument passes
  // on the signal's value, here 3. A fixed argument such as "hi" replaces that value.
  EXPECT_EQ(TakeDiary(), "inner.3 top.hi ");

  EXPECT_TRUE(Named("top")->Send("Count"));
  EXPECT_EQ(TakeDiary(), "top.7 ");
  EXPECT_FALSE(Named("plain")->Send("Count"));
  Named("top")->Send("Count", Value("three"));
  EXPECT_EQ(stage.log.TakeErrors("Count: expected a whole number, not 'three'"), 1);
}

TEST_F(SceneTest, ACopyRefersToItsOwnParts) {
  stage.Set(WithDiarist("outsider") + "," +
            WithDiarist("toy", R"("pal": "wheel", "numbers": [1, 2], "onPoke": {"call": "Count"},)",
                        R"("position": [2, 1], "children": [)" +
                            WithDiarist("wheel", R"("pal": "outsider",)") + "],"));
  const ObjectRef copy = Duplicate(Named("toy"));
  const Diarist& diarist = *copy->Get<Diarist>();
  EXPECT_THAT(copy->Position(), IsNear(Vec3(2, 1, 0)));
  EXPECT_THAT(diarist.numbers, ::testing::ElementsAre(1, 2));
  // References within the copied tree are redirected to the copy's parts, while those that lead
  // out of it, like the wheel's pal, still name the same outsider.
  EXPECT_EQ(diarist.pal->Object(), copy->Child("wheel"));
  EXPECT_EQ(diarist.pal->pal->Object(), Named("outsider"));
  TakeDiary();
  diarist.onPoke(1);
  EXPECT_EQ(TakeDiary(), "toy(Clone).1 ");
}

TEST_F(SceneTest, LoadingSparesWhatIsKeptAndTheLatestRequestWins) {
  stage.AddAsset("Scenes/First.json", R"({"objects": [{"name": "first"}]})");
  stage.AddAsset("Scenes/Second.json", R"({"objects": [{"name": "second"}]})");
  stage.AddAsset("Thing.json", R"({"objects": [{"name": "thing"}]})");
  const ObjectRef kept = Instantiate("Thing");
  const ObjectRef dropped = Instantiate("Thing");
  kept->KeepAcrossScenes();

  const SceneChange overtaken = Scenes::LoadAsync("First");
  const SceneChange change = Scenes::LoadAsync("Second");
  // The later request releases whoever waits for the earlier one at once, without a step in
  // between.
  EXPECT_FALSE(overtaken.keepWaiting());
  stage.WaitUntil([&] { return !change.keepWaiting(); });
  EXPECT_EQ(Scenes::ActiveName(), "Second");
  EXPECT_TRUE(SceneObject::Find("second"));
  EXPECT_TRUE(kept);
  EXPECT_FALSE(dropped);
}

TEST_F(SceneTest, ADamagedSceneGivesOneErrorAndTheOldOneStays) {
  stage.Set();
  // In turn: text cut short, a list of the wrong type, an unknown class, a class that is no
  // component, a field of the wrong type, and nesting so deep that unbounded recursion could
  // exhaust the stack.
  const std::string documents[] = {
      R"({"objects": [{"name": "cut)",
      R"({"objects": 3})",
      R"({"objects": [{"components": [{"class": "Nonesuch"}]}]})",
      R"({"objects": [{"components": [{"class": "SceneObject"}]}]})",
      R"({"objects": [{"position": "here"}]})",
      std::string(100'000, '[') + std::string(100'000, ']'),
  };
  for (const std::string& document : documents) {
    stage.AddAsset("Scenes/Broken.json", document);
    const SceneChange change = Scenes::LoadAsync("Broken");
    stage.WaitUntil([&] { return !change.keepWaiting(); });
    EXPECT_EQ(stage.log.TakeErrors("Scenes/Broken"), 1) << document.substr(0, 80);
  }
  stage.Load("Absent");
  EXPECT_EQ(stage.log.TakeErrors("Missing asset Scenes/Absent"), 1);
  EXPECT_EQ(Scenes::ActiveName(), "Test");
}

TEST_F(SceneTest, LosingTheFocusAndQuittingPauseTheAppOnce) {
  stage.Set(WithDiarist("a"));
  TakeDiary();
  // Only a change of focus counts: the first true and the second false write nothing. Restart
  // pauses once more before it takes the scene down.
  for (const bool focus : {true, false, false, true}) stage.TheEngine().SetFocus(focus);
  stage.Restart();
  EXPECT_EQ(TakeDiary(), "a.pause a.resume a.pause a.disable a.destroy ");
}

}  // namespace
}  // namespace starpath
