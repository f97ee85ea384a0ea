// The 52 letter templates as baked from content/art/letter_strokes.lua and letter_templates.lua: their
// objects, whether the tracer's rule follows each segment's centre-line, a child writing every letter along
// it, and a sheet of all of them half written.
#include <limits>

#include "core/events/messenger.h"
#include "engine/base/json.h"
#include "engine/physics/collider.h"
#include "engine/scene/template.h"
#include "engine/settings/stored_settings.h"
#include "engine/skeleton/armature.h"
#include "letter_fixture.h"
#include "letters/letter_control.h"
#include "letters/letter_table.h"
#include "letters/stroke_demo.h"
#include "letters/stroke_rules.h"
#include "letters/stroke_tracer.h"
#include "letters/write_setting.h"

namespace starpath {
namespace {

using letter_fixture::AddClip;
using ::testing::ElementsAre;

constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
// The step of a finger that follows a line, in design pixels.
constexpr float kFingerStep = 12;
// Strict bound on how far the fill may grow between two neighbouring finger points, except under
// OpenFromBottom.
constexpr float kLongestStep = 0.4f;
// Fill from which each segment after a stroke's first is taken to start; the first starts from 0.
constexpr float kAdvancedStart = 0.2f;
constexpr float kStarScale = 25;

// The centre-lines that the templates were drawn from, in letter-part units: by letter, stroke, segment.
struct Centrelines : Asset {
  static constexpr std::string_view kExtension = ".json";
  Centrelines() = default;
  explicit Centrelines(const AssetFile& file) : json(Json::parse(file.Read())) {}
  Json json;
};

using Line = std::vector<Vec2>;

// The JSON is keyed by the letter and nested as strokes, segments, points, each point an [x, y]
// pair. For instance [[[[0, 90], [0, -90]]]] is one stroke of one segment with two points. Order
// matters: the callers match stroke n and segment k, counted from 1, to "bishun_n" and its child
// "k".
std::vector<std::vector<Line>> CentrelinesOf(char letter) {
  const auto lines = Assets::Load<Centrelines>("Write/Common/strokes");
  std::vector<std::vector<Line>> strokes;
  for (const Json& stroke : lines->json.at(std::string(1, letter))) {
    auto& segments = strokes.emplace_back();
    for (const Json& segment : stroke) {
      auto& line = segments.emplace_back();
      for (const Json& point : segment) line.emplace_back(point[0].get<float>(), point[1].get<float>());
    }
  }
  return strokes;
}

// Points every `step` along a line, its ends included.
Line Resample(const Line& line, float step) {
  // The line must hold at least one point, since its first is taken unasked.
  Line out{line.front()};
  float travelled = 0;
  float next = step;
  for (size_t i = 1; i < line.size(); ++i) {
    const float length = glm::distance(line[i - 1], line[i]);
    // Distances run on over the corners instead of starting afresh at each point. With x at 0, 10
    // and 30 and a step of 12, the first piece gives nothing; the second gives 10 + 0.1 * 20 = 12
    // and then 24, and the end, 30, is added below. A repeated point has length 0 and is passed
    // over.
    while (length > 0 && travelled + length >= next) {
      out.push_back(glm::mix(line[i - 1], line[i], (next - travelled) / length));
      next += step;
    }
    travelled += length;
  }
  // An end within half a unit of the last sample counts as already there, which keeps out a near
  // duplicate.
  if (glm::distance(out.back(), line.back()) > 0.5f) out.push_back(line.back());
  return out;
}

// The cast matters because the character functions of the C library are undefined for negative
// values, which a plain char can hold.
bool IsCapital(char letter) {
  return std::isupper(static_cast<unsigned char>(letter)) != 0;
}

std::string Lower(char letter) {
  return std::string(1, static_cast<char>(std::tolower(static_cast<unsigned char>(letter))));
}

// Game mode's path of the template.
std::string TemplatePath(char letter) {
  // The folder keeps the letter's case while the name spells it out: 'Q' gives
  // "Write/Q/Prefabs/game_big_q" and 'q' gives "Write/q/Prefabs/game_lit_q". TemplateNameOf has no
  // value for anything but a letter, so the argument must be one.
  return fmt::format("Write/{}/Prefabs/game_{}", letter, *TemplateNameOf(letter));
}

std::string PartOf(char letter) {
  return IsCapital(letter) ? "Big" : "Lit";
}

// Tells from the component on a stroke which tracer writes it, so that the tests can ask RuleFor
// and CompletionOf the questions that belong to that tracer. A stroke with no tracer at all
// records a failure and still returns Plain, so the calling test runs on.
TracerKind KindOf(const SceneObject& stroke) {
  if (stroke.Get<GameBiShunControl_g>()) return TracerKind::G;
  if (stroke.Get<GameBiShunControl_j>()) return TracerKind::J;
  if (stroke.Get<GameBiShunControl_o>()) return TracerKind::O;
  if (stroke.Get<GameBiShunControl_s>()) return TracerKind::S;
  if (stroke.Get<GameBiShunControl_u>()) return TracerKind::U;
  if (stroke.Get<GameBiShunControl_x>()) return TracerKind::X;
  EXPECT_TRUE(stroke.Get<GameBiShunControl>()) << stroke.name << " has no tracer";
  return TracerKind::Plain;
}

// A segment's box in letter-part units, which are those of its stroke and of the centre-lines.
SegmentBox BoxOf(const SceneObject& segment) {
  // The box is the segment's position plus its own rectangle, with no rotation or scale of the
  // segment in the sum. The centre-line points can be held against it directly only because both
  // are in the units of the letter part.
  const Vec2 at(segment.LocalPosition());
  const Rect local = segment.LocalRect();
  return SegmentBox::Of({at + local.min, at + local.max});
}

class LetterTemplate : public ::testing::TestWithParam<char> {
 protected:
  LetterTemplate() {
    stage.Set(R"({"name": "canvas", "components": [{"class": "Canvas"}], "children": [
      {"name": "FinishEffect", "components": [{"class": "ParticleSystem"}]}]})");
  }

