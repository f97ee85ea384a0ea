/*
 * Checks pages that are swiped sideways, first the plain rules for where pages lie and which one a
 * swipe reaches, then a scroll view, page view and dots working together. After a swipe the
 * PageView settles on a page and reports it through OnPageChanged to the PageControl, which lights
 * the dot. The tests read the position of the content and the colours on the screen. A last test
 * checks the left edge seen by the camera for long screens.
 */
#include "core/pages/page_control.h"
#include "core/pages/page_view.h"
#include "engine/render/camera.h"
#include "support/canvas_fixture.h"

namespace starpath {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatEq;

TEST(PageRules, PagesLieEvenlyAndASwipeTurnsOneAtMost) {
  // A window of 400 on 1600 leaves 1200 to scroll, so each page of 400 is a third of the way.
  const std::vector<float> four = PagePositions(4, 400, 1600);
  EXPECT_THAT(four, ElementsAre(0, FloatEq(1 / 3.0f), FloatEq(2 / 3.0f), 1));
  EXPECT_THAT(PagePositions(0, 400, 0), ElementsAre(0, 1));
  // With 400 - 400 = 0 to scroll, the earlier pages lie at 0 and the last still at 1.
  EXPECT_THAT(PagePositions(3, 400, 400), ElementsAre(0, 0, 1));

  struct Case {
    int from;
    float endsAt;
    int to;
  };
  // From page 0 a swipe to the very end reaches only page 1. Ending at 0.5, midway between pages 1
  // and 2, gives the lower one from either side, and a start at 9 is brought back to the last
  // page, 3.
  for (const Case c : {Case{0, 1, 1}, {3, 0, 2}, {1, 0.4f, 1}, {1, 0.5f, 1}, {2, 0.5f, 1}, {9, 1, 3}}) {
    EXPECT_EQ(PageAfterSwipe(four, c.from, c.endsAt), c.to) << c.from << " to " << c.endsAt;
  }
}

// Four pages of 400, wired to their dots.
class PagesTest : public CanvasTest {
 protected:
  PagesTest() {
    stage.AddPicture("on", Bitmap(20, 20, kRed));
    stage.AddPicture("off", Bitmap(20, 20, kWhite));
    stage.Set(R"({"name": "canvas", "components": [{"class": "Canvas"}], "children": [
      {"name": "view", "size": 400,
       "components": [{"class": "Image"}, {"class": "ScrollView", "content": "pages", "vertical": false},
                      {"class": "PageView", "OnPageChanged": {"call": "pageChanged", "target": "dots"}}],
       "children": [{"name": "pages", "size": [1600, 400], "position": [600, 0],
                     "children": [{"name": "0"}, {"name": "1"}, {"name": "2"}, {"name": "3"}]}]},
      {"name": "dots", "components": [{"class": "PageControl", "spritePageOn": "on", "spritePageOff": "off"}]}]})");
    Pages().BindingData();
    Named<PageControl>("dots").BindingPage(4);
  }

  static PageView& Pages() { return Named<PageView>("view"); }
  void Swipe(float distance) { player.Drag(At(0, 0), At(distance, 0), 0.1f); }

  void ExpectRestingOn(int page) {
    // The first look shows that the page settles within a quarter of a second, the second that it
    // stays.
    for (const float seconds : {0.25f, 2.0f}) {
      player.Wait(seconds);
      // Centred content lies (1600 - 400) / 2 = 600 to the right on page 0 and moves 400 left with
      // each page.
      EXPECT_NEAR(Named("pages")->LocalPosition().x, 600 - 400 * page, 0.1f);
    }
    EXPECT_EQ(Pages().CurrentPage(), page);
    // Dots stand 28 apart around the middle, at -42, -14, 14 and 42.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(SeenAt(28 * i - 42, 0), i == page ? kRed : kWhite) << "dot " << i;
  }
};

TEST_F(PagesTest, SwipesSettleOnAPageAndLightItsDot) {
  // Each swipe starts where the last one ended: -150 is less than half a page and springs back,
  // and -800 covers two pages but turns one.
  const std::pair<float, int> swipes[] = {{300, 0}, {-150, 0}, {-800, 1}, {-250, 2}, {250, 1}};
  for (const auto& [distance, page] : swipes) {
    SCOPED_TRACE(distance);
    Swipe(distance);
    ExpectRestingOn(page);
  }
  // With this, 80 turns a page where 150 did not before. Page 2 is thus reached twice, which the
  // log confirms.
  Pages().sensitivity = 2;
  Swipe(-80);
  ExpectRestingOn(2);
  EXPECT_EQ(stage.log.Count("index=2"), 2);
}

TEST_F(PagesTest, AJumpHoldsEvenWhileSettlingAndAWrongOneIsRefused) {
  Swipe(-250);
  // The swipe alone would settle on page 1; the jump has to override it while it is still moving.
  Pages().pageTo(3);
  ExpectRestingOn(3);
  Pages().pageTo(4);
  Pages().pageTo(-1);
  // Turning the wheel must not move the pages either.
  Input::Post(Input::WheelTurn{{0, 1}});
  ExpectRestingOn(3);
  EXPECT_EQ(stage.log.Count("页码不存在"), 2);
}

TEST_F(PagesTest, BindingAgainReplacesTheDots) {
  Named<PageControl>("dots").BindingPage(3);
  stage.Step();
  // Three dots of 20, set 28 apart, take 2 * 28 + 20 = 76.
  EXPECT_EQ(Named("dots")->Size(), Vec2(76, 20));
  EXPECT_EQ(Named("dots")->ChildCount(), 3);
  EXPECT_THAT(Named("pageControl2")->LocalPosition(), IsNear(Vec3(28, 0, 0)));
}

class LongScreenTest : public ::testing::TestWithParam<Vec2> {};

TEST_P(LongScreenTest, TheLeftEdgeOfTheDesignIsThatOfTheScreen) {
  Stage stage(GetParam());
  stage.Set(R"({"name": "long", "components": [{"class": "Camera"}, {"class": "LongScreenCamera"}]})");
  // The corner of the screen must show the same point of the world on both screens, although one
  // is wider.
  EXPECT_THAT(Named<Camera>("long").ToWorld({0, 0}), IsNear(Vec3(-8.32f, -3.84f, 0)));
  EXPECT_EQ(Named("long")->Position().z, -10);
}

INSTANTIATE_TEST_SUITE_P(Screens, LongScreenTest, ::testing::Values(Vec2(2340, 1080), Vec2(1920, 1080)));

}  // namespace
}  // namespace starpath
