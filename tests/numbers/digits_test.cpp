// The ten digit characters as baked from content/figures/digits.lua: their animations and how long they
// play, where they stand, that their pictures and outlines fit them, and that they move as the course needs:
// the feet take turns when walking and the whole digit leaves the ground when it cheers.
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <map>

#include "engine/render/screen.h"
#include "engine/skeleton/armature.h"
#include "support/player.h"

namespace starpath {
namespace {

constexpr int kDigits = 10;
constexpr float kPixelsPerUnit = 100;
constexpr std::string_view kBackground = "#bfe6a0";
// The same colour as kBackground, spelled a second time: the string goes into the scene's camera,
// this texel into the comparison in DrawnBetween. Change both together, or the empty meadow itself
// counts as drawn and the boxes fill their whole columns.
constexpr Texel kBackgroundTexel{0xbf, 0xe6, 0xa0, 0xff};
constexpr int kSeen = 40;  // How far a texel's channels must differ from the background to count.

std::string SkeletonOf(int digit) {
  return fmt::format("Animations/digits/digit_{}_skeleton", digit);
}

// A digit character with objects that follow its feet and the part that leaves the ground.
std::string Character(int digit, Vec2 at) {
  // Doubled braces are fmt's way of writing one literal brace. The object's name and those of its
  // children are looked up again by path, such as "digit3/footLeft", in ArmatureOf and Height.
  return fmt::format(
      R"({{"name": "digit{}", "position": [{}, {}, 0], "children": [{{"name": "footLeft"}}, {{"name": "footRight"}},
          {{"name": "aloft"}}], "components": [{{"class": "Armature", "skeleton": "{}", "animation": "1",
          "followers": ["footLeft", "footRight", "aloft"]}}]}})",
      digit, at.x, at.y, SkeletonOf(digit));
}

std::string Still(const std::string& name, const std::string& sprite, Vec2 at) {
  return fmt::format(R"({{"name": "{}", "position": [{}, {}, 0], "components": [{{"class": "SpriteRenderer",
          "sprite": "{}"}}]}})",
                     name, at.x, at.y, sprite);
}

class DigitsTest : public PlayTest {
 protected:
  // A scene of these objects, seen over a meadow green.
  void Show(const std::vector<std::string>& objects) {
    // The objects array and the outer brace are left open here. Because the camera comes first,
    // each further object can be added with a comma in front, and "]}" closes both at the end.
    std::string scene = fmt::format(R"({{"objects": [{{"name": "Main Camera", "position": [0, 0, -10],
        "components": [{{"class": "Camera", "background": "{}"}}]}})",
                                    kBackground);
    for (const auto& object : objects) scene += "," + object;
    // A test may call Show repeatedly, and then relies on the new text taking the place of the
    // last one under the same path.
    stage.AddAsset("Scenes/Digits.json", scene + "]}");
    stage.Load("Digits");
  }

  static Armature& ArmatureOf(int digit) { return Named<Armature>(fmt::format("digit{}", digit)); }
  static float Height(int digit, const char* part) {
    return Named(fmt::format("digit{}/{}", digit, part))->Position().y * kPixelsPerUnit;
  }

  // The 1 to 5 above, and 6 to 10 below, as large as they are in the scenes.
  static Vec2 SheetPlace(int digit) {
    // Columns run from -2 to 2 around the middle of the screen. Digit 7 gives 6 % 5 - 2 = -1, so
    // it stands one fifth of the screen's width left of the middle, in the lower row.
    const float column = static_cast<float>((digit - 1) % 5) - 2;
    return {column * Screen::Size().x / 5 / kPixelsPerUnit, digit <= 5 ? 0.6f : -3.2f};
  }
};

// What is drawn inside a column of the screen, in pixels from the screen's middle, y up.
struct Box {
  // Starts inside out, so that the first texel seen sets all four sides. If nothing is drawn,
  // Height() stays hugely negative and the test's lower limit on the height fails instead of
  // passing unnoticed.
  float left = 1e9f, bottom = 1e9f, right = -1e9f, top = -1e9f;
  float Width() const { return right - left; }
  float Height() const { return top - bottom; }
};

// The range is given in pixels from the middle and is cut to the bitmap, so a column may reach
// past the edge of the screen.
Box DrawnBetween(const Bitmap& screen, float fromX, float toX) {
  Box box;
  const Vec2 middle = Vec2(screen.width, screen.height) / 2.0f;
  for (int y = 0; y < screen.height; ++y) {
    for (int x = std::max(0, static_cast<int>(middle.x + fromX));
         x < std::min(screen.width, static_cast<int>(middle.x + toX)); ++x) {
      const Texel& texel = screen.At(x, y);
      // The three differences are added up and alpha is left out: 13 in each channel makes 39 and
      // is ignored, 14 in each makes 42 and counts. This keeps faint edge blending out of the box.
      const int difference = std::abs(texel.r - kBackgroundTexel.r) + std::abs(texel.g - kBackgroundTexel.g) +
                             std::abs(texel.b - kBackgroundTexel.b);
      if (difference < kSeen) continue;
      box.left = std::min(box.left, x - middle.x);
      // A texel covers the span from x to x + 1, so the far sides take the extra one: a single
      // drawn texel gives a width of 1, not 0.
      box.right = std::max(box.right, x + 1 - middle.x);
      box.bottom = std::min(box.bottom, y - middle.y);
      box.top = std::max(box.top, y + 1 - middle.y);
    }
  }
  return box;
}