  // Puts a template under the canvas as a letter in play. The root drops the "game_" of its path
  // and is called "big_t" or "lit_t", the string that the WriteFinishWrite report is expected to
  // carry. Its scale is divided by 100, so a template scale of 100 stands at 1.
  ObjectRef Place(char letter) {
    ObjectRef root = Instantiate(TemplatePath(letter), Named("canvas"));
    root->name = *TemplateNameOf(letter);
    root->SetLocalScale(root->LocalScale() / 100.0f);
    return root;
  }

  Stage stage;
  Player player{stage};
};

// The prefix keeps a capital and its small letter apart by more than case: "CapitalA" and
// "Smalla".
std::string NameOf(const ::testing::TestParamInfo<char>& info) {
  return IsCapital(info.param) ? std::string("Capital") + info.param : std::string("Small") + info.param;
}

INSTANTIATE_TEST_SUITE_P(All, LetterTemplate, ::testing::ValuesIn(kLetters.begin(), kLetters.end()), NameOf);

// Checks the template against StrokesOf in both directions: everything the table counts must be
// there, and the next number after it must not. The last part matters because an extra stroke or
// segment would otherwise go unnoticed by loops that run only as far as the table.
TEST_P(LetterTemplate, HoldsTheStrokesSegmentsStarsAndDemonstrationOfTheLetterTable) {
  const char letter = GetParam();
  // The same capital stands in the folder of the small letter, where learn mode looks.
  if (IsCapital(letter)) {
    EXPECT_TRUE(
        Assets::TryLoad<Template>(fmt::format("Write/{}/Prefabs/game_big_{}", Lower(letter), Lower(letter))));
  }
  const ObjectRef root = Place(letter);
  const std::string part = PartOf(letter);
  if (!IsCapital(letter)) {
    EXPECT_TRUE(root->Get<GameLitLetterControl>());
  } else if (letter == 'G') {
    EXPECT_TRUE(root->Get<GameBigLetterControl_g>());
  } else {
    EXPECT_TRUE(root->Get<GameBigLetterControl>());
  }
  ASSERT_TRUE(root->Child(part));
  ASSERT_TRUE(root->Child("Teach" + part));
  ASSERT_TRUE(root->Child(IsCapital(letter) ? "ShowBig" : "ShowLit"));
  EXPECT_FALSE(root->Child(part)->IsSwitchedOn());
  EXPECT_FALSE(root->Child("Teach" + part)->IsSwitchedOn());
  EXPECT_FALSE(root->Child(IsCapital(letter) ? "ShowBig" : "ShowLit")->IsSwitchedOn());

  const std::vector<int>& table = *StrokesOf(letter);
  // For 'E', with strokes of 2, 1 and 1 segments, this asks that there is no "bishun_4".
  EXPECT_FALSE(root->Child(part)->Child(fmt::format("bishun_{}", table.size() + 1)));
  for (size_t n = 1; n <= table.size(); ++n) {
    SCOPED_TRACE(fmt::format("stroke {}", n));
    const int segments = table[n - 1];
    const ObjectRef stroke = root->Child(fmt::format("{}/bishun_{}", part, n));
    const ObjectRef demo = root->Child(fmt::format("Teach{}/bishun_{}", part, n));
    ASSERT_TRUE(stroke);
    ASSERT_TRUE(demo);
    // Called only for the failure it records when the stroke has no tracer.
    KindOf(*stroke);
    EXPECT_TRUE(demo->Get<GameAutoBiShunControl>());
    EXPECT_FALSE(stroke->Child(std::to_string(segments + 1)));
    // Stars stand at both ends of a stroke and at its joins, one more than the segments: a stroke
    // of 2 segments has star_1 to star_3 and no star_4.
    EXPECT_FALSE(stroke->Child(fmt::format("star_{}", segments + 2)));
    for (int k = 1; k <= segments; ++k) {
      const ObjectRef segment = stroke->Child(std::to_string(k));
      ASSERT_TRUE(segment) << k;
      EXPECT_EQ(segment->Get<Image>()->FillAmount(), 0);
      EXPECT_EQ(segment->Pivot(), Vec2(0.5f));
      EXPECT_TRUE(segment->Get<Collider>());
      ASSERT_TRUE(stroke->Child(fmt::format("t_{}", k)));
      EXPECT_TRUE(stroke->Child(fmt::format("t_{}", k))->Get<Image>());
      ASSERT_TRUE(demo->Child(std::to_string(k)));
      // The demonstration must draw with the same picture as the segment that the child inks.
      EXPECT_EQ(demo->Child(std::to_string(k))->Get<Image>()->sprite, segment->Get<Image>()->sprite);
    }
    for (int i = 1; i <= segments + 1; ++i) {
      const ObjectRef star = stroke->Child(fmt::format("star_{}", i));
      ASSERT_TRUE(star) << i;
      EXPECT_TRUE(star->Get<Armature>());
      EXPECT_TRUE(star->Get<Collider>());
      EXPECT_TRUE(star->Get<GameStarControl>());
      EXPECT_EQ(star->LocalScale(), Vec3(kStarScale));
    }
  }
}

