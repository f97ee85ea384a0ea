/*
 * Measures what five hundred sprites, each turned and scaled by an animator and moved by a tween,
 * cost in a frame before drawing. Each of six hundred frames steps the engine and then has a
 * Painter sort and batch the scene; the medians go to Report, and only the second of them has a
 * budget.
 */
#include "engine/base/random.h"
#include "engine/render/draw_order.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "measure.h"
#include "support/stage.h"

namespace starpath::bench {
namespace {

constexpr int kSprites = 500;
constexpr int kFrames = 600;

TEST(Frame, FiveHundredAnimatedSpritesCostLittleBeforeDrawing) {
  Stage stage;
  stage.AddPicture("dot", Bitmap(64, 64, {255, 200, 0, 200}));
  stage.AddAsset("wobble.json",
                 R"({"default": "wobble", "states": {"wobble": {"length": 1, "loop": true, "tracks": [
      {"property": "angle", "keys": [{"value": 0}, {"time": 1, "value": 360}]},
      {"property": "scale", "keys": [{"value": 1}, {"time": 0.5, "value": 2, "ease": "easeOutBack"}, {"time": 1, "value": 1}]}]}}})");
  stage.AddAsset("sprite.json", R"({"objects": [{"name": "sprite", "components": [
      {"class": "SpriteRenderer", "sprite": "dot"}, {"class": "Animator", "controller": "wobble"}]}]})");
  stage.Set();
  const auto anywhere = [] { return Vec3(Random::Float(-8, 8), Random::Float(-3.5f, 3.5f), 0); };
  for (int i = 0; i < kSprites; ++i) {
    const ObjectRef sprite = Instantiate("sprite");
    sprite->SetPosition(anywhere());
    Tween::MoveTo(sprite, anywhere(), {.time = 2, .loop = LoopType::pingPong});
  }

  Painter painter;
  std::vector<double> steps, frames;
  for (int frame = 0; frame < kFrames; ++frame) {
    steps.push_back(MillisecondsOf([&] { stage.TheEngine().Step(); }));
    // Holds the step just timed plus the painting, so the budget of 1 ms covers both.
    frames.push_back(steps.back() + MillisecondsOf([&] { PaintScene(painter); }));
  }
  // Two triangles a sprite, 500 * 6 = 3000 vertices, show that none was left out of the batch.
  ASSERT_EQ(painter.Vertices().size(), kSprites * 6u);
  Report("500 sprites with an animator and a tween: the step", Median(steps), "ms");
  Report("the step, sorting and batching", Median(frames), "ms", 1);
}

}  // namespace
}  // namespace starpath::bench
