// Every letter, written by following what the child sees.
#include "engine/render/camera.h"
#include "engine/settings/stored_settings.h"
#include "menu/router/english_helper.h"
#include "support/letter_writer.h"

namespace starpath {
namespace {

// 7.68 units times 50 is 384, half of the 768 pixels that both screens of the suite are high.
constexpr float kWritingCamera = 7.68f;  // 50 design pixels to the unit, as in the writing scenes.

}  // namespace

// GoogleTest finds this printer by argument-dependent lookup, which does not look into unnamed
// namespaces nested in the type's own one, so it stands between the two.
void PrintTo(const WritingPace& pace, std::ostream* out) {
  *out << pace.name;
}

namespace {

class AllLetters : public ::testing::TestWithParam<std::tuple<Vec2, WritingPace>> {
 protected:
  AllLetters() : stage(std::get<0>(GetParam())), player(stage) {}

  // A writing canvas for the word, on which the built-in letters are written.
  void Open(const std::string& word) {
    StoredSettings::SetString("TargetWord", word);
    stage.Set(
        R"({"name": "canvas", "components": [{"class": "Canvas"}, {"class": "GameWriteLetterMain"}], "children": [
      {"name": "Sparkles", "components": [{"class": "ParticleSystem"}]},
      {"name": "FinishEffect", "components": [{"class": "ParticleSystem"}]},
      {"name": "AlphaAudioPlayer", "components": [{"class": "AudioSource"}]}]})");
    Camera::Main()->orthographicSize = kWritingCamera;
  }

  // Members are initialised in this order, and the player is built from the stage, so the stage
  // must stay first.
  Stage stage;
  Player player;
};

TEST_P(AllLetters, EachIsWrittenByFollowingItsStrokes) {
  int reports = 0;
  EnglishHelper::StartWrite([&] { ++reports; }, {});
  for (char small = 'a'; small <= 'z'; ++small) {
    SCOPED_TRACE(std::string(1, small));
    Open(std::string(1, small));
    const int before = reports;
    try {
      // A one-letter word asks for two letters: for "a" the finger writes "A" and then "a", and
      // one report covers both. The count taken before is what tells this report from those of
      // earlier letters.
      WriteLetters(player, stage, {static_cast<char>(std::toupper(small)), small}, std::get<1>(GetParam()));
      stage.WaitUntil([&] { return reports > before; }, 4);
    } catch (const std::exception& error) {
      // An exception ends only its own letter: it becomes a failure and the loop goes on to the
      // next.
      ADD_FAILURE() << small << ": " << error.what();
    }
  }
  EXPECT_EQ(reports, 26);
}

TEST_P(AllLetters, AWordIsWrittenLetterByLetter) {
  int reports = 0;
  EnglishHelper::StartWrite([&] { ++reports; }, {});
  Open("fox");
  WriteLetters(player, stage, "fox", std::get<1>(GetParam()));
  stage.WaitUntil([&] { return reports > 0; }, 4);
  // Three letters, but one report: it is made for the word.
  EXPECT_EQ(reports, 1);
}

INSTANTIATE_TEST_SUITE_P(Screens, AllLetters,
                         ::testing::Combine(::testing::Values(Vec2(1664, 768), Vec2(1024, 768)),
                                            ::testing::Values(kWritingSlowly, kWritingFast)),
                         [](const auto& info) {
                           const Vec2 screen = std::get<0>(info.param);
                           return fmt::format("{}x{}_{}", screen.x, screen.y, std::get<1>(info.param).name);
                         });

}  // namespace
}  // namespace starpath
