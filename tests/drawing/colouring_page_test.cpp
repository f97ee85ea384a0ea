// The page of the colouring book's strokes, as the frame shows it: strokes and stamps above the parts and
// under the outline in the order of their making; a stroke that shows once drawn, goes with an undo, comes
// back with a redo and goes with a clearing or another figure; strokes that stay where they were drawn in
// the world when the view zooms and pans; a stroke that grows or drips over the page until it settles; and
// a frame that changes nothing paints no page.
#include "colouring_book.h"
#include "drawing/colouring/camera_gestures.h"
#include "engine/input/input.h"
#include "engine/render/cached_group.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"

namespace starpath {
namespace {

using Action = Input::PointerChange::Action;

constexpr Texel kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kGreen{0, 255, 0, 255};
constexpr Texel kWhite{255, 255, 255, 255}, kPaper{40, 40, 40, 255};

// The main camera shows the figure, and the drawing camera the contents, as in the colouring book's scene.
constexpr auto kObjects = R"(
  {"name": "DrawCamera", "components": [{"class": "Camera", "depth": 1, "layers": ["MiddleCamera"]}, {"class": "CameraZoom"}]},
  {"name": "crayon", "components": [{"class": "Tool", "feature": "Line", "lineThicknessFactor": 2}]},
  {"name": "brush", "components": [{"class": "Tool", "feature": "Line", "lineThicknessFactor": 2, "createPaintLines": true}]},
  {"name": "stamps", "components": [{"class": "Tool", "feature": "Stamp"}]},
  {"name": "red", "components": [{"class": "Image", "sprite": "white"},
    {"class": "ToolContent", "applyColor": true, "gradientColor": {"keys": [{"time": 0, "color": "#ff0000"}]}}]},
  {"name": "blue", "components": [{"class": "Image", "sprite": "white"},
    {"class": "ToolContent", "applyColor": true, "gradientColor": {"keys": [{"time": 0, "color": "#0000ff"}]}}]},
  {"name": "glaze", "components": [{"class": "Image", "sprite": "white"},
    {"class": "ToolContent", "applyColor": true, "gradientColor": {"keys": [{"time": 0, "color": "#ff800080"}, {"time": 1, "color": "#2040ffc0"}]}}]},
  {"name": "thin", "components": [{"class": "Image"}, {"class": "ThicknessSize", "value": 0.1}]},)";

constexpr auto kFields = R"(, "linePrefab": "Prefabs/Line", "stampPrefab": "Prefabs/Stamp",
  "currentTool": "crayon", "currentToolContent": "red", "currentThickness": "thin", "drawCamera": "DrawCamera")";

