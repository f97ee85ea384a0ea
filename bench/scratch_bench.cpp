#include "drawing/scratch/scratch_mask.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "measure.h"
#include "menu/router/english_helper.h"
#include "scribble.h"
#include "support/stage.h"

namespace starpath::bench {
namespace {

constexpr int kWidth = 1024, kHeight = 768;  // Texels, one to the screen pixel.
constexpr int kMostFrames = 20 * 60;
constexpr float kSpeed = 3000;        // Screen pixels a second: a quick scribble.
constexpr float kRise = 25;           // Screen pixels up the mask at each pass across it.
constexpr int kFramesPerStroke = 40;  // The finger lifts now and then.
constexpr int kStillFrames = 60;

// A mask as large as what a 4:3 screen shows, scratched to and fro across it as fast as a child's finger
// goes, until it clears: every frame rubs a band of some fifty squares and sends it to the graphics card.
TEST(ScratchMask, RubsFastWithinAFrame) {
  Stage stage;
  stage.AddPicture("hidden", Bitmap(kWidth, kHeight, {250, 200, 40, 255}));
  stage.AddPicture("mask", Bitmap(kWidth, kHeight, {90, 150, 220, 255}));
  stage.Set(fmt::format(
      R"({{"name": "hidden", "components": [{{"class": "SpriteRenderer", "sprite": "hidden"}}]}},
         {{"name": "card", "children": [{{"name": "mask", "layer": "{}", "components": [
           {{"class": "SpriteRenderer", "sprite": "mask", "sortingOrder": 1}},
           {{"class": "BoxCollider", "size": [{}, {}]}}, {{"class": "DrawMask"}}]}}]}})",
      ScratchMask::kDrawingLayer, kWidth / Screen::kPixelsPerUnit, kHeight / Screen::kPixelsPerUnit));
  stage.Step();
  bool cleared = false;
  EnglishHelper::BeeGameActionStart([&] { cleared = true; });

  // What the two pictures cost to draw with nothing rubbed, against which the scratching is measured.
  std::vector<double> still;
  still.reserve(kStillFrames);
  for (int frame = 0; frame < kStillFrames; ++frame) {
    still.push_back(TimedFrame(stage));
  }

  const Vec2 low = Vec2(Screen::Size()) / 2.0f - Vec2(kWidth, kHeight) / 2.0f + 5.0f;
  const Rect area{low, low + Vec2(kWidth - 10, kHeight - 10)};
  const Scribble scribble{.speed = kSpeed, .rise = kRise, .framesPerStroke = kFramesPerStroke};
  std::vector<double> frames;
  for (int frame = 0; frame < kMostFrames && !cleared; ++frame) {
    Input::Post(scribble.At(frame, area));
    frames.push_back(TimedFrame(stage));
  }
  ASSERT_TRUE(cleared) << "The scratching did not clear the mask";
  Report("the mask and its picture untouched, the median frame", Median(still), "ms");
  Report(fmt::format("scratching a {}x{} mask fast, cleared in {} frames, the median frame", kWidth, kHeight,
                     frames.size()),
         Median(frames), "ms");
  Report("its 99th percentile frame", Percentile(frames, 0.99), "ms", 16);
}

}  // namespace
}  // namespace starpath::bench
