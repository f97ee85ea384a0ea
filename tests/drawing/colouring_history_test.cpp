// The undo and redo of a figure of the colouring book: strokes that hide and come back, fills that go back
// to the colour before, undone strokes that a new one replaces for good, and the buttons that follow; and the
// smoothing of a stroke's points.
#include "drawing/colouring/bezier_path.h"
#include "drawing/colouring/history.h"
#include "drawing/colouring/shape_part.h"
#include "engine/render/line_renderer.h"
#include "support/player.h"

namespace starpath {
namespace {

using EType = History::EType;

// Colours here run from 0 to 1. White is what the ear goes back to when no fill is left.
constexpr Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1}, kWhite{1, 1, 1, 1};

class ColouringHistory : public PlayTest {
 protected:
  // The buttons are given to the history only after the scene is built, so their state is brought
  // up to date by hand; before that they would not yet show the empty history.
  ColouringHistory() {
    stage.Set(R"({"name": "contents", "components": [{"class": "History"}]},
                 {"name": "undo", "components": [{"class": "Button"}]},
                 {"name": "redo", "components": [{"class": "Button"}]},
                 {"name": "ear", "components": [{"class": "SpriteRenderer", "sortingOrder": 4}, {"class": "ShapePart"}]})");
    history().undoBtn = &Named<Button>("undo");
    history().redoBtn = &Named<Button>("redo");
    history().CheckUnDoRedoButtonsStatus();
  }