class ColouringPage : public ColouringBook {
 protected:
  ColouringPage() {
    stage.AddAsset("Prefabs/Line.json", R"({"objects": [{"name": "stroke", "components": [
      {"class": "LineRenderer", "capVertices": 6}, {"class": "Line", "paintLinePrefab": "Prefabs/Drip"}]}]})");
    stage.AddAsset("Prefabs/Drip.json", R"({"objects": [{"name": "drip", "components": [
      {"class": "LineRenderer", "capVertices": 6}, {"class": "PaintLine"}]}]})");
    stage.AddAsset("Prefabs/Stamp.json",
                   R"({"objects": [{"name": "star", "components": [{"class": "SpriteRenderer"}]}]})");
    Visit(kObjects, kFields);
    for (const int figure : {0, 1}) {
      for (const ObjectRef& part : Figure(figure)->Child("Parts")->Children()) part->layer = "MiddleCamera";
      Figure(figure)->Child("Figure")->layer = "MiddleCamera";
    }
    Camera::Main()->layers = {"Default"};
    Camera::Main()->background = {40 / 255.0f, 40 / 255.0f, 40 / 255.0f, 1};
  }

  static Camera& view() { return Named<Camera>("DrawCamera"); }
  static CachedGroup& page() { return *DrawGameManager::CurrentContents()->Object()->Get<CachedGroup>(); }
  static std::vector<ObjectRef> Drawn() { return DrawGameManager::CurrentContents()->Object()->Children(); }
  static void Choose(std::string_view tool, std::string_view content = "red") {
    manager().currentTool = &Named<Tool>(tool);
    manager().currentToolContent = &Named<ToolContent>(content);
  }

  // Where the world point shows now, and what the frame shows there.
  static Vec2 OnScreen(Vec2 world) { return Vec2(view().ToScreen({world, 0})); }
  Texel Seen(Vec2 world) { return SeenOnScreen(OnScreen(world)); }
  Texel SeenOnScreen(Vec2 screen) {
    const glm::ivec2 pixel = glm::floor(screen);
    return stage.Look().At(pixel.x, pixel.y);
  }

  // A stroke of the finger between two world points, as the drawing camera shows them.
  void Stroke(Vec2 from, Vec2 to) {
    Input::Post(Input::PointerChange{1, Action::Down, OnScreen(from)});
    stage.Step();
    for (int i = 1; i <= 20; ++i) {
      Input::Post(Input::PointerChange{1, Action::Move, OnScreen(glm::mix(from, to, i / 20.0f))});
      stage.Step();
    }
    Input::Post(Input::PointerChange{1, Action::Up, OnScreen(to)});
    stage.Step(2);
  }
  void Tap(Vec2 world) {
    Input::Post(Input::PointerChange{1, Action::Down, OnScreen(world)});
    stage.Step();
    Input::Post(Input::PointerChange{1, Action::Up, OnScreen(world)});
    stage.Step(2);
  }
  int Paintings() const { return page().Repaintings() + page().Additions(); }
};

TEST_F(ColouringPage, AStrokeShowsOnceDrawnGoesWithAnUndoAndComesBackWithARedo) {
  EXPECT_EQ(Seen({0, -2}), kPaper);
  Stroke({-3, -2}, {3, -2});
  EXPECT_EQ(Seen({0, -2}), kRed);
  EXPECT_EQ(Seen({0, -2.3f}), kPaper);
  const int painted = Paintings();
  EXPECT_GT(painted, 0) << "it is on the page";
  stage.Step(3);
  EXPECT_EQ(Seen({0, -2}), kRed);
  EXPECT_EQ(Paintings(), painted) << "a frame that changes nothing paints no page";

  CurrentHistory()->UnDo();
  EXPECT_EQ(Seen({0, -2}), kPaper);
  CurrentHistory()->Redo();
  EXPECT_EQ(Seen({0, -2}), kRed);

  // A second stroke joins it, and an undo takes the second alone.
  Choose("crayon", "blue");
  Stroke({0, -3}, {0, 3});
  EXPECT_EQ(Seen({0, 2}), kBlue);
  EXPECT_EQ(Seen({0, -2}), kBlue) << "the later stroke lies over the earlier";
  EXPECT_EQ(Seen({-2, -2}), kRed);
  CurrentHistory()->UnDo();
  EXPECT_EQ(Seen({0, 2}), kPaper);
  EXPECT_EQ(Seen({0, -2}), kRed);

  // An undone stroke that a new one replaces is gone for good.
  Choose("crayon", "red");
  Stroke({-3, 2}, {3, 2});
  EXPECT_EQ(Seen({0, 2}), kRed);
  EXPECT_EQ(Seen({0, 0.5f}), kPaper);
  CurrentHistory()->Redo();
  EXPECT_EQ(Seen({0, 0.5f}), kPaper);
}

