/*
 * Exercises the touch games with real presses and drags on a small stage: click reports, free
 * dragging, drag and drop onto targets, and items led along paths. Each test builds its scene from
 * JSON, hangs callbacks on the component under test and lets the player's finger act. What the
 * callbacks report collects in one list, which is then compared along with the final positions.
 * World points go through the main camera, so a scene has to be set before a point is converted.
 */
#include "core/touch/click_touch.h"
#include "core/touch/move_path.h"
#include "core/touch/move_target_touch.h"
#include "core/touch/move_touch.h"
#include "core/touch/touch_util.h"
#include "engine/render/drawable.h"
#include "support/player.h"

namespace starpath {
namespace {

using ::testing::ElementsAre;

// These repeat the positions that SetTable writes into the scene for the apple and the basket, and
// have to change along with them.
constexpr Vec3 kAppleHome{-4, 0, 0};
constexpr Vec3 kBasket{2, 0, 0};

class TouchTest : public PlayTest {
 protected:
  // An apple and a pear; a basket, which takes apples, and next to it a bin.
  template <class T>
  T& SetTable(std::string_view className, std::string_view fields = "") {
    // Basket and bin both take the trigger name "apple". They differ just in name and place, so
    // telling a right target from a wrong one is left to CheckCorrect.
    const auto target = [](std::string_view name, float x) {
      return fmt::format(R"({{"name": "{}", "position": [{}, 0], "components": [
          {{"class": "BoxCollider", "isTrigger": true}}, {{"class": "MoveTargetObject", "triggerName": "apple"}}]}})",
                         name, x);
    };
    stage.Set(fmt::format(R"({{"name": "game", "components": [{{"class": "{}" {}}}]}}, {}, {},
        {{"name": "apple", "position": [-4, 0], "components": [{{"class": "CircleCollider"}}]}},
        {{"name": "pear", "position": [-4, 2], "components": [{{"class": "CircleCollider"}}]}})",
                          className, fields, target("basket", 2), target("bin", 3.2f)));
    events.clear();
    return Named<T>("game");
  }

  MoveTargetTouch& SetDragAndDrop(std::string_view fields = "") {
    auto& game = SetTable<MoveTargetTouch>("MoveTargetTouch", fields);
    // Targets have colliders too; this keeps them from being picked up themselves.
    game.Condition = [](ObjectRef object) { return !object->Get<MoveTargetObject>(); };
    // The bin accepts the apple as a trigger and is then judged wrong here, while the pear matches
    // neither target.
    game.CheckCorrect = [](ObjectRef, ObjectRef target) { return target->name == "basket"; };
    game.MoveOriginCompleteCallback = Note("back");
    game.MoveTargetCompleteCallback = [this](ObjectRef object, ObjectRef target) {
      events.push_back(object->name + " in " + target->name);
    };
    return game;
  }

  std::function<void(ObjectRef)> Note(std::string what) {
    return [this, what](ObjectRef object) { events.push_back(object->name + " " + what); };
  }

  static Vec2 At(Vec2 world) { return Camera::Main()->ToScreen({world, 0}); }

  // Leaves the finger down at the last point, so that a test can look at the state before the
  // drop. Lifting is up to the caller.
  void Carry(std::string_view name, const std::vector<Vec2>& way) {
    player.Press(name);
    for (const Vec2& point : way) player.MoveTo(At(point));
  }

  std::vector<std::string> events;
};

TEST_F(TouchTest, TheClickPositionIsTheFingerTheCornerOrTheMouse) {
  stage.Set();
  const auto position = [] { return TouchUtil::GetCurrentPlatformClickPosition(Camera::Main()); };
  player.Press(At({1, 2}));
  EXPECT_THAT(position(), IsNear(Vec3(1, 2, 0)));
  player.Lift();
  stage.Step();
  // With no finger down and no mouse movement yet, the position is that of screen point (0, 0),
  // the corner.
  EXPECT_THAT(position(), IsNear(Camera::Main()->ToWorld({})));
  Input::Post(Input::PointerChange{Input::kMouse, Input::PointerChange::Action::Move, At({3, 1})});
  stage.Step();
  EXPECT_THAT(position(), IsNear(Vec3(3, 1, 0)));
}

