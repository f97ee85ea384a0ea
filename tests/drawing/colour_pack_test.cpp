// The colouring book of a word from its real baked pack, coloured as a child colours it: each part is filled
// with a colour of its own, a stroke is drawn and a stamp dropped, and the finish photographs the parts onto
// the animal, which comes alive in those colours in the rendered frame; the word is heard and shown, and the
// module ends with its stars.
#include "drawing/colouring/draw_game_manager.h"
#include "drawing/colouring/shape_part.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/settings/stored_settings.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "menu/router/english_helper.h"
#include "net/stores/module_progress_service.h"
#include "startup/catalogue/level_res_service.h"
#include "support/baked_packs.h"
#include "support/colouring_parts.h"
#include "support/frame_colours.h"
#include "support/player.h"
#include "support/scripted_server.h"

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

class ColourPack : public ::testing::TestWithParam<Word> {
 protected:
  void SetUp() override {
    DownloadBakedPacks(stage, server, Level(), {{LevelResType::Draw, "draw", &LevelResService::GetDrawPath}});
  }

  ColourPack() {
    ServeBakedPacks(server);
    AddEmptyMap(stage);
    EnglishHelper::LevelId = Level();
    StoredSettings::SetString("TargetWord", GetParam().text);
  }

  static int Level() { return GetParam().level; }
  void Shot(const std::string& moment) {
    stage.Shot(
        fmt::format("colour-{}-{}x{}-{}", GetParam().text, Screen::Size().x, Screen::Size().y, moment));
  }
  static Vec2 OnScreen(Vec2 world) { return Vec2(Camera::Main()->ToScreen({world, 0})); }

  static std::vector<ObjectRef> Parts() {
    return DrawGameManager::CurrentShape()->Child("Parts")->Children();
  }

  // Whether the screen shows the colour near the point: the living animal sways, and no two parts share a
  // colour.
  static bool Shows(const Bitmap& screen, Vec2 point, Texel colour) {
    return ShowsNear(screen, point, colour, 16, 8);
  }

  void Choose(std::string_view tool, int content) {
    player.Tap(tool);
    player.Tap(fmt::format("ToolContents/{}{}", tool, content));
  }

  ScriptedServer server;
  Stage stage{GetParam().screen};
  Player player{stage};
};

TEST_P(ColourPack, EachPartIsFilledAndTheLivingAnimalWearsItsColoursToTheModulesEnd) {
  EnglishHelper::LoadDrawScene();
  player.WaitForScene("DrawScene_1");
  stage.WaitUntil([] { return Named<Button>("BtnFinish").interactable; }, 20);
  Shot("page");

  // Each part its own colour of the bucket, the twelve in turn.
  std::vector<std::pair<Vec2, Texel>> filled;
  const std::vector<ObjectRef> parts = Parts();
  ASSERT_GE(parts.size(), 3u);
  for (size_t i = 0; i < parts.size(); ++i) {
    const int content = static_cast<int>(i % 12) + 1;
    Choose("bucket", content);
    EXPECT_EQ(Named<Image>("crayon").sprite,
              Named<ToolContent>(fmt::format("ToolContents/crayon{}", content)).Picture())
        << "every tool shows the colour chosen";
    const Vec2 at = DeepestPointOf(parts[i]);
    player.Tap(OnScreen(at));
    const Color colour = DrawGameManager::CurrentContents()->shapePartsColors.at(parts[i]->name);
    EXPECT_TRUE(ShapePart::SameColor(parts[i]->Get<ShapePart>()->targetColor, colour)) << parts[i]->name;
    filled.emplace_back(at, TexelOf(colour));
  }
  for (size_t i = 0; i < parts.size(); ++i) {
    for (size_t j = i + 1; j < parts.size(); ++j) {
      EXPECT_FALSE(Near(filled[i].second, filled[j].second, 0))
          << "parts " << i << " and " << j << " share a colour";
    }
  }

  // A crayon stroke and a stamp on the paper, beside the animal. A tap on a button of the bars draws nothing.
  Choose("crayon", 9);
  const Vec2 corner = OnScreen({-3.4f, -3.1f});
  player.Drag(corner, corner + Vec2(120, 30), 0.4f);
  Choose("stamp", 1);
  player.Tap(OnScreen({1.6f, -3.0f}));
  EXPECT_EQ(DrawGameManager::CurrentContents()->Object()->Children().size(), 2u);
  stage.Wait(1);
  Shot("coloured");

  player.Tap("BtnFinish");
  stage.WaitUntil([] { return Named("TextEn")->IsActive(); }, 30);
  stage.Wait(0.2f);
  EXPECT_EQ(Named<Text>("TextEn").text, DrawGameManager::EnglishOf(GetParam().text));
  const Bitmap screen = stage.Look();
  Shot("alive");
  // The animal stands where the figure lay, and sways a little; the middle of each part moves the least.
  for (size_t i = 0; i < filled.size(); ++i) {
    EXPECT_TRUE(Shows(screen, OnScreen(filled[i].first), filled[i].second)) << "part " << parts[i]->name;
  }
  stage.WaitUntil([] { return Named("TextCn")->IsActive(); }, 20);
  stage.Wait(1);
  Shot("chinese");
  stage.WaitUntil([] { return Scenes::ActiveName() == "RewardStar"; }, 40);
  EXPECT_EQ(ModuleProgressService::getInstance().GetProgress(Level())->Draw, 3);
}

// Every word of the colouring book in the order of its level, at the wide screen; a few also at 4:3.
std::vector<Word> Words() {
  const std::vector<std::pair<int, std::string>> levels = {
      {38, "crab"},  {40, "octopus"},  {41, "owl"},      {44, "panda"}, {45, "pig"},   {46, "penguin"},
      {48, "bee"},   {49, "queenbee"}, {52, "rabbit"},   {56, "sheep"}, {57, "shark"}, {58, "dolphin"},
      {60, "tiger"}, {61, "turtle"},   {64, "urchin"},   {67, "vole"},  {70, "whale"}, {71, "wolf"},
      {76, "yak"},   {79, "zebra"},    {80, "dinosaur"},
  };
  std::vector<Word> words;
  for (const auto& [level, text] : levels) words.push_back({level, text, Vec2(1664, 768)});
  for (const auto& [level, text] :
       std::vector<std::pair<int, std::string>>{{41, "owl"}, {38, "crab"}, {49, "queenbee"}, {79, "zebra"}})
    words.push_back({level, text, Vec2(1024, 768)});
  return words;
}

INSTANTIATE_TEST_SUITE_P(Words, ColourPack, ::testing::ValuesIn(Words()), [](const auto& info) {
  return fmt::format("{}{}", info.param.text, static_cast<int>(info.param.screen.x));
});

}  // namespace
}  // namespace starpath