TEST_F(ColouringPage, StrokesAndStampsLieAboveThePartsAndUnderTheOutlineInTheOrderOfTheirMaking) {
  // The ear, a white part at (-1.5, 0), and an outline over its middle.
  const ObjectRef outline = Figure(0)->Child("Figure");
  const Ref<SpriteRenderer> line = outline->Add<SpriteRenderer>();
  line->sprite = std::make_shared<Picture>(Bitmap(20, 20, kGreen));
  line->sortingOrder = 40;
  outline->SetPosition({-1.5f, 0, 0});
  EXPECT_EQ(Seen({-1.8f, 0}), kWhite);

  Stroke({-3, 0}, {0, 0});
  Choose("stamps", "blue");
  Tap({-2.5f, 0});
  Choose("crayon", "red");
  Stroke({-2.5f, -1}, {-2.5f, 1});
  stage.Step();
  EXPECT_EQ(Seen({-1.8f, 0}), kRed) << "over the part";
  EXPECT_EQ(Seen({-1.5f, 0}), kGreen) << "under the outline";
  EXPECT_EQ(Seen({-2.2f, 0}), kBlue) << "the stamp over the first stroke";
  EXPECT_EQ(Seen({-2.5f, 0}), kRed) << "the second stroke over the stamp";
  EXPECT_EQ(Seen({-2.5f, 0.8f}), kRed);

  CurrentHistory()->UnDo();
  EXPECT_EQ(Seen({-2.5f, 0}), kBlue);
  CurrentHistory()->UnDo();
  EXPECT_EQ(Seen({-2.5f, 0}), kRed) << "the first stroke, the stamp gone";
  EXPECT_EQ(Seen({-2.2f, 0.3f}), kPaper);
}

TEST_F(ColouringPage, StrokesStayWhereTheyWereDrawnInTheWorldAsTheViewZoomsAndPans) {
  Stroke({-3, -2}, {3, -2});
  const Vec2 before = OnScreen({0, -2});
  EXPECT_EQ(SeenOnScreen(before), kRed);
  const int repainted = page().Repaintings();

  CameraZoom::currentOrthographicSize = 2;
  view().Object()->SetPosition({1, -0.5f, 0});
  stage.Wait(2);
  ASSERT_NEAR(view().orthographicSize, 2, 0.01f);
  EXPECT_EQ(Seen({0, -2}), kRed);
  EXPECT_EQ(page().Repaintings(), repainted + 1);
  EXPECT_EQ(Seen({2.9f, -2}), kRed);
  EXPECT_EQ(Seen({0, -2.15f}), kPaper);
  EXPECT_NE(SeenOnScreen(before), kRed) << "not where the view showed it before";

  // A stroke drawn in the zoomed view lies where the finger was in the world.
  Stroke({0, -1.5f}, {0, 0});
  CameraZoom::ResetZoom();
  view().Object()->SetPosition({0, 0, 0});
  stage.Wait(1);
  EXPECT_EQ(Seen({0, -1}), kRed);
  EXPECT_EQ(Seen({0.2f, -1}), kPaper);
  EXPECT_EQ(SeenOnScreen(before), kRed);

  // The view put back within a step, as the finish does before it photographs the frame.
  view().orthographicSize = 2;
  const Bitmap photographed =
      Renderer::Current()->ReadFrame({OnScreen({-0.5f, -1.25f}), OnScreen({0.5f, -0.75f})});
  const glm::ivec2 middle{photographed.width / 2, photographed.height / 2};
  EXPECT_EQ(photographed.At(middle.x, middle.y), kRed);
  EXPECT_EQ(photographed.At(photographed.width / 5, middle.y), kPaper);
}

TEST_F(ColouringPage, ThePageShowsWhatDrawingEachStrokeWouldShowEvenWhereTranslucentStrokesCross) {
  Choose("crayon", "glaze");
  Named<ThicknessSize>("thin").value = 0.3f;
  CameraZoom::currentOrthographicSize = 2.7f;
  view().Object()->SetPosition({0.3f, -0.2f, 0});
  stage.Wait(2);
  for (int i = 0; i < 6; ++i) Stroke({-3.0f + 0.7f * i, -1.5f}, {-1.0f + 0.5f * i, 1.2f - 0.4f * i});
  Stroke({-3, -0.6f}, {3, 0.4f});
  const Bitmap paged = stage.Look();
  ASSERT_GT(page().Repaintings() + page().Additions(), 0);
  // Each stroke drawn on its own, as without a page, by the drawing camera.
  page().SetEnabled(false);
  for (const ObjectRef& stroke : Drawn()) stroke->layer = DrawGameManager::kContentsLayer;
  const Bitmap drawn = stage.Look();
  ASSERT_EQ(paged.texels.size(), drawn.texels.size());
  int most = 0, differing = 0;
  for (size_t i = 0; i < paged.texels.size(); ++i) {
    const Texel a = paged.texels[i], b = drawn.texels[i];
    const int by = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
    most = std::max(most, by);
    differing += by > 0;
  }
  EXPECT_LE(most, 2) << "only by the rounding of the blending, in " << differing << " pixels";
  EXPECT_NE(paged.At(static_cast<int>(OnScreen({0, -0.1f}).x), static_cast<int>(OnScreen({0, -0.1f}).y)),
            kPaper);
}