TEST_F(DigitsTest, EachHasTheSevenAnimationsOfTheCourse) {
  struct Expected {
    const char* name;
    int times;
    float shortest, longest;
  };
  const Expected animations[] = {
      {"1", Armature::kEndlessly, 2, 6},  // standing and breathing
      {"2", 1, 0.4f, 1.2f},               // a stride; the scenes alternate it with the next
      {"3", 1, 0.4f, 1.2f},
      {"4", Armature::kEndlessly, 2, 6},  // standing and facing the child
      {"5", 1, 0.8f, 2.5f},               // a hop for joy
      {"6", 1, 0.5f, 2},                  // "oh!"
      {"7", 1, 0.8f, 2.5f},               // eating
  };
  std::vector<std::string> characters;
  for (int digit = 1; digit <= kDigits; ++digit) characters.push_back(Character(digit, SheetPlace(digit)));
  Show(characters);
  stage.Shot("digits-sheet");

  for (int digit = 1; digit <= kDigits; ++digit) {
    const Armature& character = ArmatureOf(digit);
    for (const auto& [name, times, shortest, longest] : animations) {
      SCOPED_TRACE(fmt::format("digit {}, animation {}", digit, name));
      // Stops the whole test when the animation is missing, since the next line reads through the
      // pointer.
      const auto* animation = character.GetSkeleton()->FindAnimation(name);
      ASSERT_NE(animation, nullptr);
      EXPECT_EQ(animation->times, times);
      EXPECT_GE(character.Length(name), shortest);
      EXPECT_LE(character.Length(name), longest);
    }
  }
}

TEST_F(DigitsTest, EachStandsOnItsFeetAndItsPictureAndOutlineShowItInTheSamePlace) {
  constexpr float kApart = 3.4f;  // Units between the character, its picture and its outline.
  constexpr float kTolerance = 4;
  const float ground = -1.2f * kPixelsPerUnit;
  std::map<int, float> widths;
  for (int digit = 1; digit <= kDigits; ++digit) {
    SCOPED_TRACE(fmt::format("digit {}", digit));
    Show({Character(digit, {-kApart, ground / kPixelsPerUnit}),
          Still("picture", fmt::format("Sprites/digits/digit_{}", digit), {0, ground / kPixelsPerUnit}),
          Still("outline", fmt::format("Sprites/digits/outline_{}", digit),
                {kApart, ground / kPixelsPerUnit})});
    const Bitmap screen = stage.Look();
    stage.Shot(fmt::format("digits-places-{}", digit));
    // Half of 340 pixels is 170, so the three columns are -510 to -170, -170 to 170 and 170 to
    // 510. They touch without overlapping, and anything wider than 340 pixels would spill into its
    // neighbour's box.
    const float half = kApart * kPixelsPerUnit / 2;
    Box character = DrawnBetween(screen, -3 * half, -half);
    Box still = DrawnBetween(screen, -half, half);
    Box outline = DrawnBetween(screen, half, 3 * half);
    for (Box* box : {&character, &outline}) {
      // Moves the side boxes over the picture in the middle, the character 340 pixels to the right
      // and the outline as far to the left, so that their sides can be compared directly.
      const float shift = box == &character ? kApart * kPixelsPerUnit : -kApart * kPixelsPerUnit;
      box->left += shift, box->right += shift;
    }

    EXPECT_NEAR(still.bottom, ground, kTolerance) << "the picture's feet are on its pivot";
    EXPECT_GE(still.Height(), 220);
    EXPECT_LE(still.Height(), 270);
    EXPECT_NEAR(character.top, still.top, kTolerance);
    EXPECT_NEAR(character.left, still.left, kTolerance);
    EXPECT_NEAR(character.right, still.right, kTolerance);
    // Checked on one side only: the character may reach lower than its picture, but may not float
    // more than a pixel above it.
    EXPECT_LE(character.bottom, still.bottom + 1) << "the character stands where its picture stands";
    // The outline is that of the numeral alone: as high, as wide, and above the feet.
    EXPECT_NEAR(outline.top, still.top, kTolerance);
    EXPECT_NEAR(outline.left, still.left, kTolerance);
    EXPECT_NEAR(outline.right, still.right, kTolerance);
    EXPECT_GT(outline.bottom, still.bottom + 12);
    widths[digit] = still.Width();
  }
  // Needs the widths of all ten, so it runs after the loop: the 10 must be over 40 pixels wider
  // than any single numeral.
  for (int digit = 1; digit < kDigits; ++digit) EXPECT_GT(widths[kDigits], widths[digit] + 40) << digit;
}