// Under the rule that the tracer picks for it, a finger that follows a segment in steps of 12 pixels
// always asks for a small step forward or for none, and writes the segment before it reaches the end.
TEST_P(LetterTemplate, TheTracersRuleFollowsEachSegmentForwardInSmallSteps) {
  const char letter = GetParam();
  const ObjectRef part = Place(letter)->Child(PartOf(letter));
  const auto strokes = CentrelinesOf(letter);
  // The counts are compared first, here and for each stroke's segments, because the loops below
  // take the indices from the centre-lines and use them on the table and the template.
  ASSERT_EQ(strokes.size(), StrokesOf(letter)->size());
  for (size_t n = 1; n <= strokes.size(); ++n) {
    const ObjectRef stroke = part->Child(fmt::format("bishun_{}", n));
    const TracerKind kind = KindOf(*stroke);
    ASSERT_EQ(static_cast<int>(strokes[n - 1].size()), (*StrokesOf(letter))[n - 1]);
    for (size_t k = 1; k <= strokes[n - 1].size(); ++k) {
      SCOPED_TRACE(fmt::format("stroke {} segment {}", n, k));
      const SceneObject& segment = *stroke->Child(std::to_string(k));
      const Image& image = *segment.Get<Image>();
      const FillRule rule = RuleFor(kind, image.fillMethod, image.fillOrigin);
      const SegmentBox box = BoxOf(segment);
      // Imitates the state that the tracer keeps while a finger moves: the fill reached so far,
      // which only grows.
      float last = k == 1 ? 0 : kAdvancedStart;
      bool written = false;
      for (const Vec2& finger : Resample(strokes[n - 1][k - 1], kFingerStep)) {
        const float wanted = FillAt(rule, box, finger);
        if (wanted < last) continue;  // Back a little: the tracer ignores it.
        ASSERT_TRUE(Accepts(rule, wanted, last)) << "from " << last << " to " << wanted;
        // OpenFromBottom is left out because Accepts sets no upper limit under that rule: it takes
        // even 1.5 from 0.
        if (rule != FillRule::OpenFromBottom) ASSERT_LT(wanted - last, kLongestStep);
        last = wanted;
        // The segment counts as written once the fill is above the limit, 0.75 or, for G under
        // FromTop, 0.85. Points after that are not tried, so the rest of the line may break the
        // rule without failing the test.
        if (last > CompletionOf(kind, rule)) {
          written = true;
          break;
        }
      }
      EXPECT_TRUE(written) << "ends at " << last;
    }
  }
}

