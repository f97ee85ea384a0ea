// The rules of a step drawing that need no scene: the steps of each word, where the layer lies, its
// checkpoints and when a step counts as painted.
#include "drawing/step/step_rules.h"

#include <gmock/gmock.h>

namespace starpath {
namespace {

TEST(StepRules, TwentyThreeWordsHaveTheirStepsAndSlots) {
  EXPECT_EQ(SteppedWords().size(), 23u);
  const auto cat = StepsOf("cat");
  ASSERT_TRUE(cat);
  EXPECT_EQ(cat->totalStep, 9);
  EXPECT_EQ(cat->SlotOf(0), "m1");
  EXPECT_EQ(StepsOf("kangaroo")->SlotOf(10), "d11");
  for (const char* word : {"Cat", "zebra", ""}) EXPECT_FALSE(StepsOf(word)) << word;
}

TEST(StepRules, APaintedStepNeedsFourFifthsOfItsCheckpoints) {
  const std::tuple<size_t, size_t, bool> cases[] = {
      {4, 5, true},    {8, 10, true}, {3, 4, false}, {79, 100, false},
      {81, 100, true}, {0, 0, false}, {5, 5, true},
  };
  for (const auto& [marked, total, painted] : cases)
    EXPECT_EQ(IsPainted(marked, total), painted) << marked << "/" << total;
}

TEST(StepRules, TheLayerSitsAtItsPlaceFromTheMiddleOfTheScreen) {
  const LayerEdges edges = EdgesOf({300, 200}, {-100, 50}, 1.5f, {1664 * 3 / 2, 768 * 3 / 2});
  EXPECT_EQ(edges.width, 450);
  EXPECT_EQ(edges.height, 300);
  EXPECT_FLOAT_EQ(edges.left, -150 + (2496 - 450) / 2);
  EXPECT_FLOAT_EQ(edges.top, 75 + (1152 + 300) / 2);
}

// A brush that truncates to 21 texels cuts a 100-texel outline at 0, 21, 42, 63 and 84; a block counts once
// however many opaque texels it holds, and only fully opaque ones count.
TEST(StepRules, CheckpointsLieAtTheLowerLeftOfEachBlockWithAnOpaqueTexel) {
  Bitmap outline(100, 30, {0, 0, 0, 0});
  for (int x = 85; x < 100; ++x)
    outline.At(x, 25) = {0, 0, 0, 255};  // In the last, narrow column, second row.
  outline.At(3, 3) = {0, 0, 0, 255};
  outline.At(30, 3) = {0, 0, 0, 254};  // Not quite opaque.
  const LayerEdges edges{.left = 10, .bottom = 20};
  EXPECT_THAT(Checkpoints(outline, 21, 2, edges),
              ::testing::ElementsAre(Vec2(10, 20), Vec2(2 * 84 + 10, 2 * 21 + 20)));
}

TEST(StepRules, ADabReachesOnlyCheckpointsNearerThanTheBrushSize) {
  const std::vector<Vec2> checkpoints = {{0, 0}, {15, 0}, {14.9f, 0}, {0, -20}};
  EXPECT_THAT(ReachedBy({0, 0}, 15, checkpoints), ::testing::ElementsAre(0, 2));
}

}  // namespace
}  // namespace starpath
