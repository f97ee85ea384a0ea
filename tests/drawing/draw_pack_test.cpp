// The step drawing of a word from its real baked pack, painted as a child paints it: each step's outline is
// scribbled over in a colour of the bar until it becomes that piece of the animal, and once the animal
// lives, each piece shows the colour that it was painted in. Then the word is heard, its reward shown,
// the animal fed, and the module ends.
#include "drawing/step/scene1_control.h"
#include "drawing/step/step_rules.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/settings/stored_settings.h"
#include "engine/ui/image.h"
#include "menu/router/english_helper.h"
#include "net/stores/module_progress_service.h"
#include "startup/catalogue/level_res_service.h"
#include "support/baked_packs.h"
#include "support/frame_colours.h"
#include "support/player.h"
#include "support/scripted_server.h"
#include "support/without_microphone.h"

namespace starpath {
namespace {

struct Word {
  int level;
  std::string text;
  int steps;
  Vec2 screen;
};

void PrintTo(const Word& word, std::ostream* out) {
  *out << word.text << " at " << word.screen.x << "x" << word.screen.y;
}

constexpr float kBlock = Scene1Control::kBrushUnits;  // At one screen pixel to the design pixel.

// A painted place of a piece, in the world, and its colour.
struct Painted {
  Vec2 world;
  Texel colour;
};

class DrawPack : public ::testing::TestWithParam<Word> {
 protected:
  void SetUp() override {
    DownloadBakedPacks(stage, server, Level(), {{LevelResType::Draw, "draw", &LevelResService::GetDrawPath}});
  }

  DrawPack() {
    ServeBakedPacks(server);
    AddEmptyMap(stage);
    EnglishHelper::LevelId = Level();
    StoredSettings::SetString("TargetWord", GetParam().text);
    StoredSettings::SetString("RecordPermission", "1");  // So the reward lets the animal go on.
  }

  static int Level() { return GetParam().level; }
  static Scene1Control& control() { return Named<Scene1Control>("Main Camera"); }
  void Shot(const std::string& moment) {
    stage.Shot(fmt::format("draw-{}-{}x{}-{}", GetParam().text, Screen::Size().x, Screen::Size().y, moment));
  }
  // The camera shows 768 design pixels, 100 to the world unit, from the bottom of the screen to the top.
  static Vec2 OnScreen(Vec2 world) {
    return world * (100.0f * Screen::Size().y / 768.0f) + Screen::Size() / 2.0f;
  }

  // Along each row of the outline's checkpoints, a little beyond its ends, until the piece is painted.
  void Scribble() {
    const int step = control().CurrentStep();
    std::map<float, std::pair<float, float>> rows;
    for (const Vec2& point : control().TotalCheckPoint()) {
      auto [found, fresh] = rows.try_emplace(point.y, point.x, point.x);
      found->second = {std::min(found->second.first, point.x), std::max(found->second.second, point.x)};
    }
    ASSERT_FALSE(rows.empty());
    for (const auto& [y, ends] : rows) {
      if (control().CurrentStep() != step) return;
      player.Drag({ends.first - 8, y + kBlock / 2}, {ends.second + kBlock + 8, y + kBlock / 2}, 0.5f);
    }
  }

  // The painted texel of the piece's picture that lies nearest its middle, in the world.
  static Painted PaintedPlace(int step, Texel colour) {
    const SpriteRenderer& source = Named<SpriteRenderer>(fmt::format("Sources/{}", step));
    const Bitmap& texels = source.sprite->Texels();
    const Vec2 middle(texels.width / 2.0f, texels.height / 2.0f);
    std::optional<Vec2> best;
    for (int y = 2; y < texels.height - 2; ++y) {
      for (int x = 2; x < texels.width - 2; ++x) {
        bool solid = true;
        for (int dy = -2; dy <= 2 && solid; ++dy) {
          for (int dx = -2; dx <= 2 && solid; ++dx) {
            const Texel t = texels.At(x + dx, y + dy);
            solid = t.a == 255 && Near(t, colour, 2);
          }
        }
        const Vec2 here(x + 0.5f, y + 0.5f);
        if (solid && (!best || glm::distance(here, middle) < glm::distance(*best, middle))) best = here;
      }
    }
    EXPECT_TRUE(best) << "step " << step << " holds none of its colour";
    const Vec2 offset = best ? *best - middle : Vec2();
    return {Vec2(source.Object()->Position()) + offset / 100.0f, colour};
  }

  // Whether the screen shows the colour within a few pixels of the point.
  static bool Shows(const Bitmap& screen, Vec2 point, Texel colour) {
    return ShowsNear(screen, point, colour, 14, 6);
  }