  static History& history() { return Named<History>("contents"); }
  static std::pair<bool, bool> Buttons() {
    return {Named<Button>("undo").interactable, Named<Button>("redo").interactable};
  }
  // The renderer gets order 30 while the record holds the given order. The two differ on purpose,
  // so that a test can see which one redo applies.
  ObjectRef Stroke(int order) {
    const ObjectRef stroke = SceneObject::Create(fmt::format("Line{}", order));
    stroke->Add<LineRenderer>()->sortingOrder = 30;
    history().AddToPool({EType::Object, stroke, {}, order});
    return stroke;
  }
  // Colours the ear first and then records it, with 0 as the order. Undo and redo set that
  // recorded order on the renderer.
  static void Fill(Color color) {
    Named<ShapePart>("ear").SetColor(color);
    history().AddToPool({EType::Color, Named("ear"), color, 0});
  }
  // The colour the ear is heading for, which changes at once, while the renderer's colour follows
  // over some frames.
  static Color Target() { return Named<ShapePart>("ear").targetColor; }
  static int Order() { return Named<SpriteRenderer>("ear").sortingOrder; }
};

TEST_F(ColouringHistory, TheButtonsFollowWhatCanBeUndoneAndRedone) {
  EXPECT_EQ(Buttons(), std::pair(false, false));
  const ObjectRef stroke = Stroke(1);
  EXPECT_EQ(Buttons(), std::pair(true, false));
  history().UnDo();
  EXPECT_EQ(Buttons(), std::pair(false, true));
  EXPECT_FALSE(stroke->IsActive());
  history().UnDo();  // Nothing more to undo.
  // The pointer is the index of the last record in effect, and -1 means that none is. Undoing at
  // -1 and redoing at the last record both leave it where it is.
  EXPECT_EQ(history().GetPointer(), -1);

  history().Redo();
  EXPECT_TRUE(stroke->IsActive());
  EXPECT_EQ(stroke->Get<LineRenderer>()->sortingOrder, 1);  // The order that it was recorded with.
  history().Redo();                                         // Nothing more to redo.
  EXPECT_EQ(history().GetPointer(), 0);
  EXPECT_EQ(Buttons(), std::pair(true, false));

  // Emptying the pool forgets the records but does not destroy their objects, unlike the dropping
  // of undone strokes by a new one.
  history().CleanPool();
  EXPECT_EQ(Buttons(), std::pair(false, false));
  history().RemoveLastElement();  // Of nothing.
  EXPECT_EQ(history().GetPointer(), -1);
  EXPECT_TRUE(stroke);  // Its object stays.
}

TEST_F(ColouringHistory, ANewStrokeAfterUndoingDropsTheUndoneOnesForGood) {
  const ObjectRef first = Stroke(1), second = Stroke(2);
  // Two undos take the pointer from 1 to -1 while both records stay in the pool. The new stroke
  // then removes everything after the pointer, so the pool goes from 2 to 1 and the pointer to 0.
  history().UnDo();
  history().UnDo();
  const ObjectRef stamp = Stroke(1);
  // The dropped objects are looked for after a frame has passed.
  stage.Step();
  EXPECT_FALSE(first);
  EXPECT_FALSE(second);
  EXPECT_EQ(history().GetPoolSize(), 1);
  EXPECT_EQ(history().GetPointer(), 0);
  EXPECT_EQ(history().GetLastElement()->transform, stamp);
}

TEST_F(ColouringHistory, UndoingAFillGivesBackTheColourAndOrderBefore) {
  Fill(kRed);
  // An order that no record holds. Undoing the blue fill must take the 0 recorded with the red
  // one, not this 9 and not the first order, 4.
  Named<SpriteRenderer>("ear").sortingOrder = 9;
  Fill(kBlue);
  history().UnDo();
  EXPECT_TRUE(ShapePart::SameColor(Target(), kRed));
  EXPECT_EQ(Order(), 0);
  // No earlier fill is left, so the ear returns to the colour and order it had before the first:
  // white and 4.
  history().UnDo();
  EXPECT_TRUE(ShapePart::SameColor(Target(), kWhite));
  EXPECT_EQ(Order(), 4);  // Its first order.
  history().Redo();
  EXPECT_TRUE(ShapePart::SameColor(Target(), kRed));
  EXPECT_EQ(Order(), 0);

  // The colour itself moves there over a few frames.
  stage.Step();
  // No frame has run since the fills, so the renderer sets out from white, and one frame towards
  // red leaves green above half.
  EXPECT_GT(Named<SpriteRenderer>("ear").color.g, 0.5f);
  stage.Wait(2);
  EXPECT_TRUE(ShapePart::SameColor(Named<SpriteRenderer>("ear").color, kRed));
}

TEST(BezierPath, ASmoothedStrokeRunsThroughItsPointsAndBendsWithMorePointsThanItRunsStraight) {
  BezierPath path;
  // One point gives no segment, so there is nothing to draw.
  path.Interpolate({{0, 0, 0}}, 0.3f);
  EXPECT_EQ(path.CurveCount(), 0);
  EXPECT_TRUE(path.GetDrawingPoints2().empty());

  path.Interpolate({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, 0.3f);
  // Each curve takes four control points and shares its end with the next: two curves need 3 x 2 +
  // 1 = 7.
  EXPECT_EQ(path.ControlPoints().size(), 7u);
  EXPECT_EQ(path.CurveCount(), 2);
  const std::vector<BezierPath::Point> straight = path.GetDrawingPoints2();
  EXPECT_EQ(straight.front(), BezierPath::Point(0, 0, 0));
  EXPECT_EQ(straight.back(), BezierPath::Point(2, 0, 0));
  EXPECT_TRUE(std::ranges::count(straight, BezierPath::Point(1, 0, 0)) == 1) << "the middle point, once";
  // A straight segment is split once only.
  EXPECT_EQ(straight.size(), 5u);

  path.Interpolate({{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}, 0.3f);
  const std::vector<BezierPath::Point> bent = path.GetDrawingPoints2();
  EXPECT_GT(bent.size(), straight.size());
  // Strictly rising x also shows that no point is doubled where the curves meet and that none is
  // left from the earlier stroke.
  for (size_t i = 1; i < bent.size(); ++i) EXPECT_GT(bent[i].x, bent[i - 1].x) << "in order along the stroke";
}

}  // namespace
}  // namespace starpath
