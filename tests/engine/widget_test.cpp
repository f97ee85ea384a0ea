/*
 * Drives buttons, toggles, scroll views and grids with a simulated finger and wheel, and checks
 * the result by pixels, positions and reported events. Each fixture builds its widgets on the
 * shared canvas, whose origin is the middle of the screen, so a box of 200 reaches from -100 to
 * 100. Input takes effect as the stage steps, which is why many checks wait first.
 */
#include "engine/ui/button.h"
#include "engine/ui/grid.h"
#include "engine/ui/mask.h"
#include "engine/ui/scroll_view.h"
#include "support/canvas_fixture.h"

namespace starpath {
namespace {

using ::testing::ElementsAre;

class ButtonTest : public CanvasTest {
 protected:
  // The button already exists here, since members are initialised before the constructor's body
  // runs.
  ButtonTest() {
    button.onClick.Add([this] { ++clicks; });
  }

  Button& button = *Box("button", {200, 200})->Add<Button>();
  int clicks = 0;
};

TEST_F(ButtonTest, ClicksOnlyWhenLiftedOnItAndInteractable) {
  player.Tap("button");
  // Sliding off the button and sliding onto it from outside both count for nothing: press and lift
  // must both be on it.
  player.Drag(At(0, 0), At(300, 0));
  player.Drag(At(300, 0), At(0, 0));
  EXPECT_EQ(clicks, 1);

  // The canvas behind gets a button on the same counter, so a tap that fell through the disabled
  // one would show.
  Named("canvas")->Add<Button>()->onClick.Add([this] { ++clicks; });
  button.interactable = false;
  player.Tap("button");
  EXPECT_EQ(clicks, 1) << "neither it nor what is behind it";
  EXPECT_NEAR(SeenAt(0, 0).r, 170, 30);
  button.interactable = true;
  stage.Step();
  EXPECT_EQ(SeenAt(0, 0), kWhite);
}

TEST_F(ButtonTest, SquashesWithoutLosingTheFingerOrTheScaleThatOthersSet) {
  // Just inside the edge at 100. The squashed picture ends below 95, so the finger is now outside
  // what is drawn, yet lifting it must still click.
  player.Press(At(0, 98));
  player.Wait(0.5f);
  EXPECT_EQ(SeenAt(0, 95), kBlack);
  // The squash is kept out of the object's own scale, which others are free to set.
  EXPECT_EQ(Named("button")->LocalScale(), Vec3(1));
  player.Lift();
  EXPECT_EQ(clicks, 1);

  // Doubled, the button reaches to 200, and the squash must not have put the old scale back.
  Named("button")->SetLocalScale(Vec3(2));
  player.Wait(1);
  EXPECT_EQ(SeenAt(0, 198), kWhite);
  EXPECT_EQ(SeenAt(0, 202), kBlack);
}

TEST_F(ButtonTest, OneThatIsHiddenWhilePressedComesBackWhole) {
  player.Press("button");
  player.Wait(0.5f);
  Named("button")->SetActive(false);
  // Lifted while the button is hidden: no click, and no squash left when it is shown again.
  player.Lift();
  Named("button")->SetActive(true);
  player.Wait(0.5f);
  EXPECT_EQ(SeenAt(0, 98), kWhite);
  EXPECT_EQ(clicks, 0);
}

TEST_F(CanvasTest, AToggleShowsAndReportsEachChange) {
  stage.Set(R"({"name": "canvas", "components": [{"class": "Canvas"}], "children": [
    {"name": "toggle", "size": 100, "children": [{"name": "tick", "active": false}],
     "components": [{"class": "Image"}, {"class": "Toggle", "mark": "tick", "isOn": true}]}]})");
  std::vector<bool> reported;
  Named<Toggle>("toggle").onValueChanged.Add([&](bool on) { reported.push_back(on); });
  EXPECT_TRUE(Named("tick")->IsActive());
  player.Tap("toggle");
  EXPECT_FALSE(Named("tick")->IsActive());
  // Already off, so this call reports nothing; only the tap and the next call do.
  Named<Toggle>("toggle").SetOn(false);
  Named<Toggle>("toggle").SetOn(true);
  EXPECT_THAT(reported, ElementsAre(false, true));
}

