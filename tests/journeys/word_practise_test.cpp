// A word's practise as a child comes to it: from the map's level popup, whose entry fetches the pack from
// the content server; then its three games by touches alone, each first wrong and then right, and the card
// that hides the animal rubbed away, to the reward; and the lesson and the spelling that its first game
// offers.
#include "core/touch/move_target_touch.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/render/drawable.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "menu/router/english_helper.h"
#include "net/stores/module_progress_service.h"
#include "support/letter_writer.h"
#include "support/local_server.h"
#include "support/player.h"
#include "support/road.h"
#include "support/scratch_card.h"

namespace starpath {
namespace {

struct Word {
  int level;
  std::string text;
  Vec2 screen;
};

void PrintTo(const Word& word, std::ostream* out) {
  *out << word.text << " at " << word.screen.x << "x" << word.screen.y;
}

const std::string kNameClip = "Audios/words/name_";
constexpr auto kSparkle = "Audios/scratch/fx_sparkle";
constexpr auto kRub = "Audios/scratch/rub";

class WordPractise : public ::testing::TestWithParam<Word> {
 protected:
  WordPractise() {
    Audio::OnClipStarted().Add(&stage.log, [this](const AudioClip& clip) { heard.push_back(clip.Path()); });
  }

  static int Level() { return GetParam().level; }
  static const std::string& Text() { return GetParam().text; }
  static ModuleProgressInfo Progress() {
    const auto progress = ModuleProgressService::getInstance().GetProgress(Level());
    return progress ? *progress : ModuleProgressInfo{};
  }
  void Shot(const std::string& moment) { stage.Shot(fmt::format("words-{}-{}", Text(), moment)); }

  // From the start of the app through the map's popup, whose entry fetches the practise pack.
  void ToPractise() {
    road::ToTheMap(stage, player);
    road::ShowLevel(stage, player, Level());
    road::TapEntry(stage, player, LevelType::Game);
    stage.WaitUntil([] { return Scenes::ActiveName() == "GameScene_1"; }, 60);
  }

  // Waits until a clip whose path holds `part` starts after the `from`th clip heard, and returns its path.
  std::string Hears(const std::string& part, size_t from) {
    std::string found;
    stage.WaitUntil(
        [&] {
          for (size_t i = from; i < heard.size(); ++i) {
            if (heard[i].find(part) != std::string::npos) found = heard[i];
          }
          return !found.empty();
        },
        30);
    EXPECT_FALSE(found.empty()) << "Nothing said " << part;
    return found;
  }

  // The animal that the next name names, once it is said.
  std::string NextTarget(size_t from) {
    const std::string clip = Hears(kNameClip, from);
    return clip.substr(clip.find(kNameClip) + kNameClip.size());
  }

  static std::vector<ObjectRef> Animals() {
    std::vector<ObjectRef> found;
    for (const auto& child : Named("Canvas")->Children()) {
      if (child->name.starts_with("animal_")) found.push_back(child);
    }
    return found;
  }

  // Three rounds, each first with another animal and then with the one that was said.
  void HearAndPick() {
    const std::vector<ObjectRef> animals = Animals();
    ASSERT_GE(animals.size(), 3u);
    ASSERT_LE(animals.size(), 4u);
    for (const auto& animal : animals) {
      EXPECT_TRUE(player.CanTouch(animal)) << animal->name;
      EXPECT_GE(animal->MarginSize().x, 96) << animal->name;
    }
    EXPECT_TRUE(player.CanTouch("btnHear"));
    std::vector<std::string> targets;
    size_t from = 0;
    for (int round = 0; round < 3; ++round) {
      const std::string target = NextTarget(from);
      targets.push_back(target);
      if (round == 0) {
        // Left alone, the child is shown which one it is.
        stage.WaitUntil([] { return Named("hand")->IsActive(); }, 20);
        Shot("listen");
      }
      const auto wrong =
          std::ranges::find_if(animals, [&](const ObjectRef& a) { return a->name != "animal_" + target; });
      from = heard.size();
      player.Tap(*wrong);
      stage.Wait(0.3f);
      EXPECT_NE((*wrong)->LocalAngles().z, 0) << "A wrong animal wobbles";
      Hears("Audios/words/retry", from);
      from = heard.size();
      EXPECT_EQ(NextTarget(from), target) << "The word comes again";
      player.Tap("animal_" + target);
      stage.Wait(0.3f);
      EXPECT_TRUE(Named("glow_" + target)->IsActive());
      if (round == 0) Shot("listen-right");
      Hears("Audios/words/right", from);
      from = heard.size();
    }
    EXPECT_EQ(targets[0], Text());
    EXPECT_NE(targets[1], Text());
    EXPECT_EQ(targets[2], Text());
  }

