// The colouring book's tools at work: the line tool's strokes, dots and interrupted strokes, the stamp, and
// the fill that records a repeated tap once; each into the shown figure's contents and history.
#include "colouring_book.h"
#include "drawing/colouring/camera_gestures.h"
#include "engine/input/input.h"
#include "engine/ui/grid.h"
#include "engine/ui/image.h"

namespace starpath {
namespace {

using Action = Input::PointerChange::Action;

// The list ends in a comma because it is spliced in ahead of other scene objects. The crayon's
// factor of 2 and the thickness of 0.1 give the stroke width of 0.2 checked below.
constexpr auto kTools = R"(
  {"name": "crayon", "components": [{"class": "Tool", "feature": "Line", "lineThicknessFactor": 2}]},
  {"name": "bucket", "components": [{"class": "Tool", "feature": "Fill"}]},
  {"name": "stamps", "components": [{"class": "Tool", "feature": "Stamp"}]},
  {"name": "red", "components": [{"class": "Image", "sprite": "white"},
    {"class": "ToolContent", "applyColor": true, "gradientColor": {"keys": [{"time": 0, "color": "#ff0000"}]}}]},
  {"name": "thin", "components": [{"class": "Image"}, {"class": "ThicknessSize", "value": 0.1}]},
  {"name": "Cursor", "scale": [1.2, 1.2, 1]},)";

// These fields begin with a comma because they continue an object that already has some. The names
// must match objects in the list above and the prefabs that the fixture adds.
constexpr auto kControllerFields = R"(, "linePrefab": "Prefabs/Line", "stampPrefab": "Prefabs/Stamp",
  "currentTool": "crayon", "currentToolContent": "red", "currentThickness": "thin", "cursor": "Cursor")";

class ColouringTools : public ColouringBook {
 protected:
  // The prefabs are added before the visit, whose fields refer to them by path.
  ColouringTools() {
    stage.AddAsset("Prefabs/Line.json", R"({"objects": [{"name": "stroke", "components": [
      {"class": "LineRenderer", "capVertices": 6}, {"class": "Line"}]}]})");
    stage.AddAsset("Prefabs/Stamp.json",
                   R"({"objects": [{"name": "star", "components": [{"class": "SpriteRenderer"}]}]})");
    Visit(kTools, kControllerFields);
  }

  // Sets the field directly and not through ChooseTool, so the content in hand stays red and the
  // thickness stays thin. The fill and stamp tests count on that red.
  static void Choose(std::string_view tool) { manager().currentTool = &Named<Tool>(tool); }
  // Lists what was drawn in the order of its making. An undone stroke is only switched off, so it
  // still counts here.
  static std::vector<ObjectRef> Drawn() { return DrawGameManager::CurrentContents()->Object()->Children(); }
  static Vec2 OnScreen(Vec2 world) { return Vec2(Camera::Main()->ToScreen({world, 0})); }
};

TEST_F(ColouringTools, AStrokeFollowsTheFingerInTheToolsColourAndWidthAndIsUndone) {
  player.Drag(OnScreen({-3, -2}), OnScreen({3, -2}), 0.5f);
  ASSERT_EQ(Drawn().size(), 1u);
  const ObjectRef stroke = Drawn()[0];
  EXPECT_EQ(stroke->name, "Line");
  // Only the Line component goes from the object; the LineRenderer with its points stays and is
  // what the frame shows.
  EXPECT_FALSE(stroke->Get<Line>()) << "the tool lets go of it once the finger lifts";
  const LineRenderer& band = *stroke->Get<LineRenderer>();
  // The number of points depends on how many steps the drag takes, so only a lower bound is
  // checked, while the two ends are held to the finger's path.
  EXPECT_GT(band.PositionCount(), 10);
  EXPECT_NEAR(band.Positions().front().x, -3, 0.01f);
  EXPECT_NEAR(band.Positions().back().x, 3, 0.01f);
  EXPECT_FLOAT_EQ(band.startWidth, 0.2f);  // Its thickness, twice for this tool.
  EXPECT_EQ(band.colorGradient.First(), (Color{1, 0, 0, 1}));
  EXPECT_EQ(band.sortingOrder, 30);
  EXPECT_EQ(DrawGameManager::CurrentContents()->currentSortingOrder, 1);
  EXPECT_EQ(Named("Cursor")->LocalScale().x, 1.2f) << "back to its size";

  EXPECT_TRUE(Named<Button>("undo").interactable);
  // The undo must hide the stroke and not destroy it, since the next line still reaches the object
  // through its reference.
  CurrentHistory()->UnDo();
  EXPECT_FALSE(stroke->IsActive());
}

