/*
 * Checks how a finger's movement becomes ink, first in the plain functions that choose a fill
 * rule, measure a position and accept or refuse it, then in the tables of letters and strokes. The
 * later tests play a whole letter built by the fixture: the player's finger moves over segments,
 * the tracer raises their fill, and the finished letter is reported through the messenger. The
 * stroke counts in the shared settings must agree with the object that is built, and they are set
 * before it. The demonstration beside the letter runs on time alone.
 */
#include "core/events/messenger.h"
#include "engine/settings/stored_settings.h"
#include "letter_fixture.h"
#include "letters/letter_table.h"
#include "letters/stroke_demo.h"
#include "letters/stroke_rules.h"
#include "letters/stroke_tracer.h"
#include "letters/write_setting.h"

namespace starpath {
namespace {

using ::testing::ElementsAre;

// ---- Rules

TEST(StrokeRules, EachTracerPicksItsRuleFromTheSegmentsFill) {
  struct Case {
    TracerKind kind;
    FillMethod method;
    int origin;
    FillRule rule;
  };
  // The same fill can mean different rules. Radial90 with origin 1 is FromTop for Plain and G,
  // FromRight for J and FromLeft for U; Radial180 with origin 1 opens from the bottom for O, X and
  // U, but not for S.
  const Case cases[] = {
      {TracerKind::Plain, FillMethod::Horizontal, 1, FillRule::FromLeft},
      {TracerKind::Plain, FillMethod::Vertical, 0, FillRule::FromBottom},
      {TracerKind::Plain, FillMethod::Vertical, 1, FillRule::FromTop},
      {TracerKind::Plain, FillMethod::Radial90, 1, FillRule::FromTop},
      {TracerKind::Plain, FillMethod::Radial360, 2, FillRule::FromTop},
      {TracerKind::J, FillMethod::Radial90, 1, FillRule::FromRight},
      {TracerKind::J, FillMethod::Radial90, 0, FillRule::FromTop},
      {TracerKind::O, FillMethod::Radial180, 1, FillRule::OpenFromBottom},
      {TracerKind::X, FillMethod::Radial180, 1, FillRule::OpenFromBottom},
      {TracerKind::O, FillMethod::Radial180, 0, FillRule::FromTop},
      {TracerKind::S, FillMethod::Radial180, 0, FillRule::FromRight},
      {TracerKind::S, FillMethod::Radial180, 2, FillRule::FromRight},
      {TracerKind::S, FillMethod::Radial180, 1, FillRule::FromTop},
      {TracerKind::U, FillMethod::Radial90, 1, FillRule::FromLeft},
      {TracerKind::U, FillMethod::Radial180, 1, FillRule::OpenFromBottom},
      {TracerKind::G, FillMethod::Radial90, 1, FillRule::FromTop},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RuleFor(c.kind, c.method, c.origin), c.rule)
        << static_cast<int>(c.kind) << " " << static_cast<int>(c.method) << " " << c.origin;
  }
  // G asks for more ink only under FromTop; under FromBottom it has the same limit as Plain.
  EXPECT_EQ(CompletionOf(TracerKind::G, FillRule::FromTop), 0.85f);
  EXPECT_EQ(CompletionOf(TracerKind::G, FillRule::FromBottom), 0.75f);
  EXPECT_EQ(CompletionOf(TracerKind::Plain, FillRule::FromTop), 0.75f);
}

TEST(StrokeRules, TheFingerFillsByItsPlaceAndOnlySmallStepsForwardAreTaken) {
  // The box spans x from 100 to 300 and y from 400 to 500. So x = 150 is 50 / 200 = 0.25 from the
  // left and 0.75 from the right, and y = 420 is 0.2 from the bottom and 0.8 from the top.
  const SegmentBox box{.right = 300, .top = 500, .width = 200, .height = 100};
  EXPECT_FLOAT_EQ(FillAt(FillRule::FromLeft, box, {150, 0}), 0.25f);
  EXPECT_FLOAT_EQ(FillAt(FillRule::FromRight, box, {150, 0}), 0.75f);
  EXPECT_FLOAT_EQ(FillAt(FillRule::FromBottom, box, {0, 420}), 0.2f);
  EXPECT_FLOAT_EQ(FillAt(FillRule::FromTop, box, {0, 420}), 0.8f);
  // A box without width has no fraction to give, and the answer is NaN, not a number that could
  // pass for a fill.
  EXPECT_TRUE(
      std::isnan(FillAt(FillRule::FromLeft, {.right = 1, .top = 1, .width = 0, .height = 1}, {0, 0})));

  // Standing still is accepted, and so is a step of 0.39; 0.41 is too long, and so is 0.4 itself
  // from 0. Going back by 0.01 is refused.
  EXPECT_TRUE(Accepts(FillRule::FromLeft, 0.3f, 0.3f));
  EXPECT_TRUE(Accepts(FillRule::FromLeft, 0.69f, 0.3f));
  EXPECT_FALSE(Accepts(FillRule::FromLeft, 0.71f, 0.3f));
  EXPECT_FALSE(Accepts(FillRule::FromLeft, 0.4f, 0));
  EXPECT_FALSE(Accepts(FillRule::FromTop, 0.29f, 0.3f));
  // The open rule has no longest step, but it too refuses to go back.
  EXPECT_TRUE(Accepts(FillRule::OpenFromBottom, 1.5f, 0));
  EXPECT_FALSE(Accepts(FillRule::OpenFromBottom, -0.01f, 0));
}

TEST(LetterTable, LettersAndTheirStrokes) {
  EXPECT_THAT(*StrokesOf('E'), ElementsAre(2, 1, 1));
  EXPECT_THAT(*StrokesOf('M'), ElementsAre(1, 2, 1));
  EXPECT_THAT(*StrokesOf('W'), ElementsAre(4));
  EXPECT_THAT(*StrokesOf('g'), ElementsAre(1, 1));
  EXPECT_EQ(StrokesOf('1'), nullptr);
  int letters = 0;
  for (char c = 'A'; c <= 'Z'; ++c) letters += StrokesOf(c) != nullptr;
  for (char c = 'a'; c <= 'z'; ++c) letters += StrokesOf(c) != nullptr;
  EXPECT_EQ(letters, 52);

  // A single small letter stands for its capital and itself, while a longer word gives its letters
  // in order and drops other characters. A capital alone gives nothing.
  EXPECT_THAT(LettersToWrite("a"), ElementsAre('A', 'a'));
  EXPECT_THAT(LettersToWrite("cat"), ElementsAre('c', 'a', 't'));
  EXPECT_THAT(LettersToWrite("c4t!"), ElementsAre('c', 't'));
  EXPECT_TRUE(LettersToWrite("").empty());
  EXPECT_TRUE(LettersToWrite("A").empty());
  EXPECT_TRUE(LettersToWrite("7").empty());
  EXPECT_EQ(TemplateNameOf('Q'), "big_q");
  EXPECT_EQ(TemplateNameOf('q'), "lit_q");
  EXPECT_EQ(TemplateNameOf('?'), std::nullopt);
}

// ---- A letter on the screen

using namespace letter_fixture;

// The letter "big_t": a bar of two segments from left to right, then a stem from top to bottom; and beside
// it the same, drawing itself.
class LetterTest : public PlayTest {
 protected:
  LetterTest() {
    for (const char* clip :
         {"Write/Common/Audios/write_song", "Write/Common/Audios/write_star_touched", "Write/T/Audios/T"}) {
      AddClip(stage, clip);
    }
    stage.AddAsset("Write/Common/Prefabs/Teachbg.json", R"({"objects": [{"name": "board"}]})");
    stage.AddPicture("ink", Bitmap(8, 8, Texel{40, 80, 230, 255}));
    StoredSettings::SetString("EnglishWriteType", "0");
    StoredSettings::SetString("SetCurWriteWord", "T");
    // Must match the letter built below, whose bar has two segments and whose stem has one.
    GameWriteSetting::BiShunNum = 2;
    GameWriteSetting::BiShunList = {{"1", 2}, {"2", 1}};
    stage.Set(R"({"name": "canvas", "components": [{"class": "Canvas"}], "children": [
      {"name": "FinishEffect", "components": [{"class": "ParticleSystem"}]},)" +
              Letter("big_t", true, 2) + "]}");
    // Added after the stage is set, because the canvas that it is registered under must exist by
    // then.
    Messenger<std::string>::AddListener("WriteFinishWrite", Named("canvas").Get(), "written",
                                        [this](const std::string& letter) { written.push_back(letter); });
  }

