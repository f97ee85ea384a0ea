// The canvas of a step drawing on a small template of four steps: strokes paint the layer and mark the
// checkpoints, four fifths of them complete a step and its painting becomes the piece's picture, the eraser
// takes marks away, and the next step's layer takes its place.
#include "drawing/step/scene1_control.h"
#include "engine/audio/sound_file.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/settings/stored_settings.h"
#include "menu/router/english_helper.h"
#include "net/stores/module_progress_service.h"
#include "support/paint_shaders.h"
#include "support/player.h"
#include "support/without_microphone.h"

namespace starpath {
namespace {

using TestShaders::kRub;
using TestShaders::kSpot;

constexpr auto kClean = R"(#version 300 es
precision highp float;
out vec4 color;
void main() { color = vec4(0.0); })";

constexpr Vec2 kPiece{100, 60};

// "narwal" in four steps, each piece a block of 100 by 60 at the middle of the screen.
constexpr auto kTemplate = R"({"objects": [{"name": "narwal", "children": [
  {"name": "Sources", "children": [
    {"name": "0", "components": [{"class": "SpriteRenderer", "sprite": "Draw/narwal/Sprites/Source/0"}]},
    {"name": "1", "components": [{"class": "SpriteRenderer", "sprite": "Draw/narwal/Sprites/Source/1"}]},
    {"name": "2", "components": [{"class": "SpriteRenderer", "sprite": "Draw/narwal/Sprites/Source/2"}]},
    {"name": "3", "components": [{"class": "SpriteRenderer", "sprite": "Draw/narwal/Sprites/Source/3"}]}]},
  {"name": "SourceLayer", "components": [{"class": "SpriteRenderer"}]},
  {"name": "Eraser"}, {"name": "MoveEraser", "size": [80, 80]},
  {"name": "Canvas", "components": [{"class": "Canvas"}], "children": [
    {"name": "DrawPanel", "anchorMin": [0, 0], "anchorMax": [1, 1], "components": [{"class": "Image"}]},
    {"name": "DrawingPlaneCanvas", "components": [{"class": "Image", "catchesPointer": false}]}]}]}]})";

class StepCanvas : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int i = 0; i < 4; ++i) {
      stage.AddPicture(fmt::format("Draw/narwal/Sprites/Step/{}", i),
                       Bitmap(kPiece.x, kPiece.y, {40, 40, 40, 255}));
      stage.AddPicture(fmt::format("Draw/narwal/Sprites/Source/{}", i), Bitmap(kPiece.x, kPiece.y));
    }
    stage.AddAsset("Draw/Common/Shaders/PaintBrush.shader", kSpot);
    stage.AddAsset("Draw/Common/Shaders/Eraser.shader", kRub);
    stage.AddAsset("Draw/Common/Shaders/Clean.shader", kClean);
    stage.AddAsset("Draw/Common/Materials/PaintBrush.mat",
                   R"({"shader": "Draw/Common/Shaders/PaintBrush", "blend": "over"})");
    stage.AddAsset("Draw/narwal/prefabs/narwal.json", kTemplate);
    const Bytes chime = SoundFile::EncodeMp3(std::vector<int16_t>(8000, 0), 16000);
    for (const char* clip : {"Draw/narwal/Audios/word/tts", "Draw/narwal/Audios/word/introduce",
                             "Draw/narwal/Audios/word/narwal", "Draw/Common/Audios/start",
                             "Draw/Common/Audios/reply", "Draw/Common/Audios/effect/gugu",
                             "Draw/Common/Audios/effect/eat1", "Draw/Common/Audios/effect/eat2"}) {
      stage.AddAsset(std::string(clip) + ".mp3", chime);
    }
    stage.AddAsset("Reward/Prefabs/RewardCanvas.json", R"({"objects": [{"name": "RewardCanvas"}]})");
    StoredSettings::SetString("TargetWord", "narwal");
    stage.Set(R"({"name": "Draw", "components": [{"class": "DrawControl"}]},
                 {"name": "Painter", "components": [{"class": "Scene1Control"}]})");
    stage.Step();
    control().isStartAudioStop = true;  // As when the start voice has ended.
  }

  static Scene1Control& control() { return Named<Scene1Control>("Painter"); }
  // The lower left corner of the piece, on the screen.
  static Vec2 Corner() { return (Vec2(Screen::Size()) - kPiece) / 2.0f; }

  WithoutMicrophone withoutMicrophone;
  Stage stage;
  Player player{stage};

  // Strokes to and fro over the rows of the piece, from `firstRow` to `lastRow` of four.
  void Scribble(int firstRow = 0, int lastRow = 3) {
    for (int row = firstRow; row <= lastRow; ++row) {
      const float y = Corner().y + 7 + 15 * row;
      player.Drag({Corner().x - 10, y}, {Corner().x + kPiece.x + 5, y}, 0.5f);
    }
  }
};