TEST_F(ColouringTools, ATapIsADotOrNothingAndASecondFingerEndsAStrokeWhereItIs) {
  player.Tap(OnScreen({0, -2}));
  ASSERT_EQ(Drawn().size(), 1u);
  const LineRenderer& dot = *Drawn()[0]->Get<LineRenderer>();
  // A tap gives no path, so the dot is a band of two points 0.015 apart, the first to the right of
  // the second. At a width of 0.2 it is nearly all round end.
  ASSERT_EQ(dot.PositionCount(), 2);
  EXPECT_NEAR(dot.Positions()[0].x - dot.Positions()[1].x, 0.015f, 1e-5f);

  // The switch stays off for the rest of this test, so the interrupted stroke below is drawn
  // without round ends too.
  Named<Tool>("crayon").roundedEdges = false;
  player.Tap(OnScreen({1, -2}));
  stage.Step();
  EXPECT_EQ(Drawn().size(), 1u) << "a tap without round ends leaves nothing";
  // The one record is the first dot's; the tap that left nothing must not leave an undo step that
  // does nothing.
  EXPECT_EQ(CurrentHistory()->GetPoolSize(), 1);

  // The pointer changes are posted by hand because the second finger has to come down while the
  // first is still drawing.
  const Vec2 from = OnScreen({-3, 2});
  Input::Post(Input::PointerChange{1, Action::Down, from});
  stage.Step();
  for (int i = 1; i <= 5; ++i) {
    // Five moves of 20 pixels take the finger 100 pixels to the right, one step each so that each
    // is handled in its own frame.
    Input::Post(Input::PointerChange{1, Action::Move, from + Vec2(20.0f * i, 0)});
    stage.Step();
  }
  Input::Post(Input::PointerChange{2, Action::Down, OnScreen({2, 2})});
  stage.Step();
  // The count is taken after the second finger's step, so it is the length at which the stroke was
  // ended. The later jump from 100 to 300 pixels must not add to it.
  const int points = Drawn().back()->Get<LineRenderer>()->PositionCount();
  Input::Post(Input::PointerChange{1, Action::Move, from + Vec2(300, 0)});
  stage.Step();
  EXPECT_EQ(Drawn().back()->Get<LineRenderer>()->PositionCount(), points) << "it takes no more points";
  // Both fingers are lifted before the totals are read: two objects and two records, the dot and
  // the interrupted stroke, which is recorded once although it ended early.
  Input::Post(Input::PointerChange{1, Action::Up, from + Vec2(300, 0)});
  Input::Post(Input::PointerChange{2, Action::Up, OnScreen({2, 2})});
  stage.Wait(0.2f);
  EXPECT_EQ(Drawn().size(), 2u);
  EXPECT_EQ(CurrentHistory()->GetPoolSize(), 2);
  CurrentHistory()->UnDo();
  EXPECT_FALSE(Drawn().back()->IsActive());
}

TEST_F(ColouringTools, AFillColoursThePartOnceForARepeatedTap) {
  Choose("bucket");
  const Vec2 ear = OnScreen(Vec2(Part(0, "ear").Object()->Position()));
  player.Tap(ear);
  EXPECT_TRUE(ShapePart::SameColor(Part(0, "ear").targetColor, {1, 0, 0, 1}));
  // The colour is also kept by the part's name in the figure's contents, apart from the part
  // itself.
  EXPECT_EQ(DrawGameManager::CurrentContents()->shapePartsColors.at("ear"), (Color{1, 0, 0, 1}));
  player.Tap(ear);
  EXPECT_EQ(CurrentHistory()->GetPoolSize(), 1) << "the same colour again records nothing";
  // The dot comes between two fills of the same red. The records go 1 for the fill, still 1 for
  // its repeat, 2 with the dot and 3 with the next fill, so a repeat is judged by the last action
  // and not by the part's colour.
  Choose("crayon");
  player.Tap(OnScreen({0, -2}));
  Choose("bucket");
  player.Tap(ear);
  EXPECT_EQ(CurrentHistory()->GetPoolSize(), 3) << "after another action it records again";
  player.Tap(OnScreen({0, 3}));  // On no part.
  EXPECT_EQ(CurrentHistory()->GetPoolSize(), 3);
}

