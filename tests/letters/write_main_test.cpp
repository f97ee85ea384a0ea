/*
 * Plays both writing modes, the game and the learning one, with small made-up assets instead of
 * the real scenes. The fixture registers the sounds, prefabs and animations, and hands
 * EnglishHelper two callbacks that count into its fields. SetGame or SetLearn then stores the
 * word, adds its letters and builds a scene around the mode's main component. From there a test
 * writes letter after letter through WriteCurrent and checks stars, lock, circles and reports. The
 * waits are matched to the animation lengths in kMarks, so a change to either can upset the tests.
 */
#include "core/events/messenger.h"
#include "engine/settings/stored_settings.h"
#include "engine/skeleton/armature.h"
#include "letter_fixture.h"
#include "letters/write_setting.h"
#include "menu/router/english_helper.h"

namespace starpath {
namespace {

using namespace letter_fixture;

// Armatures that only need their animations to be there, of these lengths.
constexpr const char* kMarks = R"({"bones": [{"name": "b"}], "animations": {
  "1": {"length": 0.9, "tracks": []}, "2": {"length": 0.6, "tracks": []}, "4": {"length": 0.3, "tracks": []}}})";

// Holds the assets, the scene builders and the two report counters. A test calls either SetGame or
// SetLearn first, since the constructor adds only what both modes share and puts no canvas on the
// stage.
class WriteMainTest : public PlayTest {
 protected:
  WriteMainTest() {
    for (const char* clip :
         {"write_song", "write_star_touched", "writewithhand", "write_star_light", "write_lock_open"}) {
      AddClip(stage, std::string("Write/Common/Audios/") + clip);
    }
    AddClip(stage, "Study/Common/Audios/write_star_light", 0.4f);
    for (const char* name : {"Teachbg", "WriteMagicBg", "TeachWriteMagicBg"}) {
      stage.AddAsset(std::string("Write/Common/Prefabs/") + name + ".json",
                     R"({"objects": [{"name": "page"}]})");
    }
    stage.AddPicture("ink", Bitmap(8, 8, Texel{40, 80, 230, 255}));
    stage.AddAsset("marks.json", kMarks);
    // The callbacks write into this fixture's own counters, so a test can tell how often each was
    // called and not merely that it was.
    EnglishHelper::StartWrite([this] { ++reports1; }, [this] { ++reports2; });
  }

  // The letters of the word, each from the fixture, under the folder where the mode looks for it.
  void AddLetters(const std::string& word, bool learning) {
    for (const char letter : LettersToWriteFor(word)) {
      const bool capital = std::isupper(static_cast<unsigned char>(letter));
      const char small = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
      const std::string name = std::string(capital ? "big_" : "lit_") + small;
      // Learning keeps all letters in the word's folder, the game keeps each in its own. For "t"
      // the game's capital lies in Write/T and the small one in Write/t; for "q" in learning both
      // lie in Write/q.
      const std::string folder = learning ? word : std::string(1, letter);
      stage.AddAsset("Write/" + folder + "/Prefabs/game_" + name + ".json",
                     Template(Letter(name, capital, BarSegments(letter), 100)));
      // The clip of a one-letter word goes by the word as stored, so capital and small share one:
      // "t" gives Write/t/Audios/t both times. In longer words it goes by the letter.
      AddClip(stage, std::string("Write/") + (word.size() == 1 ? word : std::string(1, letter)) + "/Audios/" +
                         (word.size() == 1 ? word : std::string(1, letter)));
    }
  }

  // A single letter is written twice, capital first, so "t" gives T and t. A longer word is taken
  // as it is spelt, "cat" giving c, a, t. A digit has no capital, so "7" comes out as 7 twice.
  static std::vector<char> LettersToWriteFor(const std::string& word) {
    if (word.size() == 1) return {static_cast<char>(std::toupper(word[0])), word[0]};
    return {word.begin(), word.end()};
  }
  // AddLetters builds the letter with this number and WriteCurrent traces it with the same one, so
  // both must take it from here. StrokesOf has to fit the fixture's letters likewise.
  static int BarSegments(char letter) { return letter == 'Q' ? 2 : 1; }
  static int StrokesOf(char letter) { return letter == 'c' ? 1 : 2; }

