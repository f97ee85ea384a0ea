/*
 * Draws images and masks on a canvas and checks single points of the screen, given from its
 * middle, against the colour expected there. Pictures are painted in code with a few flat areas,
 * so that one point tells whether a picture was cut, stretched or fitted. Where an image also
 * takes the pointer, the same points are asked for the object they hit.
 */
#include "engine/input/pointer_events.h"
#include "engine/ui/mask.h"
#include "support/canvas_fixture.h"

namespace starpath {
namespace {

class ImageTest : public CanvasTest {
 protected:
  // A white square of 40 with a red rim of 10.
  static PicturePtr Rimmed(PictureLayout layout = {}) {
    Bitmap bitmap(40, 40, kRed);
    // Whitens the middle 20 by 20 texels, 10 to 29 in each direction, and leaves the rim red.
    for (int y = 10; y < 30; ++y) std::fill_n(&bitmap.At(10, y), 20, kWhite);
    return std::make_shared<Picture>(bitmap, layout);
  }

  // Which of eight points round a box of 400 by 200 are lit, as the hours of a clock that has eight:
  // clockwise from just after the top, two in each corner.
  std::string Dial() {
    // One look at the screen serves all eight points, so they belong to the same frame.
    const Bitmap screen = stage.Look();
    std::string dial;
    for (const Vec2& point : std::initializer_list<Vec2>{
             {60, 90}, {180, 30}, {180, -30}, {60, -90}, {-60, -90}, {-180, -30}, {-180, 30}, {-60, 90}}) {
      dial += TexelAt(screen, At(point.x, point.y)) == kBlack ? '.' : '#';
    }
    return dial;
  }
};

TEST_F(ImageTest, FillsByEachMethodFromEachOriginInBothDirections) {
  using enum FillMethod;
  struct Case {
    FillMethod method;
    int origin;
    float amount;
    std::string_view clockwise, counterClockwise;
  };
  // Radial360 from origin 2 starts at the top, and 0.375 lights three of the eight points on
  // either side. Radial90 turns about a corner, so one half cuts the box along its diagonal and
  // lights four. The linear methods give the same for both directions.
  const Case cases[] = {
      {Horizontal, 0, 0.25f, ".....##.", ".....##."}, {Horizontal, 1, 0.25f, ".##.....", ".##....."},
      {Vertical, 0, 0.25f, "...##...", "...##..."},   {Vertical, 1, 0.25f, "#......#", "#......#"},
      {Radial90, 0, 0.5f, "#....###", ".####..."},    {Radial90, 1, 0.5f, "###....#", "...####."},
      {Radial90, 2, 0.5f, ".####...", "#....###"},    {Radial90, 3, 0.5f, "...####.", "###....#"},
      {Radial180, 0, 0.125f, "....##..", "..##...."}, {Radial180, 1, 0.125f, "......##", "....##.."},
      {Radial180, 2, 0.125f, "##......", "......##"}, {Radial180, 3, 0.125f, "..##....", "##......"},
      {Radial180, 0, 0.875f, "##..####", "####..##"}, {Radial360, 0, 0.375f, "....###.", ".###...."},
      {Radial360, 1, 0.375f, "..###...", "##.....#"}, {Radial360, 2, 0.375f, "###.....", ".....###"},
      {Radial360, 3, 0.375f, "#.....##", "...###.."}, {Radial360, 2, 0.9f, "#######.", ".#######"},
      {Radial360, 0, 1.7f, "########", "########"},   {Radial90, 0, -0.2f, "........", "........"},
  };
  Image& image = *Box("image", {400, 200})->Get<Image>();
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("{} from {} to {}", NamesOf(c.method)[int(c.method)], c.origin, c.amount));
    image.fillMethod = c.method;
    image.fillOrigin = c.origin;
    image.SetFillAmount(c.amount);
    // Amounts outside 0 to 1 are clamped as they are set, so 1.7 reads back as 1 and lights
    // everything, and -0.2 reads back as 0 and lights nothing.
    EXPECT_EQ(image.FillAmount(), std::clamp(c.amount, 0.0f, 1.0f));
    image.fillClockwise = true;
    EXPECT_EQ(Dial(), c.clockwise);
    image.fillClockwise = false;
    EXPECT_EQ(Dial(), c.counterClockwise);
  }
}