TEST_F(ColouringTools, AStampLandsUnderTheFingerTurnedALittleInTheContentsColour) {
  Choose("stamps");
  player.Tap(OnScreen({2, 2}));
  ASSERT_EQ(Drawn().size(), 1u);
  const ObjectRef stamp = Drawn()[0];
  EXPECT_EQ(stamp->name, "Stamp");
  EXPECT_NEAR(stamp->Position().x, 2, 0.02f);
  EXPECT_NEAR(stamp->Position().y, 2, 0.02f);
  const float turn = stamp->LocalAngles().z;
  // Any whole degree from -15 to 14 passes, so the test does not depend on one turn. The angle has
  // to be signed: a turn of -10 given as 350 would fail.
  EXPECT_TRUE(turn >= -15 && turn <= 14 && turn == std::round(turn)) << turn;
  const SpriteRenderer& sprite = *stamp->Get<SpriteRenderer>();
  // The stamp takes its picture from the Image beside the content in hand, here the white one, and
  // the content's red tints it.
  EXPECT_EQ(sprite.sprite, Named<Image>("red").sprite);
  EXPECT_EQ(sprite.color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(sprite.sortingOrder, 1);
  EXPECT_EQ(CurrentHistory()->GetPoolSize(), 1);
}

}  // namespace
}  // namespace starpath

namespace starpath {
namespace {

// Two tools of two colours each, and the panel that shows the current tool's.
constexpr auto kBar = R"(
  {"name": "templates", "children": [
    {"name": "red", "components": [{"class": "Image", "sprite": "redPot"}, {"class": "Button"},
      {"class": "ToolContent", "applyColor": true, "gradientColor": {"keys": [{"time": 0, "color": "#ff0000"}]}}]},
    {"name": "blue", "components": [{"class": "Image", "sprite": "bluePot"}, {"class": "Button"},
      {"class": "ToolContent", "applyColor": true, "gradientColor": {"keys": [{"time": 0, "color": "#0000ff"}]}}]},
    {"name": "star", "components": [{"class": "Image", "sprite": "starPot"}, {"class": "ToolContent"}]},
    {"name": "heart", "components": [{"class": "Image", "sprite": "heartPot"}, {"class": "ToolContent"}]}]},
  {"name": "bar", "components": [{"class": "Canvas"}], "children": [
    {"name": "panel", "size": [400, 400], "components": [{"class": "Grid"}]}]},
  {"name": "crayon", "components": [{"class": "Image"}, {"class": "Tool", "feature": "Line", "contents": ["red", "blue"],
    "sliderContentsCellSize": [80, 80]}]},
  {"name": "stamps", "components": [{"class": "Image"}, {"class": "Tool", "feature": "Stamp", "contents": ["star", "heart"],
    "useAsCursor": true}]},
  {"name": "hand", "components": [{"class": "Image"}, {"class": "Tool", "feature": "Hand"}]},
  {"name": "thin", "components": [{"class": "Image"}, {"class": "ThicknessSize", "value": 0.1}]},
  {"name": "thick", "components": [{"class": "Image"}, {"class": "ThicknessSize", "value": 0.3}]},)";

// No content is named here, so the one in hand has to come from the crayon's own list.
constexpr auto kBarFields =
    R"(, "currentTool": "crayon", "currentThickness": "thin", "toolContentsParent": "bar/panel",
  "thicknessSizeImages": ["thin", "thick"])";

class ColouringToolBar : public ColouringBook {
 protected:
  ColouringToolBar() {
    // The pictures are alike in size and blank, so the tests tell them apart by path.
    for (const char* pot : {"redPot", "bluePot", "starPot", "heartPot"}) stage.AddPicture(pot, Bitmap(8, 8));
    Visit(kBar, kBarFields);
  }
  // The panel keeps the copies of all tools at once, so those switched off are left out; the names
  // come in the panel's order.
  static std::vector<std::string> Shown() {
    std::vector<std::string> shown;
    for (const ObjectRef& copy : Named("bar/panel")->Children()) {
      if (copy->IsSwitchedOn()) shown.push_back(copy->name);
    }
    return shown;
  }
  static std::string IconOf(std::string_view tool) {
    // The tools start without a sprite, so the picture may be null until a colour is chosen.
    const PicturePtr& icon = Named<Image>(tool).sprite;
    return icon ? icon->Path() : "";
  }
};