  void SetGame(const std::string& word) {
    StoredSettings::SetString("TargetWord", word);
    AddLetters(word, false);
    std::string stars;
    // Eleven stars, 0 to 10, the same range that StarsShown reads. Each entry ends in a comma,
    // which the locker after them in the list of children relies on.
    for (int k = 0; k <= 10; ++k) {
      stars += fmt::format(
          R"({{"name": "star_{}", "components": [{{"class": "Armature", "skeleton": "marks"}}]}},)", k);
    }
    stage.Set(
        R"({"name": "canvas", "components": [{"class": "Canvas"}, {"class": "GameWriteLetterMain"}], "children": [)" +
        stars + R"(
      {"name": "locker", "components": [{"class": "Armature", "skeleton": "marks"}]},
      {"name": "Sparkles", "components": [{"class": "ParticleSystem"}]},
      {"name": "FinishEffect", "components": [{"class": "ParticleSystem"}]},
      {"name": "AlphaAudioPlayer", "components": [{"class": "AudioSource"}]}]})");
  }

  void SetLearn(const std::string& word) {
    StoredSettings::SetString("TargetWord", word);
    AddLetters(word, true);
    stage.AddAsset(
        "Write/" + word + "/Prefabs/Animal.json",
        R"({"objects": [{"name": "Animal", "components": [{"class": "Armature", "skeleton": "marks"}]}]})");
    // The component finds its circles, mask and magic by the object names given in its fields, so
    // these must match the names of the children below.
    stage.Set(R"({"name": "canvas", "components": [{"class": "Canvas"},
        {"class": "LearnWriteLetterMain", "magicCircle_2": "circle2", "magicCircle_1": "circle1",
         "WriteMask": "mask", "MagicEffect": "magic"}], "children": [
      {"name": "circle2"}, {"name": "circle1"}, {"name": "mask"}, {"name": "magic"},
      {"name": "Sparkles", "components": [{"class": "ParticleSystem"}]},
      {"name": "FinishEffect", "components": [{"class": "ParticleSystem"}]},
      {"name": "AlphaAudioPlayer", "components": [{"class": "AudioSource"}]}]})");
  }

  // Writes the letter that the scene shows now, and waits until it has gone.
  void WriteCurrent(char letter) {
    const std::string name = std::string(std::isupper(static_cast<unsigned char>(letter)) ? "big_" : "lit_") +
                             static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    // The letter gets time to appear before it is touched, and the longer wait at the end lets it
    // leave, so that calls can follow one another directly.
    player.Wait(0.6f);
    Write(player, "canvas/" + name + (name[0] == 'b' ? "/Big" : "/Lit"), StrokesOf(letter),
          BarSegments(letter));
    player.Wait(2.2f);
  }

  static std::vector<bool> StarsShown() {
    std::vector<bool> shown;
    for (int k = 0; k <= 10; ++k) shown.push_back(Named("canvas/star_" + std::to_string(k))->IsActive());
    return shown;
  }

  int reports1 = 0;
  int reports2 = 0;
};

TEST_F(WriteMainTest, GameModeWritesCapitalThenSmallIntoTheirStarsAndOpensTheLock) {
  SetGame("t");
  player.Wait(0.1f);
  // Two letters take stars 1 and 2 and leave star 0 hidden, unlike the three of "cat", which begin
  // at star 0.
  EXPECT_EQ(StarsShown(),
            (std::vector<bool>{false, true, true, false, false, false, false, false, false, false, false}));
  EXPECT_EQ(StoredSettings::GetString("EnglishWriteType"), "0");
  EXPECT_EQ(GameWriteSetting::BiShunNum, 2);

  WriteCurrent('T');
  EXPECT_EQ(Named<Armature>("canvas/star_1").LastAnimationName(), "4");
  EXPECT_FALSE(Named("canvas/nousing")->IsActive());
  EXPECT_TRUE(Named("canvas/lit_t")->IsActive());
  EXPECT_EQ(reports1, 0);

  WriteCurrent('t');
  EXPECT_EQ(Named<Armature>("canvas/star_2").LastAnimationName(), "4");
  EXPECT_EQ(Named<Armature>("canvas/locker").LastAnimationName(), "2");
  // The lock's animation "2" lasts 0.6 seconds, so one second outlasts it; the report is expected
  // and the canvas gone by then.
  player.Wait(1);
  EXPECT_EQ(reports1, 1);
  EXPECT_FALSE(Named("canvas")->IsActive());
}

