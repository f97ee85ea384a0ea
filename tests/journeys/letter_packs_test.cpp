#include "core/pages/page_view.h"
#include "core/touch/move_target_touch.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/base/files.h"
#include "engine/render/drawable.h"
#include "engine/scene/scenes.h"
#include "engine/settings/stored_settings.h"
#include "engine/ui/image.h"
#include "menu/router/english_helper.h"
#include "net/stores/module_progress_service.h"
#include "startup/catalogue/level_res_service.h"
#include "support/baked_packs.h"
#include "support/letter_writer.h"
#include "support/player.h"
#include "support/scratch_card.h"
#include "support/scripted_server.h"

namespace starpath {
namespace {

// A letter level of the course: the built-in first one, or one that comes as packs.
struct Letter {
  int level;
  char text;
};

void PrintTo(const Letter& letter, std::ostream* out) {
  *out << letter.text;
}

const BakedModule kRecognize{LevelResType::Recognize, "ren", &LevelResService::GetRecognizePath};
const BakedModule kGame{LevelResType::Game, "game", &LevelResService::GetGamePath};

class LetterPacks : public ::testing::TestWithParam<Letter> {
 protected:
  LetterPacks() {
    ServeBakedPacks(server);
    // The map, which the modules go back to.
    AddEmptyMap(stage);  // Which the module goes back to.
    EnglishHelper::LevelId = Level();
    StoredSettings::SetString("TargetWord", Text());  // As the popup stores it.
    if (Level() != 1) DownloadBakedPacks(stage, server, Level(), {kRecognize, kGame});
    Audio::OnClipStarted().Add(&stage.log, [this](const AudioClip& clip) { heard.push_back(clip.Path()); });
  }

  static int Level() { return GetParam().level; }
  static std::string Text() { return std::string(1, GetParam().text); }

  static std::shared_ptr<ModuleProgressInfo> Progress() {
    return ModuleProgressService::getInstance().GetProgress(Level());
  }

  // A swipe across the card from right to left, as a finger does it.
  void SwipeToNextCard() {
    const Vec2 middle = player.Locate(Named("pager"));
    player.Drag(middle + Vec2(180, 0), middle - Vec2(220, 0), 0.25f);
    player.Wait(0.5f);
  }

  // The badge that shows the capital of `letter`.
  static std::string BadgeOf(char letter) {
    for (int i = 1; i <= 3; ++i) {
      const std::string name = fmt::format("option{}", i);
      if (Named<Image>(name + "/letter").sprite->Path().find(fmt::format("cap{}_", letter)) !=
          std::string::npos)
        return name;
    }
    return "";
  }

  std::vector<char> Capitals() const {
    std::vector<char> letters;
    for (char letter = 'a'; letter <= 'z'; ++letter) {
      if (SceneObject::Find(fmt::format("cap_{}", letter))) letters.push_back(letter);
    }
    return letters;
  }

  // Whether nothing is being dragged or gliding, so that the next drag can start.
  static bool Settled() {
    const auto& game = Named<MoveTargetTouch>("game");
    return !game.isTouched && !game.isMoveing;
  }

  size_t TimesHeard(std::string_view part) const {
    return std::ranges::count_if(
        heard, [&](const std::string& clip) { return clip.find(part) != std::string::npos; });
  }

  static const std::vector<Texel>& CardTexels() {
    return Named<SpriteRenderer>(kCard).sprite->Texels().texels;
  }

  static constexpr auto kCard = "scratch/mask";
  static constexpr auto kSparkle = "Audios/scratch/fx_sparkle";