TEST_F(TouchTest, ClicksReportWhatWasPressedUnlessADialogCoversIt) {
  auto& game = SetTable<ClickTouch>("ClickTouch");
  game.MouseDownCallback = Note("down");
  game.MouseUpCallback = [&] { events.push_back("up"); };
  player.Tap("apple");
  // There is nothing under this point, so the press is not reported but the release is.
  player.Tap(At({0, 0}));

  stage.AddPicture("dialog", Bitmap(1000, 100, {0, 0, 0, 255}));
  const auto dialog = SceneObject::Create("dialog")->Add<SpriteRenderer>();
  dialog->sprite = FromValue<PicturePtr>("dialog");
  // This is what makes the dialog stop the press on the apple below it. The release is still
  // reported, which gives the third "up".
  dialog->catchesPointer = true;
  player.Tap(At(kAppleHome));
  EXPECT_THAT(events, ElementsAre("apple down", "up", "up", "up"));
}

TEST_F(TouchTest, FreeDraggingMovesOnlyWhatTheConditionAllows) {
  auto& game = SetTable<MoveTouch>("MoveTouch", R"(, "MoveObjectZ": -2)");
  // No Condition is set yet: the drag logs one error and leaves the apple at home, where the next
  // drag finds it.
  player.Drag("apple", "pear");
  EXPECT_EQ(stage.log.TakeErrors("Condition callback on 'game'"), 1);

  game.Condition = [](ObjectRef object) { return object->name == "apple"; };
  // The apple is grasped 0.3 left of its middle and still ends with its middle at the finger, (0,
  // 1). Free dragging does not keep the offset; the depth of -2 comes from MoveObjectZ.
  player.Drag(At({-4.3, 0}), At({0, 1}));
  player.Drag("pear", "bin");
  EXPECT_THAT(Named("apple")->Position(), IsNear(Vec3(0, 1, -2)));
  EXPECT_THAT(Named("pear")->Position(), IsNear(Vec3(-4, 2, 0)));
}

TEST_F(TouchTest, ADropSnapsToARightTargetAndOtherwiseGlidesBack) {
  // A row gives the item, the points it is carried through, whether it is judged before the finger
  // lifts, the one event expected and where the item ends.
  struct Case {
    std::string what, fields, item;
    std::vector<Vec2> way;
    bool judgedWhileHeld;
    std::string outcome;
    Vec3 place;
  };
  const std::string automatic = R"(, "AutoMoveToTarget": true)";
  // The target that counts is the one touched at the drop: leaving the basket for (2, 2) sends the
  // apple home, and coming to it by way of the bin is still right. A drop at (1.6, 0.3) snaps to
  // the basket's (2, 0, 0), unless the item is set to stay at the finger. In automatic mode,
  // touching a target decides at once, while a drop on empty ground is decided by the lift.
  for (const Case& c : std::vector<Case>{
           {"right", "", "apple", {{1.6, 0.3}}, false, "apple in basket", kBasket},
           {"wrong", "", "apple", {{3.6, 0}}, false, "apple back", kAppleHome},
           {"over and off", "", "apple", {{2, 0}, {2, 2}}, false, "apple back", kAppleHome},
           {"from the neighbour", "", "apple", {{4, 2}, {3.2, 0}, {2, 0}}, false, "apple in basket", kBasket},
           {"another name", "", "pear", {{2, 0}}, false, "pear back", {-4, 2, 0}},
           {"to the finger",
            R"(, "IsMoveToTouchPosition": true, "MoveObjectZ": -1)",
            "apple",
            {{1.6, 0.3}},
            false,
            "apple in basket",
            {1.6, 0.3, -1}},
           {"automatic, right", automatic, "apple", {{2, 0}}, true, "apple in basket", kBasket},
           {"automatic, wrong", automatic, "apple", {{4, 2}, {3.6, 0}}, true, "apple back", kAppleHome},
           {"automatic, nowhere", automatic, "apple", {{0, 0}}, false, "apple back", kAppleHome},
       }) {
    SCOPED_TRACE(c.what);
    const MoveTargetTouch& game = SetDragAndDrop(c.fields);
    Carry(c.item, c.way);
    EXPECT_EQ(game.isMoveing, c.judgedWhileHeld);
    player.Lift();
    player.Wait(0.6f);
    // A drag over empty ground after the outcome must neither report a second event nor move the
    // item again.
    player.Drag(At({0, -3}), At({1, -3}));
    EXPECT_THAT(events, ElementsAre(c.outcome));
    EXPECT_THAT(Named(c.item)->Position(), IsNear(c.place));
  }
}

