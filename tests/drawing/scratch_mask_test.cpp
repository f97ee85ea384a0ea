// The scratch-off masks of the practise games, both kinds: a finger rubs squares and bands out of the
// mask's picture, and once little of it is left the mask clears, reports to the router and goes.
#include "drawing/scratch/scratch_mask.h"

#include "engine/render/screen.h"
#include "menu/router/english_helper.h"
#include "support/player.h"

namespace starpath {
namespace {

constexpr int kSide = 100;  // Texels, and design pixels: the mask covers one unit of the world.
constexpr Texel kGrey{90, 90, 90, 255};
constexpr Texel kRed{255, 0, 0, 255};
constexpr Texel kRubbed{255, 255, 255, 0};

struct Kind {
  const char* component;
  const char* specialItem;  // The name of the collider that sets currentIndex.
  const char* otherItem;    // The other kind's.
  void (*listen)(EnglishHelper::Action);
  bool removesHintAndParent;
};

void PrintTo(const Kind& kind, std::ostream* out) {
  *out << kind.component;
}

const Kind kKinds[] = {
    {"DrawMask", "koushui", "iconink", &EnglishHelper::BeeGameActionStart, true},
    {"SkySeaDrawMask", "iconink", "koushui", &EnglishHelper::SkySeaGameActionStart, false},
};

// A mask of `picture` on the object "<card>/mask", the card at `at` in the world, with the hint "gesture"
// beside it.
std::string Card(const Kind& kind, std::string_view card, std::string_view picture, Vec2 at = {}) {
  return fmt::format(R"({{"name": "{}", "position": [{}, {}], "children": [
      {{"name": "mask", "layer": "{}", "components": [{{"class": "SpriteRenderer", "sprite": "{}"}},
        {{"class": "BoxCollider"}}, {{"class": "{}"}}]}},
      {{"name": "gesture"}}]}})",
                     card, at.x, at.y, ScratchMask::kDrawingLayer, picture, kind.component);
}

// Grey, but transparent white, the pen's own colour, from that row up.
Bitmap MaskPicture(int rubbedFromRow = kSide) {
  Bitmap picture(kSide, kSide, kGrey);
  std::fill(picture.texels.begin() + rubbedFromRow * kSide, picture.texels.end(), kRubbed);
  return picture;
}

class ScratchMaskTest : public ::testing::TestWithParam<Kind> {
 protected:
  void SetUp() override {
    GetParam().listen([this] { ++completions; });
    stage.AddPicture("mask", MaskPicture());
  }

  void Set(const std::string& objects) {
    stage.Set(objects);
    stage.Step();
  }

  // The screen point of a texel of the mask at `at`.
  static Vec2 On(Vec2 texel, Vec2 at = {}) {
    return Vec2(Screen::Size()) / 2.0f + at * Screen::kPixelsPerUnit + texel - Vec2(kSide) / 2.0f;
  }

  static const Bitmap& Texels(std::string_view card = "card") {
    return Named(fmt::format("{}/mask", card))->Get<SpriteRenderer>()->sprite->Texels();
  }
  static Texel At(int x, int y, std::string_view card = "card") { return Texels(card).At(x, y); }
  static void Expect(std::initializer_list<glm::ivec2> places, Texel texel, std::string_view card = "card") {
    for (const glm::ivec2& place : places)
      EXPECT_EQ(At(place.x, place.y, card), texel) << place.x << ", " << place.y;
  }
  // What the screen shows at a texel of the mask.
  Texel SeenAt(Vec2 texel) {
    const glm::ivec2 point = On(texel);
    return stage.Look().At(point.x, point.y);
  }
  static int64_t RubbedCount(std::string_view card = "card") {
    return std::ranges::count(Texels(card).texels, kRubbed);
  }

  Stage stage;
  Player player{stage};
  int completions = 0;
};

INSTANTIATE_TEST_SUITE_P(Kinds, ScratchMaskTest, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.component); });