  // Whether the object stands on the screen.
  bool Seen(const ObjectRef& object) const {
    if (!object || !object->IsActive()) return false;
    try {
      player.Locate(object);
      return true;
    } catch (const std::runtime_error&) {
      return false;
    }
  }

  // The animals of the sum are counted as they stand, the guide is opened and closed, and a wrong digit
  // comes before the right one.
  void Count() {
    std::vector<ObjectRef> digits;
    for (int n = 1; n <= 10; ++n) {
      if (const ObjectRef digit = SceneObject::Find(fmt::format("digit_{}", n))) digits.push_back(digit);
    }
    ASSERT_EQ(digits.size(), 3u);
    stage.WaitUntil(
        [&] {
          return std::ranges::all_of(
              digits, [&](const ObjectRef& d) { return player.CanTouch(d) && d->LocalScale().x > 0.99f; });
        },
        30);
    stage.WaitUntil([] { return Named("btnMathGuide")->IsActive(); }, 20);
    int standing = 0;
    for (int i = 1; i <= 10; ++i) standing += Seen(SceneObject::Find(fmt::format("friend_{}", i)));
    Shot("count");

    player.Tap("btnMathGuide");
    stage.WaitUntil([&] { return player.CanTouch("btnGuideBack"); }, 10);
    stage.Wait(2);
    Shot("count-guide");
    EXPECT_FALSE(player.CanTouch("GameButton_1")) << "The bar would lead away from the guide";
    player.Tap("btnGuideBack");
    stage.WaitUntil([] { return SceneObject::Find("btnGuideBack") == nullptr; }, 10);
    stage.WaitUntil([&] { return player.CanTouch("GameButton_1"); }, 2);

    const std::string right = fmt::format("digit_{}", standing);
    ASSERT_TRUE(SceneObject::Find(right)) << standing << " is not among the digits";
    const auto wrong = std::ranges::find_if(digits, [&](const ObjectRef& d) { return d->name != right; });
    size_t from = heard.size();
    player.Tap(*wrong);
    Hears("Audios/words/retry", from);
    EXPECT_EQ(Progress().Game, 0);
    player.Tap(right);
    player.WaitForScene("GameScene_4");
    EXPECT_FALSE(Named("btnMathGuide")->IsActive()) << "The answer withdraws the guide";
  }

  size_t TimesHeard(std::string_view part) const {
    return std::ranges::count_if(
        heard, [&](const std::string& clip) { return clip.find(part) != std::string::npos; });
  }

  // The card over the animal, rubbed away: the hand that shows how goes at the first rub, the card clears
  // once, and the animal and its word stand there; then the stars.
  void Uncover() {
    stage.WaitUntil([] { return Named("hand")->opacity > 0.9f; }, 10);
    EXPECT_THAT(Named<SpriteRenderer>("found/animal").sprite->Path(),
                ::testing::HasSubstr("/" + Text() + "_"));
    EXPECT_LT(ShareSeen(stage, "found/animal"), 0.2f) << "The animal shows through the card";
    Shot("scratch");
    const Vec2 middle = player.Aim(Named("card"));
    player.Drag(middle, middle + Vec2(60, 0));
    EXPECT_FALSE(Named("hand")->IsActive()) << "The hint stays after a rub";
    EXPECT_TRUE(Named("card")->IsActive());
    Shot("scratch-rubbed");
    const size_t from = heard.size();
    RubAway(player, stage, "card");
    EXPECT_EQ(TimesHeard(kSparkle), 1u);
    stage.Wait(1.5f);
    EXPECT_GT(ShareSeen(stage, "found/animal"), 0.8f) << "The animal is not to be seen";
    EXPECT_GT(ShareSeen(stage, "found/word"), 0.8f) << "Its word is not to be seen";
    Shot("found");
    Hears(kNameClip + Text(), from);
    Hears("Audios/scratch/found", from);
    EXPECT_EQ(Progress().Game, 0) << "The stars wait for the star show";
    stage.WaitUntil([] { return Named("successStar")->LocalScale().x > 0.99f; }, 30);
    EXPECT_EQ(TimesHeard(kSparkle), 1u) << "The card cleared twice";
    Shot("stars");
  }