  ScriptedServer server;
  Stage stage;
  Player player{stage};
  std::vector<std::string> heard;
};

TEST_P(LetterPacks, TheCardsArePagedAndTheRightLetterCompletesRecognising) {
  EnglishHelper::LoadRecognizeScene();
  player.WaitForScene("RecognizeScene_1");
  auto& pages = Named<PageView>("pager");
  stage.WaitUntil([] { return SceneObject::Find("hand")->IsActive(); }, 20);
  stage.Shot("letters-" + Text() + "-capital");

  SwipeToNextCard();
  EXPECT_EQ(pages.CurrentPage(), 1);
  EXPECT_FALSE(Named("hand")->IsActive());
  SwipeToNextCard();
  EXPECT_EQ(pages.CurrentPage(), 2);
  stage.Shot("letters-" + Text() + "-animal");

  // After the animal has been named, the letters to choose from come up.
  const std::string right = BadgeOf(GetParam().text);
  ASSERT_FALSE(right.empty());
  const std::string wrong = right == "option1" ? "option2" : "option1";
  stage.WaitUntil(
      [&] {
        for (const std::string& badge : {"option1", "option2", "option3"}) {
          if (!player.CanTouch(badge) || Named(badge)->LocalScale().x < 0.99f) return false;
        }
        return true;
      },
      20);
  stage.Shot("letters-" + Text() + "-question");
  player.Tap(wrong);
  player.Wait(3);
  EXPECT_EQ(Progress(), nullptr);
  player.Tap(right);
  player.Wait(1);
  stage.Shot("letters-" + Text() + "-picked");

  // Then the child writes the capital and the small letter, and the animal comes.
  player.WaitForScene("RecognizeScene_2");
  stage.Shot("letters-" + Text() + "-learn-write");
  const char capital = static_cast<char>(std::toupper(GetParam().text));
  WriteLetters(player, stage, {capital, GetParam().text});
  EXPECT_EQ(Progress(), nullptr);
  stage.WaitUntil([] { return SceneObject::Find("Canvas/Animal(Clone)") != nullptr; }, 10);
  player.Wait(1);
  stage.Shot("letters-" + Text() + "-animal-comes");
  stage.WaitUntil([] { return Progress() && Progress()->Recognize > 0; }, 20);
  EXPECT_EQ(Progress()->Recognize, 3);
}

// The stars come from the bubbles, and the card that comes after them is found whole on the next visit.
TEST_P(LetterPacks, PractiseWritesMatchesAndUncoversTheLetterAndAWrongDropEndsWithTwoStars) {
  EnglishHelper::LoadGameScene();
  player.WaitForScene("GameScene_1");
  stage.Shot("letters-" + Text() + "-game-write");
  const char capital = static_cast<char>(std::toupper(GetParam().text));
  WriteLetters(player, stage, {capital, GetParam().text});
  stage.Shot("letters-" + Text() + "-lock");
  player.WaitForScene("GameScene_2");
  const std::vector<char> capitals = Capitals();
  ASSERT_EQ(capitals.size(), 3u);
  ASSERT_NE(std::ranges::find(capitals, GetParam().text), capitals.end());
  stage.WaitUntil([] { return SceneObject::Find("hand")->IsActive(); }, 20);
  stage.Shot("letters-" + Text() + "-practise");

  // Into a pool of another letter: the bubble glides back.
  const std::string own = "cap_" + Text();
  const Vec3 home = Named(own)->Position();
  const char other = capitals[0] == GetParam().text ? capitals[1] : capitals[0];
  player.Drag(own, fmt::format("pool_{}", other));
  stage.WaitUntil(Settled);
  EXPECT_THAT(Named(own)->Position(), IsNear(home, 0.01f));

  for (const char letter : capitals) {
    player.Drag(fmt::format("cap_{}", letter), fmt::format("pool_{}", letter));
    stage.WaitUntil(Settled);
    player.Wait(1);
  }
  stage.Shot("letters-" + Text() + "-matched");

  // Last, the card that hides the letter, and the hand that shows how to rub it.
  player.WaitForScene("GameScene_3");
  EXPECT_EQ(Progress(), nullptr) << "The stars wait for the card";
  const std::vector<Texel> clean = CardTexels();
  stage.WaitUntil(
      [] { return SceneObject::Find("scratch/gesture") && Named("scratch/gesture")->opacity > 0.9f; }, 10);
  stage.Shot("letters-" + Text() + "-scratch");
  for (const char* hidden : {"found/capital", "found/small", "found/animal"})
    EXPECT_LT(ShareSeen(stage, hidden), 0.2f) << hidden << " shows through the card";
  const Vec2 middle = player.Aim(Named(kCard));
  player.Drag(middle, middle + Vec2(60, 0));
  stage.Step();
  EXPECT_EQ(SceneObject::Find("scratch/gesture"), nullptr) << "The hint stays after a rub";
  EXPECT_TRUE(Named(kCard)->IsActive());
  RubAway(player, stage, kCard);
  EXPECT_EQ(TimesHeard(kSparkle), 1u);
  // Once the stars have flown off, what the card hid stands there.
  stage.Wait(1.5f);
  for (const char* found : {"found/capital", "found/small", "found/animal", "found/word"})
    EXPECT_GT(ShareSeen(stage, found), 0.8f) << found << " is not to be seen";
  stage.Shot("letters-" + Text() + "-found");
  // Rubbing on where the card was does nothing more.
  player.Drag(player.Locate(Named("found/capital")), player.Locate(Named("found/small")));
  for (const char* line :
       {"Audios/letter/capital", "Audios/letter/small", "Audios/letter/animal", "Audios/scratch/found"}) {
    stage.WaitUntil([&] { return TimesHeard(line) > 0; }, 20);
  }
  EXPECT_EQ(TimesHeard(kSparkle), 1u) << "The card cleared twice";

  stage.WaitUntil(
      [] { return SceneObject::Find("successStar") && Named("successStar")->LocalScale().x > 0.99f; }, 20);
  stage.Shot("letters-" + Text() + "-stars");
  stage.WaitUntil([] { return Progress() && Progress()->Game > 0; }, 60);
  EXPECT_EQ(Progress()->Game, 2);
  EXPECT_EQ(TimesHeard(kSparkle), 1u);
  EXPECT_EQ(SceneObject::Find("success"), nullptr);

  // The next visit finds the card whole again, with its hint.
  stage.WaitUntil([] { return Scenes::ActiveName() == "Main"; }, 30);
  EnglishHelper::LoadGameScene();
  player.WaitForScene("GameScene_1");
  player.Tap("GameButton_3");
  player.WaitForScene("GameScene_3");
  stage.Step();
  EXPECT_TRUE(CardTexels() == clean);
  EXPECT_TRUE(Named("scratch/gesture")->IsActive());
  EXPECT_LT(ShareSeen(stage, "found/capital"), 0.2f);
}

INSTANTIATE_TEST_SUITE_P(Letters, LetterPacks, ::testing::Values(Letter{1, 'a'}, Letter{3, 'b'}),
                         [](const auto& info) { return std::string(1, info.param.text); });

}  // namespace
}  // namespace starpath