  // These two reach only the part that the child writes, while Fill starts at the root and so can
  // read "TeachBig" as well.
  static Vec2 Along(const std::string& segment, float way) {
    return letter_fixture::Along("big_t/Big/" + segment, way);
  }
  void Follow(const std::string& segment, float from, float to) {
    letter_fixture::Follow(player, "big_t/Big/" + segment, from, to);
  }
  static float Fill(const std::string& segment) { return Named<Image>("big_t/" + segment).FillAmount(); }

  std::vector<std::string> written;
};

TEST_F(LetterTest, FollowingEachStrokeWritesTheLetterAndReportsIt) {
  player.Wait(0.6f);
  player.Press(Along("bishun_1/1", 0.02f));
  Follow("bishun_1/1", 0.02f, 1);
  Follow("bishun_1/2", 0, 1);
  player.Lift();
  EXPECT_EQ(Fill("Big/bishun_1/1"), 1);
  EXPECT_EQ(Fill("Big/bishun_1/2"), 1);
  EXPECT_EQ(Fill("Big/bishun_2/1"), 0);

  player.Wait(0.1f);
  player.Press(Along("bishun_2/1", 0.02f));
  Follow("bishun_2/1", 0.02f, 1);
  player.Lift();
  EXPECT_EQ(Fill("Big/bishun_2/1"), 1);
  // The ink is complete at the lift, but the report must still be on its way; it arrives within
  // the wait that follows.
  EXPECT_TRUE(written.empty());
  player.Wait(1.1f);
  EXPECT_THAT(written, ElementsAre("big_t"));
  EXPECT_TRUE(Named("big_t/done")->IsActive());
  EXPECT_FALSE(Named("big_t/TeachBig")->IsActive());
}