TEST_F(TouchTest, ACopyIsDraggedByWhereItWasGraspedAndGoesWhenItIsBack) {
  SetDragAndDrop(R"(, "IsCopy": true)").MouseUpCallback = Note("up");
  player.Press(At({-4.3, 0}));
  player.MoveTo(At({0, 1}));
  const ObjectRef copy = Named("apple(Clone)");
  // The press was 0.3 left of the apple's middle, and the copy keeps that distance: with the
  // finger at 0, its middle is at 0.3.
  EXPECT_THAT(copy->Position(), IsNear(Vec3(0.3, 1, 0)));
  EXPECT_EQ(Named("apple")->Position(), kAppleHome);
  player.Lift();
  player.Wait(0.6f);
  // The reference turns false because the copy is destroyed once it is back; the original did not
  // move at any time.
  EXPECT_FALSE(copy);
  EXPECT_THAT(events, ElementsAre("apple(Clone) up", "apple(Clone) back"));
}

TEST_F(TouchTest, TheSnapTurnsAndScalesAndIgnoresPressesToItsEnd) {
  auto& game = SetDragAndDrop(R"(, "MoveSpeed": 1, "RotateSpeed": 0.1)");
  game.ModifyMessengerName("Fruit");
  // The game's messenger name was changed just above, and the basket is given the same one so that
  // the two still belong together.
  Named<MoveTargetObject>("basket").messengerName = "Fruit";
  // The callbacks replace the default goals: the apple ends one above the basket, at (2, 1, 0),
  // turned by 90 degrees. ScaleTargetObject returns the target, so it is the basket that grows to
  // 2 and not the apple.
  game.MoveTargetPosition = [](ObjectRef, ObjectRef target) { return target->Position() + Vec3(0, 1, 0); };
  game.RotationTargetVector = [](ObjectRef, ObjectRef) { return Vec3(0, 0, 90); };
  game.ScaleTargetVector = [](ObjectRef, ObjectRef) { return Vec3(2); };
  game.ScaleTargetObject = [](ObjectRef, ObjectRef target) { return target; };

  player.Drag("apple", "basket");
  player.Wait(0.3f);
  // The pear is grabbed while the apple is still on its way. It has to stay at its place, and the
  // snap must finish undisturbed.
  Carry("pear", {{0, 3}});
  player.Wait(1);
  EXPECT_THAT(events, ElementsAre("apple in basket"));
  EXPECT_THAT(Named("pear")->Position(), IsNear(Vec3(-4, 2, 0)));
  EXPECT_THAT(Named("apple")->Position(), IsNear(Vec3(2, 1, 0)));
  EXPECT_THAT(Named("apple")->Angles(), IsNear(Vec3(0, 0, 90)));
  EXPECT_THAT(Named("basket")->LocalScale(), IsNear(Vec3(2)));
}

TEST_F(TouchTest, DragAndDropRecoversFromEachMishap) {
  auto& game = SetDragAndDrop();
  // Without this callback a drop cannot be judged: one error is logged and the apple goes home.
  game.CheckCorrect = nullptr;
  player.Drag("apple", "basket");
  player.Wait(0.6f);
  EXPECT_EQ(stage.log.TakeErrors("CheckCorrect callback on 'game'"), 1);

  // The target of that drop does not count for the next.
  game.CheckCorrect = [](ObjectRef, ObjectRef) { return true; };
  // A tap drops the apple where it stands, on no target. CheckCorrect now accepts everything, so a
  // basket remembered from the last drop would show up as "apple in basket".
  player.Tap("apple");
  player.Wait(0.6f);
  EXPECT_THAT(events, ElementsAre("apple back", "apple back"));

  // One is destroyed on its way back; the next has no home, so it stays where it is dropped.
  player.Drag("pear", "bin");
  Named("pear")->Destroy();
  // The apple is moved to the middle first. If it still had a home to glide to, it could not end
  // at the drop point (0, 2).
  Named("apple")->SetPosition({});
  stage.Step(2);
  player.Drag(At({0, 0}), At({0, 2}));
  player.Drag(At({0, -3}), At({1, -3}), 1);
  EXPECT_THAT(Named("apple")->Position(), IsNear(Vec3(0, 2, 0)));
}