  LocalServer server;
  Stage stage{GetParam().screen};
  Player player{stage};
  std::vector<std::string> heard;
};

TEST_P(WordPractise, ItsFourGamesArePlayedByTouchesToTheReward) {
  ToPractise();
  HearAndPick();
  player.WaitForScene("GameScene_2");
  Shot("write");
  WriteLetters(player, stage, Text(), kWritingFast);
  player.WaitForScene("GameScene_3");
  Count();
  Uncover();
  stage.WaitUntil([] { return Progress().Game > 0; }, 60);
  // Four wrong touches in all.
  EXPECT_EQ(Progress().Game, 2);
  stage.WaitUntil([] { return SceneObject::Find("RewardStar(Clone)") != nullptr; }, 30);
  stage.Wait(1.5f);
  Shot("reward");
  player.WaitForScene("Main");
}

TEST_P(WordPractise, ItsBarLeadsBetweenTheGamesAndItsFirstGameToTheWordsLessonAndSpelling) {
  ToPractise();
  // Straight to the card, which asks again to be rubbed when it is left alone; then rubbed a little and
  // left: the next visit finds it whole.
  player.Tap("GameButton_4");
  player.WaitForScene("GameScene_4");
  stage.WaitUntil([&] { return TimesHeard(kRub) == 2; }, 30);
  const std::vector<Texel> clean = Named<SpriteRenderer>("card").sprite->Texels().texels;
  const Vec2 middle = player.Aim(Named("card"));
  player.Drag(middle - Vec2(100, 0), middle + Vec2(100, 0));
  EXPECT_FALSE(Named<SpriteRenderer>("card").sprite->Texels().texels == clean);
  stage.Wait(15);
  EXPECT_EQ(TimesHeard(kRub), 2u) << "A rubbed card asks no more";
  player.Tap("GameButton_1");
  player.WaitForScene("GameScene_1");
  player.Tap("GameButton_4");
  player.WaitForScene("GameScene_4");
  EXPECT_TRUE(Named<SpriteRenderer>("card").sprite->Texels().texels == clean);
  EXPECT_TRUE(Named("hand")->IsActive());
  // Straight to the sum, and back before answering: the guide's button goes with the sum.
  player.Tap("GameButton_3");
  player.WaitForScene("GameScene_3");
  stage.WaitUntil([] { return Named("btnMathGuide")->IsActive(); }, 30);
  player.Tap("GameButton_1");
  player.WaitForScene("GameScene_1");
  EXPECT_FALSE(Named("btnMathGuide")->IsActive());

  road::TapEntry(stage, player, LevelType::Learn);
  stage.WaitUntil([] { return Scenes::ActiveName() == "LearnScene_1"; }, 60);
  EXPECT_EQ(EnglishHelper::LevelId, Level());
  EXPECT_EQ(EnglishHelper::currentModule, LevelType::Learn);
  // The word's lesson: its animal, then its spelling, each touched when asked for.
  for (const std::string target : {"TouchAnimal", "TouchWord"}) {
    stage.WaitUntil([&] { return player.CanTouch(target) && Named(target)->LocalScale().x > 0.99f; }, 60);
    if (target == "TouchWord") Shot("lesson");
    player.Tap(target);
  }
  stage.WaitUntil([] { return Progress().Learn > 0; }, 60);
  EXPECT_EQ(Progress().Learn, 3);
  // The reward leads on to what follows a word's lesson.
  stage.WaitUntil([] { return EnglishHelper::currentModule == LevelType::Draw; }, 30);

  // Back in the practise, the next day: a new start knows of no visit.
  EnglishHelper::LevelId = 0;
  ToPractise();
  road::TapEntry(stage, player, LevelType::Creator);
  stage.WaitUntil([] { return Scenes::ActiveName() == "CreatorScene_1"; }, 60);
  EXPECT_EQ(EnglishHelper::currentModule, LevelType::Creator);
  // The spelling is the word's: a slot for each of its letters, "slot_<place>_<letter>".
  for (size_t i = 0; i < Text().size(); ++i) {
    const std::string slot = fmt::format("slot_{}_{}", i + 1, Text()[i]);
    ASSERT_TRUE(SceneObject::Find(slot)) << slot;
    const ObjectRef tile = SceneObject::Find(fmt::format("tile_{}_{}", i + 1, Text()[i]));
    ASSERT_TRUE(tile);
    player.Drag(tile->name, slot);
    stage.WaitUntil([] {
      const auto& game = Named<MoveTargetTouch>("game");
      return !game.isTouched && !game.isMoveing;
    });
    stage.Wait(0.5f);
  }
  stage.WaitUntil([] { return Progress().Creator > 0; }, 60);
  // What follows the spelling is the practise.
  player.WaitForScene("GameScene_1");
  EXPECT_EQ(EnglishHelper::currentModule, LevelType::Game);
}

INSTANTIATE_TEST_SUITE_P(Words, WordPractise,
                         ::testing::Values(Word{22, "cat", Vec2(1664, 768)},
                                           Word{49, "queenbee", Vec2(1664, 768)},
                                           Word{80, "dinosaur", Vec2(1664, 768)},
                                           Word{40, "octopus", Vec2(1024, 768)}),
                         [](const auto& info) { return info.param.text; });

}  // namespace
}  // namespace starpath
