// A stroke of the colouring book: the points that it takes from the finger, its smoothing, its drawing
// order, and the drips of paint that it throws and that run down and thin out.
#include "drawing/colouring/line.h"
#include "engine/base/random.h"
#include "support/player.h"

namespace starpath {
namespace {

class ColouringLine : public PlayTest {
 protected:
  ColouringLine() {
    stage.AddAsset("Prefabs/PaintLine.json", R"({"objects": [{"name": "drip", "components": [
      {"class": "LineRenderer", "capVertices": 6}, {"class": "PaintLine"}]}]})");
    stage.Set(R"({"name": "Line", "components": [{"class": "LineRenderer"},
      {"class": "Line", "startWidth": 0.4, "endWidth": 0.4, "paintLinePrefab": "Prefabs/PaintLine"}]})");
    Random::Seed(7);
  }
  static Line& line() { return Named<Line>("Line"); }
  static const std::vector<Vec3>& Drawn() { return Named<LineRenderer>("Line").Positions(); }
  static std::vector<ObjectRef> Drips() {
    std::vector<ObjectRef> drips;
    for (const ObjectRef& child : Named("Line")->Children()) drips.push_back(child);
    return drips;
  }
};

TEST_F(ColouringLine, PointsTooCloseToTheLastAreLeftOutFromTheThirdOn) {
  line().pointZPosition = -1;
  line().AddPoint({0, 0, 5});
  line().AddPoint({0.01f, 0, 0});  // The second is always taken.
  line().AddPoint({0.02f, 0, 0});  // Too close.
  line().AddPoint({0.2f, 0, 0});
  ASSERT_EQ(line().GetPointsCount(), 3);
  EXPECT_EQ(Drawn().size(), 3u);
  EXPECT_EQ(Drawn()[0], Vec3(0, 0, -1));
  line().SetSortingOrder(7);
  EXPECT_EQ(Named<LineRenderer>("Line").sortingOrder, 30);
  EXPECT_TRUE(Drips().empty());  // It throws none unless it is asked to.
}

TEST_F(ColouringLine, ASmoothedStrokeShowsNothingUntilItsSecondPointAndThenACurve) {
  line().useBezier = true;
  line().AddPoint({0, 0, 0});
  EXPECT_TRUE(Drawn().empty());
  line().AddPoint({1, 1, 0});
  line().AddPoint({2, 0, 0});
  EXPECT_GT(Drawn().size(), 3u);
  EXPECT_EQ(Drawn().front(), Vec3(0, 0, 0));
  EXPECT_EQ(Drawn().back(), Vec3(2, 0, 0));
}

TEST_F(ColouringLine, DripsComeAtMostEveryFifteenthOfASecondAndRunDownThinning) {
  line().createPaintLines = true;
  line().roundedDrips = false;
  line().SetColor(Gradient::Plain({0, 0, 1, 1}));
  for (int frame = 0; frame < 60; ++frame) {
    line().AddPoint({frame * 0.1f, 0, 0});
    stage.Step();
  }
  // One second of stroke: a drip each 0.15 s, the first after 0.15 s.
  EXPECT_EQ(Drips().size(), 6u);
  const ObjectRef drip = Drips().front();
  EXPECT_EQ(drip->name, "PaintLine");
  const PaintLine& paint = *drip->Get<PaintLine>();
  EXPECT_LT(paint.secondPoint.y, paint.firstPoint.y);
  EXPECT_GE(paint.firstPoint.y - paint.targetPoint.y, 0.2f);
  EXPECT_LE(paint.firstPoint.y - paint.targetPoint.y, 1.3f);
  EXPECT_LT(paint.endWidth, paint.startWidth);
  EXPECT_LE(paint.startWidth, 0.7f * 0.4f);
  const LineRenderer& band = *drip->Get<LineRenderer>();
  EXPECT_EQ(band.capVertices, 0);  // Square, as the tool's strokes are.
  EXPECT_EQ(band.colorGradient.First(), (Color{0, 0, 1, 1}));
  EXPECT_EQ(band.Positions()[1], paint.secondPoint);
}

}  // namespace
}  // namespace starpath