// A view of 400 by 200 on a strip of 2400, which starts in the middle and has a button there.
class ScrollTest : public CanvasTest {
 protected:
  ScrollTest() {
    Named("view")->Add<Mask>();
    view.content = Frame("content", {2400, 200}, "view");
    view.vertical = false;
    Box("button", {100, 100}, "content")->Add<Button>()->onClick.Add([this] { ++clicks; });
  }

  // 0 in the middle. The strip overhangs the view by 2400 - 400 = 2000, so a horizontal position
  // of 0 is a shift of 1000 and a position of 1 is -1000.
  float Shift() const { return view.content->AnchoredPosition().x; }

  ScrollView& view = *Box("view", {400, 200})->Add<ScrollView>();
  int clicks = 0;
};

TEST_F(ScrollTest, FollowsTheFingerAndAButtonClicksOnlyWithoutADrag) {
  // A slip this small still counts as a tap.
  player.Drag(At(0, 0), At(5, 5));
  EXPECT_EQ(clicks, 1);

  // At double scale, 200 of finger travel is 100 of the content's own units; the 60 upwards are
  // lost because vertical scrolling is off.
  Named("view")->SetLocalScale(Vec3(2));
  player.Press("button");
  player.MoveTo(At(-200, 60));
  player.Wait(0.5f);
  player.Lift();
  player.Wait(1);
  EXPECT_THAT(view.content->AnchoredPosition(), IsNear(Vec2(-100, 0), 0.1f))
      << "a resting finger throws nothing";
  EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollTest, AThrowCoastsUntilItFadesOrIsStopped) {
  const auto coasted = [&](const std::function<void()>& interfere) {
    view.SetHorizontalPosition(0.5f);
    player.Drag(At(150, 0), At(0, 0), 0.15f);
    interfere();
    // Read after the interference, so that a jump made by it does not count as coasting.
    const float from = Shift();
    player.Wait(4);
    return from - Shift();
  };
  // The drag covers 150 in 0.15 s, and 850 remain to the edge, so the throw fades by itself.
  EXPECT_NEAR(coasted([] {}), 400, 50);
  EXPECT_EQ(coasted([&] { view.Stop(); }), 0);
  EXPECT_EQ(coasted([&] { view.SetHorizontalPosition(0.3f); }), 0);
  EXPECT_EQ(coasted([&] { player.Tap(At(0, 0)); }), 0);
  view.inertia = false;
  EXPECT_EQ(coasted([] {}), 0);
}

TEST_F(ScrollTest, EdgesGiveAndSpringBackOrHold) {
  for (const bool elastic : {true, false}) {
    view.elastic = elastic;
    view.SetHorizontalPosition(0);
    player.Drag(At(-100, 0), At(100, 0));
    // Past the edge, an elastic view follows 200 of finger travel by only about 70.
    EXPECT_NEAR(Shift(), elastic ? 1070 : 1000, elastic ? 10 : 0.1f);
    player.Wait(1.5f);
    EXPECT_NEAR(Shift(), 1000, 0.1f);

    // A shift of -700: the drag itself reaches -900 and the throw has to cover the rest.
    view.SetHorizontalPosition(0.85f);
    player.Drag(At(100, 0), At(-100, 0), 0.05f);
    player.Wait(2);
    EXPECT_NEAR(view.HorizontalPosition(), 1, 1e-4f) << "thrown against the far end";
  }

  // Now narrower than the view, with its pivot on the left edge, which comes to rest on the view's
  // left edge at -200.
  view.content->SetPivot({0, 0.5f});
  view.content->SetSize({100, 200});
  player.Wait(1);
  EXPECT_NEAR(Shift(), -200, 0.1f) << "short content rests by its pivot";
  EXPECT_EQ(view.HorizontalPosition(), 0);
}

TEST_F(ScrollTest, TheWheelScrollsWhicheverWayItCanAndEachChangeIsReportedOnce) {
  std::vector<Vec2> reported;
  view.onChanged.Add([&](Vec2 position) { reported.push_back(position); });
  const auto turn = [&](float notches) {
    Input::Post(Input::WheelTurn{{0, notches}});
    player.Wait(0.5f);
  };
  // A spot on the view but beside its button, which ends at 50.
  player.Tap(At(150, 0));
  view.wheelStep = 100;
  // Two notches of 100 are 200 of the 2000 overhang, from 0.5 to 0.6. Fifty would go far beyond
  // and stop at 1, still with one report.
  turn(-2);
  turn(-50);
  EXPECT_THAT(reported, ElementsAre(IsNear(Vec2(0.6f, 0)), IsNear(Vec2(1, 0))));

  view.vertical = true;
  view.content->SetSize({2400, 600});
  view.SetVerticalPosition(1);
  EXPECT_NEAR(view.content->AnchoredPosition().y, -200, 0.1f);
  // With both ways open the wheel goes vertical: 100 of 600 - 200 = 400 takes a quarter off.
  turn(-1);
  EXPECT_THAT(view.Position(), IsNear(Vec2(1, 0.75f)));
}

