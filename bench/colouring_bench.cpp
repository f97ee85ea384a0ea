#include "drawing/colouring_book.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/render/cached_group.h"
#include "measure.h"
#include "scribble.h"

namespace starpath::bench {
namespace {

using Action = Input::PointerChange::Action;

constexpr int kStrokes = 300;
constexpr int kPointsPerStroke = 60;
constexpr int kFrames = 5 * 60;
constexpr int kUndos = 10;

// The colouring book on a sheet of paper as large as the screen, with the line tool, its colour and its
// thickness, and round-ended strokes.
class ColouringBench : public ColouringBook {
 protected:
  ColouringBench() {
    stage.AddPicture("paper", Bitmap(1664, 768, {255, 250, 240, 255}));
    stage.AddAsset("Prefabs/Line.json", R"({"objects": [{"name": "stroke", "components": [
      {"class": "LineRenderer", "capVertices": 8}, {"class": "Line"}]}]})");
    // The drawing camera shows the contents, zooms and pans; the main camera the rest.
    Visit(R"({"name": "paper", "components": [{"class": "SpriteRenderer", "sprite": "paper"}]},
      {"name": "DrawCamera", "components": [{"class": "Camera", "depth": 1, "layers": ["MiddleCamera"]},
        {"class": "CameraZoom"}, {"class": "CameraDrag"}]},
      {"name": "crayon", "components": [{"class": "Tool", "feature": "Line", "lineThicknessFactor": 2}]},
      {"name": "colour", "components": [{"class": "ToolContent", "applyColor": true}]},
      {"name": "thickness", "components": [{"class": "ThicknessSize"}]},)",
          R"(, "linePrefab": "Prefabs/Line", "currentTool": "crayon", "currentToolContent": "colour",
            "currentThickness": "thickness", "drawCamera": "DrawCamera")");
    Camera::Main()->layers = {"Default"};
  }

  // The next stroke's colours along it, and its width.
  static void ChooseAtRandom() {
    Named<ToolContent>("colour").gradientColor = {
        {{0, {Random::Float(0, 1), Random::Float(0, 1), 1, 1}}, {1, {1, Random::Float(0, 1), 0, 1}}}};
    Named<ThicknessSize>("thickness").value = Random::Float(0.05f, 0.4f) / 2;
  }

  // A finger at a world point of the page.
  static void Finger(Action action, Vec2 world) {
    Input::Post(Input::PointerChange{1, action, Vec2(Named<Camera>("DrawCamera").ToScreen({world, 0}))});
  }

  // A wandering stroke of sixty points, a step for each, through the line tool.
  void Stroke() {
    ChooseAtRandom();
    Vec2 at(Random::Float(-7, 7), Random::Float(-3.5f, 3.5f));
    float heading = Random::Float(0, 6.28f);
    Finger(Action::Down, at);
    stage.Step();
    for (int p = 1; p < kPointsPerStroke; ++p) {
      heading += Random::Float(-0.4f, 0.4f);
      at += 0.06f * Vec2(std::cos(heading), std::sin(heading));
      Finger(Action::Move, at);
      stage.Step();
    }
    Finger(Action::Up, at);
    stage.Step();
  }
};

// A page of the colouring book with three hundred strokes drawn on it through the line tool, round-ended,
// each of sixty points in colours along it; one more stroke grows every frame, as a finger draws it. Then
// the frame in which that stroke is finished, and those in which strokes are undone.
TEST_F(ColouringBench, DrawsAPageOfThreeHundredStrokesWithinAFrame) {
  Random::Seed(3);
  for (int i = 0; i < kStrokes; ++i) Stroke();
  ASSERT_EQ(CurrentHistory()->GetPoolSize(), kStrokes);
  stage.Draw();

  const CachedGroup& page = *DrawGameManager::CurrentContents()->Object()->Get<CachedGroup>();
  const int paintedBefore = page.Repaintings() + page.Additions();
  ChooseAtRandom();
  Finger(Action::Down, {-6, 0});
  std::vector<double> frames;
  for (int frame = 0; frame < kFrames; ++frame) {
    frames.push_back(TimedFrame(stage));
    Finger(Action::Move,
           {-6 + 0.04f * static_cast<float>(frame), std::sin(static_cast<float>(frame) * 0.1f)});
  }
  ASSERT_GT(
      DrawGameManager::CurrentContents()->Object()->Children().back()->Get<LineRenderer>()->PositionCount(),
      kPointsPerStroke);
  const int paintedWhileGrowing = page.Repaintings() + page.Additions() - paintedBefore;
  Finger(Action::Up, {6, 0});
  const double finishing = TimedFrame(stage) + TimedFrame(stage);
  std::vector<double> undos;
  for (int i = 0; i < kUndos; ++i) {
    CurrentHistory()->UnDo();
    undos.push_back(TimedFrame(stage));
  }
  Report("a page of 300 strokes and one growing, the median frame", Median(frames), "ms");
  Report("its 99th percentile frame", Percentile(frames, 0.99), "ms", 16);
  Report("pages painted while it grows", paintedWhileGrowing, "", 0);
  Report("the two frames in which that stroke is finished", finishing, "ms");
  Report("a frame with a stroke undone, the median", Median(undos), "ms");
}

}  // namespace
}  // namespace starpath::bench