// A square reaches 30 texels from the finger each way, and stops at the borders of the picture rather
// than running on into the next row. The screen shows the rubbed texels as they change.
TEST_P(ScratchMaskTest, ATouchRubsTheSquareAroundItCutAtTheBorders) {
  stage.AddPicture("red", Bitmap(kSide, kSide, kRed));
  Set(R"({"name": "under", "components": [{"class": "SpriteRenderer", "sprite": "red", "sortingOrder": -1}]},)" +
      Card(GetParam(), "card", "mask"));
  EXPECT_EQ(SeenAt({10, 50}), kGrey);

  player.Press(On({10, 50}));
  player.Lift();
  EXPECT_EQ(RubbedCount(), 41 * 61);
  Expect({{0, 50}, {40, 20}, {40, 80}}, kRubbed);
  Expect({{41, 50}, {10, 19}, {10, 81}, {90, 49}}, kGrey);
  EXPECT_EQ(SeenAt({10, 50}), kRed);
  EXPECT_EQ(SeenAt({60, 50}), kGrey);

  player.Press(On({95, 95}));  // The upper right corner: 35 by 35.
  player.Lift();
  EXPECT_EQ(RubbedCount(), 41 * 61 + 35 * 35);
  Expect({{10, 90}, {64, 95}}, kGrey);
  EXPECT_EQ(SeenAt({97, 97}), kRed);
  EXPECT_EQ(SeenAt({60, 95}), kGrey);
}

// The finger's texel lies off the middle of the picture by its texels to the unit of the world. The
// object's scale is taken out and put back, so it moves nothing.
TEST_P(ScratchMaskTest, TheSquareIsRoundTheFingersTexelAtThePicturesDensity) {
  struct Case {
    const char* picture;
    float scale;
    glm::ivec2 centre;
  };
  stage.AddPicture("dense", Bitmap(2 * kSide, 2 * kSide, kGrey));
  stage.AddAsset("dense.png.json", R"({"density": 2})");
  for (const Case& row :
       {Case{"mask", 1, {60, 40}}, Case{"dense", 1, {120, 80}}, Case{"mask", 2, {60, 40}}}) {
    SCOPED_TRACE(fmt::format("{} at {}", row.picture, row.scale));
    Set(Card(GetParam(), "card", row.picture));
    Named("card/mask")->SetLocalScale({row.scale, row.scale, 1});
    player.Press(Vec2(Screen::Size()) / 2.0f + Vec2(10, -10));  // At (0.1, -0.1) in the world.
    player.Lift();
    const Bitmap& texels = Texels();
    glm::ivec2 low(texels.width), high(-1);
    for (int y = 0; y < texels.height; ++y) {
      for (int x = 0; x < texels.width; ++x) {
        if (texels.At(x, y) != kRubbed) continue;
        low = glm::min(low, glm::ivec2(x, y));
        high = glm::max(high, glm::ivec2(x, y));
      }
    }
    EXPECT_EQ(high - low, glm::ivec2(60));
    EXPECT_EQ((low + high) / 2, row.centre);
  }
}

TEST_P(ScratchMaskTest, APressThatStartsOffTheMasksRubsNothingUntilLifted) {
  Set(Card(GetParam(), "card", "mask"));
  player.Press(On({-40, 50}));
  player.MoveTo(On({50, 50}));
  player.MoveTo(On({80, 20}));
  EXPECT_EQ(RubbedCount(), 0);
  EXPECT_TRUE(Named("card/mask")->Get<ScratchMask>()->no_drawing_on_current_drag);

  player.Lift();
  player.Press(On({50, 50}));
  EXPECT_EQ(RubbedCount(), 61 * 61);
}

// Up off the mask, across above it, and down again: two bands, and nothing rubbed between them.
TEST_P(ScratchMaskTest, LeavingTheMaskDuringADragStartsANewBandOnComingBack) {
  Set(Card(GetParam(), "card", "mask"));
  player.Press(On({15, 80}));
  player.MoveTo(On({15, 150}));
  player.MoveTo(On({85, 150}));
  player.MoveTo(On({85, 80}));
  Expect({{15, 50}, {45, 99}, {55, 99}, {85, 50}}, kRubbed);
  Expect({{50, 99}, {50, 60}, {15, 49}}, kGrey);
}