TEST_F(ColouringToolBar, ThePanelHoldsEveryToolsContentsAndShowsTheCurrentOnes) {
  // Two copies for the crayon and two for the stamps; the hand has no contents and adds none.
  ASSERT_EQ(Named("bar/panel")->Children().size(), 4u);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"red", "blue"}));
  EXPECT_FLOAT_EQ(Named("bar/panel")->Children()[0]->LocalAngles().z, 135);
  EXPECT_EQ(Named<Grid>("bar/panel").cellSize, Vec2(80, 80));
  // The copies take the templates' places, and the first colour is the one in hand.
  EXPECT_EQ(Named<Tool>("crayon").contents[0]->Parent(), Named("bar/panel"));
  EXPECT_EQ(manager().currentToolContent->Object(), Named<Tool>("crayon").contents[0]);
  // Both thickness images take the colour in hand, and half opacity marks the chosen one.
  EXPECT_EQ(Named<Image>("thin").color, (Color{1, 0, 0, 0.5f}));
  EXPECT_EQ(Named<Image>("thick").color, (Color{1, 0, 0, 1}));

  // Unlike setting the field, ChooseTool also changes the panel, the content in hand and whether
  // the camera can be dragged.
  manager().ChooseTool(&Named<Tool>("stamps"));
  EXPECT_EQ(Shown(), (std::vector<std::string>{"star", "heart"}));
  EXPECT_EQ(manager().currentToolContent->Object()->name, "star");
  EXPECT_FALSE(CameraDrag::isRunning);
  manager().ChooseTool(&Named<Tool>("hand"));
  EXPECT_TRUE(Shown().empty());
  EXPECT_TRUE(CameraDrag::isRunning);
}

// The board round the panel is as tall as what the tool puts there: the thicknesses only for a line tool,
// and no board at all for a tool with nothing to choose.
TEST_F(ColouringBook, TheBoardOfContentsFitsWhatTheToolPutsInIt) {
  // This test stands on the base fixture because the tool bar's constructor has already made its
  // visit, without a board. It therefore adds the pictures and visits by itself.
  for (const char* pot : {"redPot", "bluePot", "starPot", "heartPot"}) stage.AddPicture(pot, Bitmap(8, 8));
  Visit(std::string(kBar) + R"(
    {"name": "board", "size": [250, 600]}, {"name": "row", "size": [226, 70]},)",
        std::string(kBarFields) +
            R"(, "contentsPanel": "board", "thicknessRow": "row", "contentsPadding": 10)");
  const ObjectRef board = Named("board"), row = Named("row");
  EXPECT_FLOAT_EQ(board->Size().y, 10 + 80 + 10 + 70 + 10) << "one row of two crayons, and the thicknesses";
  EXPECT_TRUE(row->IsActive());

  // The cell size is set before the tool is chosen, because the choice lays out the board. The
  // height falls from 180 to 140: the cells are 120 tall, and the thickness row goes with its
  // padding.
  Named<Tool>("stamps").sliderContentsCellSize = {150, 120};
  manager().ChooseTool(&Named<Tool>("stamps"));
  EXPECT_FLOAT_EQ(board->Size().y, 10 + 120 + 10) << "two stamps, two to a row of the grid";
  EXPECT_FALSE(row->IsActive());
  EXPECT_FLOAT_EQ(Named("bar/panel")->Size().y, 120);

  manager().ChooseTool(&Named<Tool>("hand"));
  EXPECT_FALSE(board->IsActive());
  // Going back from the hand must bring back the board and its thickness row, so the height is 180
  // again.
  manager().ChooseTool(&Named<Tool>("crayon"));
  EXPECT_TRUE(board->IsActive());
  EXPECT_FLOAT_EQ(board->Size().y, 180);
}

TEST_F(ColouringToolBar, AColourChosenInThePanelGoesToTheToolsIconsAndTheThicknesses) {
  // After the visit the tool's contents are the copies in the panel, so the tap lands on the blue
  // copy and its Button.
  player.Tap(Named<Tool>("crayon").contents[1]);  // Blue.
  EXPECT_EQ(manager().currentToolContent->Object()->name, "blue");
  EXPECT_EQ(Named<Tool>("crayon").selectedContentIndex, 1);
  EXPECT_EQ(IconOf("crayon"), "bluePot");
  EXPECT_NE(IconOf("stamps"), "bluePot") << "a tool that is its own cursor keeps its icon";
  // Thin is still the chosen thickness, so thick shows the new blue at full opacity.
  EXPECT_EQ(Named<Image>("thick").color, (Color{0, 0, 1, 1}));

  manager().ChooseThickness(&Named<ThicknessSize>("thick"));
  EXPECT_EQ(manager().currentThickness->Object(), Named("thick"));
  EXPECT_FLOAT_EQ(Named<Image>("thick").color.a, 0.5f);
  // The stamp tool must be chosen first: the same call that picked thick for the crayon now has to
  // leave the thickness as it was.
  manager().ChooseTool(&Named<Tool>("stamps"));
  manager().ChooseThickness(&Named<ThicknessSize>("thin"));
  EXPECT_EQ(manager().currentThickness->Object(), Named("thick")) << "only for a line tool";
}

}  // namespace
}  // namespace starpath