TEST_F(ColouringPage, ClearingOrShowingAnotherFigureEmptiesIt) {
  Stroke({-3, -2}, {3, -2});
  manager().NextShape();
  stage.Step();
  EXPECT_EQ(Seen({0, -2}), kPaper) << "the other figure has none";
  Stroke({-3, 2}, {3, 2});
  EXPECT_EQ(Seen({0, 2}), kRed);
  manager().PreviousShape();
  stage.Step();
  EXPECT_EQ(Seen({0, -2}), kRed);
  EXPECT_EQ(Seen({0, 2}), kPaper);

  manager().CleanCurrentShapeScreen();
  stage.Step();
  EXPECT_EQ(Seen({0, -2}), kPaper);
  // A stroke after the clearing, in the place of the first.
  Stroke({-3, -2}, {0, -2});
  EXPECT_EQ(Seen({-1, -2}), kRed);
  EXPECT_EQ(Seen({2, -2}), kPaper);
}

TEST_F(ColouringPage, AStrokeIsDrawnOverThePageWhileItGrowsAndWhileItsDripsRun) {
  Stroke({-3, -2}, {3, -2});
  Input::Post(Input::PointerChange{1, Action::Down, OnScreen({-3, 2})});
  stage.Step();
  for (int i = 1; i <= 10; ++i) {
    Input::Post(Input::PointerChange{1, Action::Move, OnScreen({-3 + 0.3f * i, 2})});
    stage.Step();
    EXPECT_EQ(Seen({-3 + 0.3f * i - 0.1f, 2}), kRed) << "as far as the finger, after " << i;
  }
  EXPECT_EQ(page().liveFrom, Drawn().back());
  EXPECT_EQ(Seen({0, -2}), kRed);
  Input::Post(Input::PointerChange{1, Action::Up, OnScreen({0, 2})});
  stage.Step(2);
  EXPECT_FALSE(page().liveFrom);

  // The drips run down from the stroke and thin out; once all have settled it is kept on the page as it is.
  Choose("brush");
  Stroke({-3, 0}, {3, 0});
  const ObjectRef dripping = Drawn().back();
  std::vector<Ref<PaintLine>> drips;
  for (const ObjectRef& drip : dripping->Children()) drips.push_back(drip->Get<PaintLine>());
  ASSERT_FALSE(drips.empty());
  EXPECT_EQ(page().liveFrom, dripping);
  const auto running = [&] {
    return std::ranges::any_of(drips, [](const Ref<PaintLine>& drip) { return drip->isLerping; });
  };
  stage.WaitUntil([&] { return !running(); }, 120);
  stage.Step();
  EXPECT_FALSE(page().liveFrom);
  int seen = 0;
  for (const Ref<PaintLine>& drip : drips) {
    EXPECT_EQ(drip->secondPoint, Vec3(Vec2(drip->targetPoint), drip->secondPoint.z));
    // Halfway down, below the stroke, where it is at least a fiftieth of a unit wide.
    const Vec2 halfway = glm::mix(Vec2(drip->firstPoint), Vec2(drip->targetPoint), 0.5f);
    if (drip->firstPoint.y - halfway.y < 0.15f) continue;
    EXPECT_EQ(Seen(halfway), kRed) << "at " << halfway.x;
    ++seen;
  }
  EXPECT_GT(seen, 0);
}

}  // namespace
}  // namespace starpath