TEST_F(StepCanvas, StrokesOverFourFifthsOfAPieceMakeItsPictureAndTheNextStepBegins) {
  EXPECT_EQ(control().TotalCheckPoint().size(), 28u);  // 7 columns of blocks, 4 rows.
  Scribble(0, 1);
  EXPECT_EQ(control().CurrentStep(), 0);
  EXPECT_GT(control().CheckPoint().size(), 10u);
  // The layer holds the paint.
  const Bitmap painted = control().PaintRenderTex()->Read();
  EXPECT_EQ(painted.At(50, 7), (Texel{0, 255, 0, 255}));
  EXPECT_EQ(painted.At(50, 55), (Texel{0, 0, 0, 0}));

  Scribble(2, 2);  // Which reaches the last row too.
  EXPECT_EQ(control().CurrentStep(), 1);
  EXPECT_TRUE(Named<SpriteRenderer>("Sources/0").Object()->IsActive());
  const Bitmap& picture = Named<SpriteRenderer>("Sources/0").sprite->Texels();
  EXPECT_EQ(picture.At(50, 30), (Texel{0, 255, 0, 255}));
  // The next layer is clean, and takes strokes at once, while its outline fades in, and after.
  EXPECT_TRUE(control().CheckPoint().empty());
  EXPECT_EQ(control().PaintRenderTex()->Read().At(50, 30), (Texel{0, 0, 0, 0}));
  Scribble();
  EXPECT_EQ(control().CurrentStep(), 2);
  EXPECT_EQ(Named<SpriteRenderer>("Sources/1").sprite->Texels().At(50, 30), (Texel{0, 255, 0, 255}));
  stage.Wait(2.1f);
  Scribble();
  EXPECT_EQ(control().CurrentStep(), 3);
}

TEST_F(StepCanvas, TheEraserTakesMarksAwayAndNeverCompletesAStep) {
  Scribble(0, 1);
  const size_t marked = control().CheckPoint().size();
  control().SetEraser();
  Scribble(1, 1);
  EXPECT_LT(control().CheckPoint().size(), marked);
  EXPECT_EQ(control().PaintRenderTex()->Read().At(50, 22), (Texel{0, 0, 0, 0}));
  Scribble();  // Over all of it, still erasing.
  EXPECT_EQ(control().CurrentStep(), 0);
  control().SetBrushColor({1, 0, 0, 1});
  Scribble();
  EXPECT_EQ(control().CurrentStep(), 1);
  EXPECT_EQ(Named<SpriteRenderer>("Sources/0").sprite->Texels().At(50, 30), (Texel{255, 0, 0, 255}));
}

// After the last step the animal comes alive, the child is asked to say the word, and after six seconds of
// listening (no microphone here) the animal eats and the module ends with its stars.
TEST_F(StepCanvas, TheLastStepLeadsThroughSpeakingAndFeedingToTheModulesEnd) {
  EnglishHelper::LevelId = 30;
  for (int step = 0; step < 4; ++step) {
    Scribble();
    stage.Wait(2.1f);
  }
  EXPECT_EQ(control().Status(), DrawStatus::Complete);
  stage.WaitUntil([] { return control().startRead; }, 10);
  EXPECT_EQ(stage.log.Count("The child is asked to say 'narwal'"), 1);
  stage.WaitUntil(
      [] { return SceneObject::Find("RewardStar(Clone)") != nullptr || Scenes::ActiveName() != "Test"; }, 20);
  EXPECT_EQ(ModuleProgressService::getInstance().GetProgress(30)->Draw, 3);
}

TEST_F(StepCanvas, TheScoreOfTheWordIsKeptAsAGradeAndShowsTheReward) {
  const std::pair<const char*, int> cases[] = {{"90.5", 1}, {"90", 2}, {"75", 3}, {"60.1", 3}, {"50", 5}};
  for (const auto& [score, grade] : cases) {
    control().OralEvaluationResult(score);
    EXPECT_EQ(StoredSettings::GetInt("LearnReward", 0), grade) << score;
  }
  EXPECT_TRUE(SceneObject::Find("RewardCanvas(Clone)"));
  StoredSettings::SetInt("LearnReward", 0);
  control().OralEvaluationResult("loud");
  EXPECT_EQ(StoredSettings::GetInt("LearnReward", 0), 0);
}

TEST_F(StepCanvas, AWordWithoutStepsSaysSoAndGoesBackToTheMap) {
  StoredSettings::SetString("TargetWord", "zebra");
  stage.AddAsset("Draw/zebra/prefabs/zebra.json", R"({"objects": [{"name": "zebra"}]})");
  stage.Set(R"({"name": "Draw", "components": [{"class": "DrawControl"}]},
               {"name": "Painter", "components": [{"class": "Scene1Control"}]})");
  stage.Step();
  EXPECT_EQ(stage.log.TakeErrors("There is no step drawing of 'zebra'"), 1);
  player.WaitForScene("Main");
}

}  // namespace
}  // namespace starpath