// A child who presses at each stroke's start and follows its centre-line writes the letter.
TEST_P(LetterTemplate, FollowingTheCentreLinesWritesTheLetter) {
  const char letter = GetParam();
  for (const std::string clip :
       {"Write/Common/Audios/write_song", "Write/Common/Audios/write_star_touched"}) {
    AddClip(stage, clip);
  }
  AddClip(stage, fmt::format("Write/{0}/Audios/{0}", letter));
  stage.AddAsset("Write/Common/Prefabs/Teachbg.json", R"({"objects": [{"name": "board"}]})");
  // The settings and the stroke counts go in before the letter is placed, so that they are there
  // from its first frame.
  StoredSettings::SetString("EnglishWriteType", "0");
  StoredSettings::SetString("SetCurWriteWord", std::string(1, letter));
  const std::vector<int>& table = *StrokesOf(letter);
  GameWriteSetting::BiShunNum = static_cast<int>(table.size());
  // BiShunList is static and outlives a test, so the strokes of the letter before must go. 'E'
  // then leaves "1": 2, "2": 1 and "3": 1.
  GameWriteSetting::BiShunList.clear();
  for (size_t n = 1; n <= table.size(); ++n) GameWriteSetting::BiShunList[std::to_string(n)] = table[n - 1];
  std::vector<std::string> written;
  Messenger<std::string>::AddListener("WriteFinishWrite", Named("canvas").Get(), "written",
                                      [&](const std::string& name) { written.push_back(name); });

  const ObjectRef root = Place(letter);
  player.Wait(0.6f);
  const ObjectRef part = root->Child(PartOf(letter));
  const auto strokes = CentrelinesOf(letter);
  for (size_t n = 1; n <= strokes.size(); ++n) {
    SCOPED_TRACE(fmt::format("stroke {}", n));
    const Affine toScreen = LocalToScreen(*part);
    Line path;
    // The segments are joined into one path because the finger stays down for the whole stroke; a
    // gap between two segments is crossed in a straight line.
    for (const Line& segment : strokes[n - 1]) path.insert(path.end(), segment.begin(), segment.end());
    const Line steps = Resample(path, kFingerStep);
    player.Press(toScreen(steps.front()));
    // One point every thirtieth of a second, at most 12 units apart, moves the finger at about 360
    // units a second.
    for (const Vec2& point : steps) player.MoveTo(toScreen(point), 1.0f / 30);
    player.Lift();
    for (size_t k = 1; k <= strokes[n - 1].size(); ++k) {
      // Exactly 1, although a segment is complete from a lower fill: the tracer is expected to
      // fill up the rest itself.
      EXPECT_EQ(part->Child(fmt::format("bishun_{}/{}", n, k))->Get<Image>()->FillAmount(), 1)
          << "segment " << k;
    }
    player.Wait(0.1f);
  }
  // The report comes some time after the last stroke, not with the lift, hence the longer wait.
  player.Wait(1.1f);
  EXPECT_THAT(written, ElementsAre(*TemplateNameOf(letter)));
}