TEST_F(DigitsTest, WalkingFeetTakeTurnsAndCheeringLeavesTheGround) {
  struct Motion {
    const char* animation;
    const char* part;
    float lift;  // The least that the part rises, in design pixels.
  };
  const Motion motions[] = {
      {"2", "footLeft", 8},  {"2", "footRight", 8}, {"3", "footLeft", 8},
      {"3", "footRight", 8}, {"5", "aloft", 50},    {"6", "aloft", 15},
  };
  std::vector<std::string> characters;
  for (int digit = 1; digit <= kDigits; ++digit) characters.push_back(Character(digit, SheetPlace(digit)));
  Show(characters);

  std::map<std::pair<int, std::string>, int> completed;
  for (int digit = 1; digit <= kDigits; ++digit) {
    // With no blending from the animation before, the first step already shows the new one's own
    // starting pose, from which the rest heights are taken.
    ArmatureOf(digit).crossFade = 0;
    // The digit is captured by value because the loop variable is gone by the time an animation
    // completes.
    ArmatureOf(digit).onComplete.Add([&completed, digit](const std::string&, const ArmatureEvent& event) {
      ++completed[{digit, event.animation}];
    });
  }

  std::map<std::string, int> shots;
  for (const char* animation : {"2", "3", "5", "6", "7", "4"}) {
    // Indexed by the digit itself, so there is one place more than there are digits and place 0
    // stays unused.
    std::array<std::map<std::string, float>, kDigits + 1> rest, highest;
    std::array<int, kDigits + 1> bothFeetUp{};
    for (int digit = 1; digit <= kDigits; ++digit) ArmatureOf(digit).Play(animation);
    // Puts the followers into the starting pose before they are measured. Lifts are counted from
    // there, as the two rows of the sheet stand at different heights.
    stage.Step();
    for (int digit = 1; digit <= kDigits; ++digit) {
      for (const char* part : {"footLeft", "footRight", "aloft"}) rest[digit][part] = Height(digit, part);
    }

    // The first digit's length serves for all ten, so their lengths must agree to within the few
    // spare steps after the loop. The cap of four seconds keeps a long endless animation from
    // drawing out the test.
    const float length = ArmatureOf(1).Length(animation);
    const int frames = Time::StepsIn(std::min(length, 4.0f));
    for (int frame = 1; frame < frames; ++frame) {
      stage.Step();
      // Four shots spread over the animation: with 80 frames they fall on 10, 30, 50 and 70. Fewer
      // than 4 frames would make this a division by zero.
      if (frame % (frames / 4) == frames / 8)
        stage.Shot(fmt::format("digits-{}-{}", animation, ++shots[animation]));
      for (int digit = 1; digit <= kDigits; ++digit) {
        std::map<std::string, float> lifted;
        for (const char* part : {"footLeft", "footRight", "aloft"}) {
          lifted[part] = Height(digit, part) - rest[digit][part];
          // A new map entry starts at 0, so a part that only sinks is recorded as not having
          // risen.
          highest[digit][part] = std::max(highest[digit][part], lifted[part]);
        }
        if (lifted["footLeft"] > 2 && lifted["footRight"] > 2) ++bothFeetUp[digit];
      }
    }
    // Carries the animations past their end, so that those played once have reported completion
    // and hold their last pose.
    stage.Step(3);

    for (int digit = 1; digit <= kDigits; ++digit) {
      SCOPED_TRACE(fmt::format("digit {}, animation {}", digit, animation));
      for (const auto& [name, part, lift] : motions) {
        if (std::string_view(name) == animation) EXPECT_GE(highest[digit][part], lift) << part;
      }
      // Only strides must keep a foot down; in a hop both may be up.
      if (std::string_view(animation) == "2" || std::string_view(animation) == "3")
        EXPECT_EQ(bothFeetUp[digit], 0);
      const bool once = std::string_view(animation) != "4";
      // The extra parentheses keep the macro from splitting its argument at the comma inside the
      // braces. An animation that never completed reads as 0, which is what the endless "4" must
      // give.
      EXPECT_EQ((completed[{digit, animation}]), once ? 1 : 0);
      if (once) {
        for (const char* part : {"footLeft", "footRight", "aloft"}) {
          EXPECT_NEAR(Height(digit, part), rest[digit][part], 1) << part << " is back at rest";
        }
      }
    }
  }
}

}  // namespace
}  // namespace starpath