// Of the 10,000 texels, 4,000 left as they were complete the mask; 4,001 do not. The upper 40 rows are
// already the pen's colour, so they count as left however they are rubbed; a band along row 29 takes the
// grey, column by column, and reaches the last column once the finger is at 69.
TEST_P(ScratchMaskTest, ClearsOnceAtTheChangeThatLeavesTwoFifthsAsTheyWere) {
  struct Case {
    const char* picture;
    bool keepsOneGreyTexel;  // Turned to the pen's colour in the clean picture.
    bool completes;
  };
  for (const Case& row : {Case{"exact", false, true}, Case{"onemore", true, false}}) {
    SCOPED_TRACE(row.picture);
    Bitmap picture = MaskPicture(60);
    if (row.keepsOneGreyTexel) picture.At(99, 0) = kRubbed;
    stage.AddPicture(row.picture, picture);
    Set(Card(GetParam(), "card", row.picture));
    completions = 0;
    const PicturePtr shown = Named("card/mask")->Get<SpriteRenderer>()->sprite;

    player.Press(On({1, 29}));
    EXPECT_EQ(static_cast<bool>(SceneObject::Find("card/gesture")), !GetParam().removesHintAndParent);
    player.MoveTo(On({68, 29}));
    EXPECT_EQ(completions, 0);
    player.MoveTo(On({69, 29}), 0);
    EXPECT_EQ(completions, row.completes ? 1 : 0);
    player.MoveTo(On({99, 90}));
    player.Lift();
    player.Press(On({50, 50}));
    player.Lift();
    EXPECT_EQ(completions, row.completes ? 1 : 0);
    if (!row.completes) {
      EXPECT_TRUE(Named("card/mask")->IsActive());
      continue;
    }
    EXPECT_FALSE(SceneObject::Find("card/mask"));
    EXPECT_EQ(static_cast<bool>(SceneObject::Find("card")), !GetParam().removesHintAndParent);
    // The picture, which any later scene that shows it shares, is whole again.
    EXPECT_TRUE(shown->Texels().texels == picture.texels);
  }
}

// A touch on any collider of the drawing layer rubs every mask at that point, in its own texels, and the
// special item's collider marks it.
TEST_P(ScratchMaskTest, EveryMaskRubsWhereverTheDrawingLayerIsTouched) {
  const Kind& kind = GetParam();
  const auto item = [](const char* name, float x) {
    return fmt::format(
        R"({{"name": "{}", "layer": "{}", "position": [{}, 2], "components": [{{"class": "BoxCollider"}}]}})",
        name, ScratchMask::kDrawingLayer, x);
  };
  stage.AddPicture("mask2", MaskPicture());
  Set(Card(kind, "left", "mask", {-0.5f, 0}) + "," + Card(kind, "right", "mask2", {0.2f, 0}) + "," +
      item(kind.otherItem, -3) + "," + item(kind.specialItem, 3));

  player.Press(On({10, 50}, {-0.5f, 0}));  // Beyond the right mask's picture.
  player.Lift();
  EXPECT_EQ(RubbedCount("left"), 41 * 61);
  EXPECT_EQ(RubbedCount("right"), 0);
  player.Press(On({80, 50}, {-0.5f, 0}));  // Where the two overlap: 10 on the right mask.
  player.Lift();
  EXPECT_EQ(At(80, 50, "left"), kRubbed);
  EXPECT_EQ(RubbedCount("right"), 41 * 61);

  const auto index = [](const char* card) {
    return Named(fmt::format("{}/mask", card))->Get<ScratchMask>()->currentIndex;
  };
  player.Tap(player.Locate(Named(kind.otherItem)));
  EXPECT_EQ(index("left"), 0);
  player.Tap(player.Locate(Named(kind.specialItem)));
  EXPECT_EQ(index("left"), 1);
  EXPECT_EQ(index("right"), 1);
}

// Two masks of one picture rub one texture, so what either rubs counts for both: 60 rows by 71 columns on
// one and 50 by 100 on the other clear the second, though neither alone takes three fifths.
TEST_P(ScratchMaskTest, MasksOfOnePictureShareWhatIsRubbed) {
  Set(Card(GetParam(), "left", "mask", {-2, 0}) + "," + Card(GetParam(), "right", "mask", {2, 0}));
  player.Press(On({1, 29}, {-2, 0}));
  player.MoveTo(On({40, 29}, {-2, 0}));
  player.Lift();
  EXPECT_EQ(RubbedCount("right"), 60 * 71);
  EXPECT_EQ(completions, 0);

  player.Press(On({1, 80}, {2, 0}));
  player.MoveTo(On({99, 80}, {2, 0}));
  EXPECT_GE(completions, 1);
  EXPECT_FALSE(SceneObject::Find("right/mask"));
}

}  // namespace
}  // namespace starpath