TEST_F(WriteMainTest, AWordOfOddLengthTakesTheStarsFromTheFirst) {
  SetGame("cat");
  player.Wait(0.1f);
  EXPECT_EQ(StarsShown(),
            (std::vector<bool>{true, true, true, false, false, false, false, false, false, false, false}));
  for (const char letter : std::string("cat")) WriteCurrent(letter);
  player.Wait(1);
  EXPECT_EQ(reports1, 1);
}

TEST_F(WriteMainTest, LettersBeyondTheRowGoToItsLastStar) {
  // Twelve letters are one more than there are stars, and c needs just one stroke. The count is
  // even, so star 0 stays hidden as it does for two letters.
  SetGame("cccccccccccc");
  for (int i = 0; i < 12; ++i) WriteCurrent('c');
  player.Wait(1);
  EXPECT_EQ(reports1, 1);
  EXPECT_FALSE(Named("canvas/star_0")->IsActive());
}

TEST_F(WriteMainTest, NothingToWriteLeavesNoChildStuck) {
  // The report must come even though no letter can be written, or whoever waits for the end of the
  // writing would wait forever.
  SetGame("7");
  player.Wait(2);
  EXPECT_EQ(stage.log.TakeErrors("nothing to write"), 1);
  EXPECT_EQ(reports1, 1);
}

TEST_F(WriteMainTest, LearnModeOpensTheMagicCirclesAndTheAnimal) {
  SetLearn("q");
  player.Wait(0.1f);
  EXPECT_FLOAT_EQ(Named("canvas/mask")->LocalAngles().z, 180);
  EXPECT_FALSE(Named("canvas/circle2")->IsActive());
  EXPECT_EQ(StoredSettings::GetString("EnglishWriteType"), "1");

  WriteCurrent('Q');
  // The capital opens circle2 and the small letter circle1, so after the first letter just one of
  // them may show.
  EXPECT_TRUE(Named("canvas/circle2")->IsActive());
  EXPECT_FALSE(Named("canvas/circle1")->IsActive());
  EXPECT_EQ(reports1, 0);
  WriteCurrent('q');
  EXPECT_TRUE(Named("canvas/circle1")->IsActive());
  EXPECT_FALSE(Named("canvas/mask")->IsActive());
  EXPECT_EQ(reports1, 1);

  EnglishHelper::ShowAniaml();
  // At 1.3 seconds animation "1" of 0.9 is over and "2" of 0.6 is still running, hence no second
  // report yet. The further 0.5 carries it past the end of "2".
  player.Wait(0.1f + 0.9f + 0.3f);
  EXPECT_EQ(Named<Armature>("canvas/Animal(Clone)").LastAnimationName(), "2");
  EXPECT_EQ(reports2, 0);
  player.Wait(0.5f);
  EXPECT_EQ(reports2, 1);
  EXPECT_EQ(StoredSettings::GetString("IsFinishWrite_3"), "1");
  EXPECT_FALSE(Named("canvas/circle1")->IsActive());
  EXPECT_FALSE(Named("canvas/magic")->IsActive());
}

TEST_F(WriteMainTest, TheAnimalOfNOnlyComesOut) {
  SetLearn("n");
  player.Wait(0.1f);
  EXPECT_FLOAT_EQ(Named("canvas/mask")->LocalAngles().z, 0);
  EnglishHelper::ShowAniaml();
  // These 0.75 seconds are less than the 0.9 of animation "1", so the report is expected before
  // that animation could end and without "2" following.
  player.Wait(0.1f + 0.6f + 0.05f);
  EXPECT_EQ(reports2, 1);
  EXPECT_EQ(Named<Armature>("canvas/Animal(Clone)").LastAnimationName(), "1");
}

}  // namespace
}  // namespace starpath