// Five cells of 100 by 50, 10 apart, in a rectangle of 400 by 300.
class GridTest : public CanvasTest {
 protected:
  GridTest() {
    Lay({});
    for (const char* name : {"a", "b", "c", "d", "e"}) Frame(name, {}, "grid");
  }

  void Lay(GridLayout layout) {
    layout.cellSize = {100, 50};
    layout.spacing = {10, 10};
    // Assigns only the layout part of the grid and leaves the rest of the component as it is.
    static_cast<GridLayout&>(grid) = layout;
  }

  // Of the cell's top left corner, from that of the grid.
  static Vec2 Inset(std::string_view name) {
    // The local position is that of the pivot, so the way from pivot to corner is added; the
    // result counts downwards from the top.
    const Vec2 corner = Vec2(Named(name)->LocalPosition()) + Named(name)->LocalRect().At({0, 1});
    return (corner - Named("grid")->LocalRect().At({0, 1})) * Vec2(1, -1);
  }

  Grid& grid = *Frame("grid", {400, 300})->Add<Grid>();
};

TEST_F(GridTest, PlacesCellsAtOnce) {
  struct Case {
    GridLayout layout;
    Vec2 lastCell, size;
  };
  // Three columns take 320 of the 400, so the fifth cell is second in the second row, at (110,
  // 60). A left padding of 80 still leaves exactly 320; one more on the right forces two columns.
  // With rows given, cells fill column by column.
  const Case cases[] = {
      {{}, {110, 60}, {400, 300}},
      {{.padding = {.left = 80, .top = 5}}, {190, 65}, {400, 300}},
      {{.padding = {.left = 80, .right = 1}}, {80, 120}, {400, 300}},
      {{.rows = 3}, {110, 60}, {400, 300}},
      {{.columns = 2, .alignment = {0.5f, 0}}, {95, 250}, {400, 300}},
      {{.padding = {1, 2, 3, 4}, .rows = 2, .fitsSize = true}, {221, 4}, {324, 116}},
      {{.fitsSize = true}, {110, 60}, {400, 110}},
  };
  // Its corner must land in the same place wherever the pivot is.
  Named("e")->SetPivot({1, 0});
  for (const Case& c : cases) {
    SCOPED_TRACE(&c - cases);
    // An earlier case may have fitted the size to its cells.
    Named("grid")->SetSize({400, 300});
    Lay(c.layout);
    grid.Arrange();
    EXPECT_THAT(Inset("e"), IsNear(c.lastCell));
    EXPECT_THAT(Named("grid")->Size(), IsNear(c.size));
  }
}

TEST_F(GridTest, FollowsChangesAndOtherwiseLeavesCellsAlone) {
  // The changes add up: without a, e opens the second row; without b too, it closes the first. A
  // width of 50 still gets one column. The last change moves e by hand, 57 - 50 = 7, and the grid
  // lets it be.
  const std::pair<std::function<void()>, Vec2> changes[] = {
      {[] { Named("a")->SetActive(false); }, {0, 60}},
      {[] { Named("b")->Destroy(); }, {220, 0}},
      {[&] { grid.spacing.x = 0; }, {200, 0}},
      {[] {
         Named("grid")->SetSize({50, 300});
       },
       {0, 120}},
      {[] { Named("e")->SetSiblingIndex(0); }, {0, 0}},
      {[] {
         Named("e")->SetAnchoredPosition({57, -25});
       },
       {7, 0}},
  };
  for (const auto& [change, inset] : changes) {
    // Lets earlier changes settle, so that the single step after the change has to suffice.
    stage.Step(2);
    change();
    stage.Step();
    EXPECT_THAT(Inset("e"), IsNear(inset));
  }
}

}  // namespace
}  // namespace starpath