TEST_F(LetterTest, BackwardsATapAtTheEndOrALiftHalfwayWriteNothingAndUnwind) {
  const auto& bar = Named<GameBiShunControl>("big_t/Big/bishun_1");
  player.Wait(0.6f);
  // Backwards, the finger only inks the beginning as it passes it, and the stroke empties again.
  player.Press(Along("bishun_1/1", 1));
  Follow("bishun_1/1", 1, 0);
  player.Lift();
  // From an empty segment only a place below 0.4 is accepted, so the finger coming from the end
  // inks nothing until it is near the beginning. After that every place lies further back and is
  // refused.
  EXPECT_LT(Fill("Big/bishun_1/1"), 0.5f);
  player.Wait(1.2f);
  EXPECT_EQ(Fill("Big/bishun_1/1"), 0);
  EXPECT_TRUE(bar.WriteWorking);

  // A tap on the last segment must not count while the first is empty.
  player.Tap(Along("bishun_1/2", 0.98f));
  EXPECT_EQ(Fill("Big/bishun_1/1"), 0);
  EXPECT_EQ(Fill("Big/bishun_1/2"), 0);

  // Lifted on the second segment, the stroke unwinds to its beginning, and can then be written.
  player.Press(Along("bishun_1/1", 0.02f));
  Follow("bishun_1/1", 0.02f, 1);
  Follow("bishun_1/2", 0, 0.5f);
  player.Lift();
  EXPECT_GT(Fill("Big/bishun_1/2"), 0.4f);
  player.Wait(0.5f);
  player.Press(Along("bishun_1/1", 0.02f));  // Not taken while it unwinds.
  Follow("bishun_1/1", 0.02f, 0.3f);
  player.Lift();
  player.Wait(2);
  EXPECT_EQ(Fill("Big/bishun_1/1"), 0);
  EXPECT_EQ(Fill("Big/bishun_1/2"), 0);
  // The lift came on the second segment, so the tracer must also be back at the first, not only
  // empty of ink.
  EXPECT_EQ(bar.JieGouNum, 1);

  player.Press(Along("bishun_1/1", 0.02f));
  Follow("bishun_1/1", 0.02f, 1);
  Follow("bishun_1/2", 0, 1);
  player.Lift();
  EXPECT_EQ(Fill("Big/bishun_1/2"), 1);
  EXPECT_TRUE(bar.isFinish);
}

TEST_F(LetterTest, TheDemonstrationDrawsStrokeByStrokeAndStartsAgain) {
  // Each segment takes just under a second, and a stroke is followed by a pause of a second.
  player.Wait(1);
  // At 1 second the first segment is full and the second barely begun; at 2 seconds the bar is
  // done.
  EXPECT_EQ(Fill("TeachBig/bishun_1/1"), 1);
  EXPECT_LT(Fill("TeachBig/bishun_1/2"), 0.1f);
  player.Wait(1);
  EXPECT_EQ(Fill("TeachBig/bishun_1/2"), 1);
  player.Wait(1.5f);
  // At 3.5 seconds the pause after the bar is over and the stem has been growing for about half a
  // second.
  EXPECT_GT(Fill("TeachBig/bishun_2/1"), 0.3f);
  player.Wait(2);
  // All drawn, the letter empties and begins again.
  EXPECT_LT(Fill("TeachBig/bishun_1/1"), 0.7f);
  EXPECT_EQ(Fill("TeachBig/bishun_2/1"), 0);
}

}  // namespace
}  // namespace starpath
