#include "engine/base/random.h"
#include "engine/render/line_renderer.h"
#include "measure.h"
#include "scribble.h"
#include "support/stage.h"

namespace starpath::bench {
namespace {

constexpr int kStrokes = 300;
constexpr int kPointsPerStroke = 60;
constexpr int kFrames = 5 * 60;

// A page of the colouring book with three hundred strokes on it, round-ended, each of sixty points in
// colours along it, and a few drips; one more stroke grows every frame, as a finger draws it.
TEST(ColouringBook, DrawsAPageOfThreeHundredStrokesWithinAFrame) {
  Stage stage;
  stage.AddPicture("paper", Bitmap(1664, 768, {255, 250, 240, 255}));
  stage.Set(R"({"name": "paper", "components": [{"class": "SpriteRenderer", "sprite": "paper"}]})");
  Random::Seed(3);
  const auto stroke = [](int index) {
    const ObjectRef line = SceneObject::Create(fmt::format("Line{}", index));
    const Ref<LineRenderer> band = line->Add<LineRenderer>();
    band->startWidth = band->endWidth = Random::Float(0.05f, 0.4f);
    band->capVertices = 8;
    band->sortingOrder = 30;
    band->colorGradient = {
        {{0, {Random::Float(0, 1), Random::Float(0, 1), 1, 1}}, {1, {1, Random::Float(0, 1), 0, 1}}}};
    return band;
  };
  for (int i = 0; i < kStrokes; ++i) {
    const Ref<LineRenderer> band = stroke(i);
    std::vector<Vec3> points;
    Vec2 at(Random::Float(-7, 7), Random::Float(-3.5f, 3.5f));
    float heading = Random::Float(0, 6.28f);
    for (int p = 0; p < kPointsPerStroke; ++p) {
      heading += Random::Float(-0.4f, 0.4f);
      at += 0.06f * Vec2(std::cos(heading), std::sin(heading));
      points.emplace_back(at, 0);
    }
    band->SetPositions(points);
  }
  stage.Step();

  const Ref<LineRenderer> growing = stroke(kStrokes);
  std::vector<Vec3> drawn;
  std::vector<double> frames;
  for (int frame = 0; frame < kFrames; ++frame) {
    drawn.emplace_back(-6 + 0.04f * frame, std::sin(frame * 0.1f), 0);
    growing->SetPositions(drawn);
    frames.push_back(TimedFrame(stage));
  }
  Report("a page of 300 strokes and one growing, the median frame", Median(frames), "ms");
  Report("its 99th percentile frame", Percentile(frames, 0.99), "ms", 16);
}

}  // namespace
}  // namespace starpath::bench