  WithoutMicrophone withoutMicrophone;
  ScriptedServer server;
  Stage stage{GetParam().screen};
  Player player{stage};
};

TEST_P(DrawPack, EachStepIsPaintedByTouchesAndTheLivingAnimalWearsItsColoursToTheModulesEnd) {
  EnglishHelper::LoadDrawScene();
  player.WaitForScene("DrawScene_1");
  stage.WaitUntil([] { return Named("BoxPanel")->LocalScale().x > 0.99f; }, 10);
  Shot("legend");
  stage.WaitUntil([] { return control().isStartAudioStop; }, 20);
  EXPECT_TRUE(Named("gesture")->IsActive());  // The hint hand, until the first touch.
  stage.Wait(1);
  Shot("hint");

  std::vector<Painted> painted;
  for (int step = 0; step < GetParam().steps; ++step) {
    ASSERT_EQ(control().CurrentStep(), step);
    const std::string button = fmt::format("ColorCircle{}", step % 5);
    player.Tap(button);
    const Color chosen = Named<Image>(button).color;
    const Texel colour{static_cast<uint8_t>(std::lround(chosen.r * 255)),
                       static_cast<uint8_t>(std::lround(chosen.g * 255)),
                       static_cast<uint8_t>(std::lround(chosen.b * 255)), 255};
    Scribble();
    EXPECT_FALSE(Named("gesture")->IsActive());
    ASSERT_EQ(control().CurrentStep(), step + 1)
        << "painted " << control().CheckPoint().size() << " of " << control().TotalCheckPoint().size();
    painted.push_back(PaintedPlace(step, colour));
    Shot(fmt::format("step{}", step + 1));
    if (step + 1 < GetParam().steps) stage.Wait(2.1f);  // The next outline fades in.
  }
  EXPECT_EQ(control().Status(), DrawStatus::Complete);
  EXPECT_FALSE(Named("Sources")->IsActive());

  // The window opens, the animal introduces itself and is asked for its word.
  stage.WaitUntil([] { return control().startRead; }, 30);
  const float shrunk = Named("animal")->LocalScale().x;
  EXPECT_LT(shrunk, 0.9f);
  const Vec2 middle(Named("animal")->Position());
  const Bitmap screen = stage.Look();
  for (size_t i = 0; i < painted.size(); ++i) {
    const Vec2 place = middle + (painted[i].world - middle) * shrunk;
    EXPECT_TRUE(Shows(screen, OnScreen(place), painted[i].colour)) << "step " << i;
  }
  Shot("speak");

  // The host hears the word well: the best grade, and then the food.
  EnglishHelper::OralEvaluationCallback("93");
  EXPECT_EQ(StoredSettings::GetInt("LearnReward", 0), 1);
  stage.WaitUntil([] { return SceneObject::Find("star5") && SceneObject::Find("star5")->IsActive(); }, 5);
  stage.Wait(0.3f);
  Shot("reward");
  stage.WaitUntil([] { return Named("food")->IsActive(); }, 15);
  stage.Wait(0.4f);
  Shot("food");
  stage.WaitUntil([] { return Named("EndMask")->IsActive(); }, 15);
  stage.Wait(0.4f);
  Shot("end");
  stage.WaitUntil([] { return Scenes::ActiveName() == "RewardStar"; }, 20);
  EXPECT_EQ(ModuleProgressService::getInstance().GetProgress(Level())->Draw, 3);
}

// Every word of the step table in the order of its level, at the wide screen; a few also at 4:3 and at twice
// the design's height.
std::vector<Word> Words() {
  const std::vector<std::pair<int, std::string>> levels = {
      {21, "ant"},   {22, "cat"},       {24, "kangaroo"}, {25, "koala"},     {26, "bear"},
      {28, "lion"},  {29, "dog"},       {30, "bird"},     {32, "monkey"},    {33, "cow"},
      {34, "duck"},  {36, "narwal"},    {37, "fish"},     {42, "hen"},       {50, "frog"},
      {53, "horse"}, {54, "goose"},     {62, "elephant"}, {65, "jellyfish"}, {68, "giraffe"},
      {73, "fox"},   {74, "alligator"}, {77, "iguana"},
  };
  std::vector<Word> words;
  for (const auto& [level, text] : levels)
    words.push_back({level, text, StepsOf(text)->totalStep, Vec2(1664, 768)});
  for (const auto& [level, text] :
       std::vector<std::pair<int, std::string>>{{22, "cat"}, {34, "duck"}, {53, "horse"}, {36, "narwal"}})
    words.push_back({level, text, StepsOf(text)->totalStep, Vec2(1024, 768)});
  for (const auto& [level, text] :
       std::vector<std::pair<int, std::string>>{{37, "fish"}, {29, "dog"}, {65, "jellyfish"}})
    words.push_back({level, text, StepsOf(text)->totalStep, Vec2(2048, 1536)});
  return words;
}

INSTANTIATE_TEST_SUITE_P(Words, DrawPack, ::testing::ValuesIn(Words()), [](const auto& info) {
  return fmt::format("{}{}", info.param.text, static_cast<int>(info.param.screen.x));
});

}  // namespace
}  // namespace starpath