// What a game does: it hands the finger to the path in each frame of a drag.
struct PathDriver : Component {
  void OnFrame() override {
    // With no finger down the click position falls back to the mouse or the corner, and the item
    // would be led there.
    if (!Input::Held()) return;
    Object()->Get<MovePath>()->Move(TouchUtil::GetCurrentPlatformClickPosition(Camera::Main()));
  }
};

TEST_F(TouchTest, PathsKeepTheItemOnThemAndReportTheirEnd) {
  // A frame of rails at x = -1 and 1 and y = -1 and 1, with an end in the top one and one in the left one.
  std::string rails;
  for (const auto& [name, position, size] : std::vector<std::array<std::string, 3>>{
           {"top", "0, 1.1", "2, 0.2"},
           {"bottom", "0, -1.1", "2, 0.2"},
           {"left", "-1.1, 0", "0.2, 2"},
           {"right", "1.1, 0", "0.2, 2"},
           {"movePathEnd", "0.8, 1", "0.2, 0.2"},
           {"movePathEnd", "-1, -0.8", "0.2, 0.2"},
       }) {
    // Each rail ends with a comma because the item and the path follow it in the same list.
    rails += fmt::format(R"({{"name": "{}", "layer": "Path", "position": [{}],
        "components": [{{"class": "BoxCollider", "size": [{}]}}]}},)",
                         name, position, size);
  }

  struct Case {
    std::string path;
    Vec2 finger;
    // No place means that the item stays at the origin. Otherwise it is expected there at depth 1.
    std::optional<Vec2> place;
    bool completes = false;
  };
  // These go in right behind "class":, so each starts with the quoted class name and may add
  // further fields.
  const std::string flat = R"("LinearMovePath", "raycastDistance": 2)";
  const std::string upright = flat + R"(, "moveType": "Vertical")";
  const std::string radial = R"("RadialMovePath", "raycastDistance": 2, "targetPoint": [0, 0])";
  const std::string bothway = radial + R"(, "bothway": true)";
  // The rails are 0.2 thick, so the bottom one spans y from -1.2 to -1: a finger above it puts the
  // item on -1, one below it on -1.2, and one inside it stays put. The radial path follows the
  // line through finger and target point: (0.5, 0.1) leads through the origin to (-1, -0.2) on the
  // left rail, or with bothway to the nearer (1, 0.2) on the right. Reaching an end reports
  // completion without moving the item.
  for (const Case& c : std::vector<Case>{
           {flat, {0.3, 0.5}, {{0.3, -1}}},
           {flat, {0.3, -2}, {{0.3, -1.2}}},
           {flat, {0.3, -1.1}, {{0.3, -1.1}}},
           {flat, {0.8, 0}, {}, true},
           {R"("LinearMovePath")", {0.3, 0.5}, {{0.3, 1}}},
           {R"("LinearMovePath")", {0.3, 2.3}, {}},
           {upright, {0.5, 0.3}, {{-1, 0.3}}},
           {upright, {-2, 0.3}, {{-1.2, 0.3}}},
           {upright, {0, -0.8}, {}, true},
           {radial, {0.5, 0.1}, {{-1, -0.2}}},
           {bothway, {0.5, 0.1}, {{1, 0.2}}},
           {bothway, {2, 0}, {{1.2, 0}}},
           {R"("RadialMovePath")", {0.5, 0.1}, {{1, 0.2}}},
           {bothway, {0.4, 0.5}, {}, true},
       }) {
    SCOPED_TRACE(c.path + ::testing::PrintToString(c.finger));
    stage.Set(rails + fmt::format(R"({{"name": "item", "components": [{{"class": "CircleCollider"}}]}},
        {{"name": "path", "components": [{{"class": {}, "layerName": "Path", "moveItem": "item"}}]}})",
                                  c.path));
    events.clear();
    Named("path")->Add<PathDriver>();
    Named<MovePath>("path").OnMoveComplete = Note("done");
    player.Press(At(c.finger));
    player.Lift();
    EXPECT_THAT(Named("item")->Position(), IsNear(c.place ? Vec3(*c.place, 1) : Vec3()));
    // The flag serves as a count, giving a list of one event or none.
    EXPECT_EQ(events, std::vector<std::string>(c.completes, "path done"));
  }
}

}  // namespace
}  // namespace starpath