TEST_F(ImageTest, AFillCutsThePictureRatherThanSqueezingIt) {
  Image& image = *Box("image", {400, 400})->Get<Image>();
  image.sprite = Rimmed();
  image.SetFillAmount(0.5f);
  // Both methods leave the left half. Stretched tenfold, the rim is 100 wide, so -120 is red and
  // -10 white. Squeezed into 200, the picture would have a rim of 50 and show the opposite at both
  // points.
  for (const FillMethod method : {FillMethod::Horizontal, FillMethod::Radial360}) {
    image.fillMethod = method;
    EXPECT_EQ(SeenAt(-120, 0), kRed);
    EXPECT_EQ(SeenAt(-10, 0), kWhite);
    EXPECT_EQ(SeenAt(10, 0), kBlack);
  }
}

TEST_F(ImageTest, ABorderKeepsItsWidthWhileThereIsRoom) {
  Image& image = *Box("image", {400, 200})->Get<Image>();
  // At density 0.5 the 10 texels of the rim measure 20 on the canvas, so 15 from the edge is red
  // and 25 is white. Plain stretching would make the rim 100 wide at the sides.
  image.sprite = Rimmed({.density = 0.5f, .border = {24, 24, 24, 24}});
  EXPECT_EQ(SeenAt(-185, 0), kRed);
  EXPECT_EQ(SeenAt(0, 85), kRed);
  EXPECT_EQ(SeenAt(-175, 75), kWhite);

  image.SetFillAmount(0.5f);
  // The filled part ends at 0. With a border the picture is laid out anew in the smaller box, so
  // its red rim closes the end instead of being cut off.
  EXPECT_EQ(SeenAt(-10, 0), kRed) << "a bar keeps its end";
  // 0.03 * 400 leaves a bar 12 wide, from -200 to -188, less than the two rims of 20 need. It must
  // not spill over to -185.
  image.SetFillAmount(0.03f);
  EXPECT_EQ(SeenAt(-198, 0), kRed);
  EXPECT_EQ(SeenAt(-185, 0), kBlack);
}

TEST_F(ImageTest, KeepsItsAspectOrTakesItsOwnSizeAndCatchesThePointerEvenWhenEmpty) {
  Image& image = *Frame("image", {400, 200})->Add<Image>();
  EXPECT_EQ(SeenAt(0, 0), kBlack);
  // Without a picture nothing is drawn, yet the whole rectangle catches the pointer, up to near
  // its corner.
  EXPECT_EQ(Pointer::UiAt(At(190, 90)), Named("image"));

  image.sprite = Rimmed({.density = 2});
  image.preserveAspect = true;
  // A square picture in a box of 400 by 200 becomes 200 by 200, so it ends 100 from the middle on
  // each side.
  EXPECT_EQ(SeenAt(95, 95), kRed);
  EXPECT_EQ(SeenAt(105, 0), kBlack);
  image.SetNativeSize();
  // 40 texels at density 2 make a native size of 20.
  EXPECT_EQ(Named("image")->Size(), Vec2(20));
}

TEST_F(ImageTest, MasksConfineTheirChildrenForEyeAndPointer) {
  Bitmap leftHalf(100, 100);
  for (int y = 0; y < 100; ++y) std::fill_n(&leftHalf.At(0, y), 50, kWhite);
  // A mask with a shape lets through only what the shape covers, here the left half of 400 by 400.
  // The band has none and confines to its own rectangle. Nested, they leave x from -200 to 0 and y
  // from -50 to 50.
  Frame("shape", {400, 400})->Add<Mask>()->shape = std::make_shared<Picture>(leftHalf);
  Frame("band", {600, 100}, "shape")->Add<Mask>();
  Box("inside", {800, 600}, "band");
  // Not a child of either mask, so it shows and is hit at a place where both would hide it.
  Box("after", {40, 40})->SetAnchoredPosition({100, 100});

  // The misses each test one limit: the clear half of the shape, the height of the band, and the
  // outer edge of the shape at -200, which the band alone would let pass.
  const std::pair<Vec2, const char*> cases[] = {
      {{-100, 0}, "inside"}, {{100, 0}, ""}, {{-100, 60}, ""}, {{-210, 0}, ""}, {{100, 100}, "after"}};
  for (const auto& [point, name] : cases) {
    const ObjectRef hit = Pointer::UiAt(At(point.x, point.y));
    EXPECT_EQ(hit ? hit->name : "", name);
    EXPECT_EQ(SeenAt(point.x, point.y), *name ? kWhite : kBlack) << point.x << ", " << point.y;
  }
}

}  // namespace
}  // namespace starpath