// All 52 on four-line paper, each segment inked as far as a finger halfway along it has written, as the
// tracer shows it. The sheet is for the eye: a letter that a teacher would call malformed is a fault.
TEST(LetterSheet, AllLettersHalfWritten) {
  Stage stage;
  stage.Set(R"({"name": "canvas", "components": [{"class": "Canvas"}], "children": [
    {"name": "paper", "size": [1664, 768], "components": [{"class": "Image", "solid": true, "color": "#fffdf6"}]}]})");
  const ObjectRef canvas = Named("canvas");
  const Vec2 screen = Stage::DefaultScreen();
  // Width in design units when the height is 768. A screen of 1664 by 768 gives 13 columns, 4 rows
  // and cells of 128 by 192; one of 1024 by 768 gives 9 columns and, rounded up, 6 rows.
  const float seen = 768 * screen.x / screen.y;
  const int columns = seen > 1400 ? 13 : 9;
  const int rows = (static_cast<int>(kLetters.size()) + columns - 1) / columns;
  const float cell = seen / static_cast<float>(columns);
  const float pitch = 768.0f / static_cast<float>(rows);
  // The tighter direction decides: on the wide screen 128 / 380 is about 0.34 and 192 / 420 about
  // 0.46, so the width sets the scale.
  const float scale = std::min(cell / 380, pitch / 420);  // The widest letters, M and W, with room.

  const auto line = [&](const ObjectRef& parent, float y, Color colour) {
    const ObjectRef rule = SceneObject::Create("line", parent);
    rule->SetSize({seen, 3});
    rule->SetLocalPosition({0, y, 0});
    Image& image = *rule->Add<Image>();
    image.solid = true;
    image.color = colour;
  };
  for (int row = 0; row < rows; ++row) {
    const ObjectRef band = SceneObject::Create("band", canvas);
    band->SetLocalPosition({0, 384 - pitch * (static_cast<float>(row) + 0.5f), 0});
    // Only the height is scaled, so the lines keep the full width while their spacing shrinks as
    // the letters do. Lines and letters share the scale and the middle of the row, which is what
    // makes the letters sit on the lines.
    band->SetLocalScale({1, scale, 1});
    // The base line is red, as on the paper that children learn on.
    const Color blue{0.56f, 0.85f, 0.98f};
    const Color red{0.98f, 0.35f, 0.31f};
    for (const auto& [y, colour] : {std::pair{180.0f, blue}, {60.0f, blue}, {-60.0f, red}, {-180.0f, blue}}) {
      line(band, y, colour);
    }
  }

  for (size_t i = 0; i < kLetters.size(); ++i) {
    const char letter = kLetters[i];
    const auto objects = Assets::Load<Template>(TemplatePath(letter))->Build(true);
    ASSERT_EQ(objects.size(), 1u);
    std::unique_ptr<SceneObject> part;
    // Takes the letter part out of its root and lets the other children go, so that neither the
    // demonstration nor the root's controller and scale reach the sheet.
    for (auto& child : objects.front()->ReleaseChildren()) {
      if (child->name == PartOf(letter)) part = std::move(child);
    }
    ASSERT_TRUE(part);
    const int column = static_cast<int>(i) % columns;
    const int row = static_cast<int>(i) / columns;
    const ObjectRef holder = SceneObject::Create(std::string(1, letter), canvas);
    holder->SetLocalPosition({-seen / 2 + cell * (static_cast<float>(column) + 0.5f),
                              384 - pitch * (static_cast<float>(row) + 0.5f), 0});
    holder->SetLocalScale(Vec3(scale));
    // Each letter in the middle of its cell, however it stands in its own box.
    const auto strokes = CentrelinesOf(letter);
    float left = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest();
    for (const auto& stroke : strokes) {
      for (const auto& segment : stroke) {
        for (const Vec2& point : segment) left = std::min(left, point.x), right = std::max(right, point.x);
      }
    }
    // Moves the letter sideways only: centre-lines from -80 to 120 give a shift of -20. The height
    // must stay as it is, or the letter would leave its lines.
    part->SetLocalPosition({-(left + right) / 2, 0, 0});
    const ObjectRef placed = holder->Adopt(std::move(part));
    // The part comes switched off from the template, and would not be drawn.
    placed->SetActive(true);

    for (size_t n = 1; n <= strokes.size(); ++n) {
      const ObjectRef stroke = placed->Child(fmt::format("bishun_{}", n));
      const TracerKind kind = KindOf(*stroke);
      for (size_t k = 1; k <= strokes[n - 1].size(); ++k) {
        const ObjectRef segment = stroke->Child(std::to_string(k));
        Image& image = *segment->Get<Image>();
        const FillRule rule = RuleFor(kind, image.fillMethod, image.fillOrigin);
        const Line steps = Resample(strokes[n - 1][k - 1], 4);
        float last = k == 1 ? 0 : kAdvancedStart;
        // Only the first half of the points is tried, and a step that the rule refuses leaves the
        // fill as it was. A segment that is already past its completion by then is shown full, as
        // the tracer would do.
        for (size_t s = 0; s <= steps.size() / 2; ++s) {
          const float wanted = FillAt(rule, BoxOf(*segment), steps[s]);
          if (Accepts(rule, wanted, last)) last = wanted;
        }
        image.SetFillAmount(last > CompletionOf(kind, rule) ? 1 : last);
      }
    }
  }
  stage.Step();
  stage.Shot("letters-sheet");
}

}  // namespace
}  // namespace starpath
