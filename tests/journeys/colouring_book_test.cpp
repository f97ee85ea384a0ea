// A word's colouring book as a child comes to it: from the map's level popup, whose entry fetches the draw
// pack from the content server. The child fills a part and draws a stroke, undoes and redoes both and sees
// them go and come back; zooms with the buttons and the wheel, which stop at their bounds, and moves the page
// with the hand, which stops at its bound too; colours a part while zoomed in; and finishes: the view is put
// back, and the living animal wears the colours. Another visit starts clean, and the bin asks first.
#include "drawing/colouring/camera_gestures.h"
#include "drawing/colouring/draw_game_manager.h"
#include "drawing/colouring/shape_part.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "net/stores/module_progress_service.h"
#include "support/colouring_parts.h"
#include "support/frame_colours.h"
#include "support/local_server.h"
#include "support/player.h"
#include "support/road.h"

namespace starpath {
namespace {

struct Visit {
  int level;
  std::string word;
  Vec2 screen;
};

void PrintTo(const Visit& visit, std::ostream* out) {
  *out << visit.word << " at " << visit.screen.x;
}

class ColouringBook : public ::testing::TestWithParam<Visit> {
 protected:
  void Shot(const std::string& moment) {
    stage.Shot(fmt::format("colouring-book-{}-{}", GetParam().word, moment));
  }

  // From the map, or from the level's popup, which the map shows again when the child comes back.
  void ToTheBook() {
    if (!road::EntryOf(LevelType::Draw)) road::ShowLevel(stage, player, GetParam().level);
    road::TapEntry(stage, player, LevelType::Draw);
    player.WaitForScene("DrawScene_1");
    stage.WaitUntil([] { return Named<Button>("BtnFinish").interactable; }, 30);
  }

  static Camera& page() { return Named<Camera>("MiddleCamera"); }
  // Where the page shows a point of the world, as it is zoomed and moved now.
  static Vec2 OnScreen(Vec2 world) { return Vec2(page().ToScreen({world, 0})); }
  static std::vector<ObjectRef> Parts() {
    return DrawGameManager::CurrentShape()->Child("Parts")->Children();
  }
  static Vec2 MiddleOf(const ObjectRef& part) { return DeepestPointOf(part); }
  static Texel Seen(const Bitmap& frame, Vec2 point) {
    return frame.At(static_cast<int>(point.x), static_cast<int>(point.y));
  }

  void Choose(std::string_view tool, int content) {
    player.Tap(tool);
    player.Tap(fmt::format("ToolContents/{}{}", tool, content));
  }
  // The mouse over a point, unpressed.
  void Hover(Vec2 at) {
    Input::Post(Input::PointerChange{Input::kMouse, Input::PointerChange::Action::Move, at});
    stage.Step();
  }
  Texel Fill(const ObjectRef& part, int content) {
    Choose("bucket", content);
    player.Tap(OnScreen(MiddleOf(part)));
    Hover({4, 4});  // The cursor, which shows the bucket, out of the way.
    stage.Wait(1);  // The colour moves to the new one.
    return TexelOf(part->Get<ShapePart>()->targetColor);
  }

  LocalServer server;
  Stage stage{GetParam().screen};
  Player player{stage};
};

TEST_P(ColouringBook, UndoRedoZoomAndPanKeepTheirBoundsAndTheAnimalWearsTheColours) {
  road::ToTheMap(stage, player);
  ToTheBook();
  const std::vector<ObjectRef> parts = Parts();
  const ObjectRef big = parts.front();
  const Texel white{255, 255, 255, 255};
  EXPECT_TRUE(Near(Seen(stage.Look(), OnScreen(MiddleOf(big))), white, 8));

  // A fill and a stroke, undone and redone.
  const Texel red = Fill(big, 1);
  EXPECT_TRUE(Near(Seen(stage.Look(), OnScreen(MiddleOf(big))), red, 8));
  Choose("crayon", 8);
  const Vec2 from = OnScreen({-3.2f, -3.0f}), to = OnScreen({-1.6f, -3.0f});
  player.Drag(from, to, 0.4f);
  const Vec2 onStroke = (from + to) / 2.0f;
  const Texel blue = TexelOf(Named<ToolContent>("ToolContents/crayon8").gradientColor.First());
  EXPECT_TRUE(Near(Seen(stage.Look(), onStroke), blue, 8));
  Shot("drawn");
  player.Tap("undo");
  stage.Step();
  EXPECT_FALSE(Near(Seen(stage.Look(), onStroke), blue, 8)) << "the stroke is gone";
  player.Tap("undo");
  stage.Wait(1);
  EXPECT_TRUE(Near(Seen(stage.Look(), OnScreen(MiddleOf(big))), white, 8)) << "the fill is gone";
  EXPECT_FALSE(Named<Button>("undo").interactable);
  player.Tap("redo");
  player.Tap("redo");
  stage.Wait(1);
  const Bitmap redone = stage.Look();
  EXPECT_TRUE(Near(Seen(redone, OnScreen(MiddleOf(big))), red, 8));
  EXPECT_TRUE(Near(Seen(redone, onStroke), blue, 8));
  EXPECT_FALSE(Named<Button>("redo").interactable);

  // The zoom buttons, held, stop at their bounds; so does the wheel.
  const float initial = page().orthographicSize;
  const auto hold = [&](std::string_view button, float seconds) {
    const Vec2 at = player.Aim(Named(button));
    Input::Post(Input::PointerChange{Input::kMouse, Input::PointerChange::Action::Down, at});
    stage.Wait(seconds);
    Input::Post(Input::PointerChange{Input::kMouse, Input::PointerChange::Action::Up, at});
    stage.Wait(1);
  };
  hold("zoomIn", 3);
  EXPECT_NEAR(page().orthographicSize, 2, 0.05f);
  hold("zoomOut", 4);
  EXPECT_NEAR(page().orthographicSize, 5, 0.05f);
  Hover(OnScreen(MiddleOf(big)));
  for (int i = 0; i < 40; ++i) {
    Input::Post(Input::WheelTurn{{0, 1}});
    stage.Step();
  }
  stage.Wait(1);
  EXPECT_NEAR(page().orthographicSize, 2, 0.05f);
  EXPECT_LT(page().orthographicSize, initial);
  Shot("zoomed");

  // The hand moves the page as far as the zoom lets it, and no farther.
  player.Tap("hand");
  const Vec2 centre = Screen::Size() / 2.0f;
  for (int i = 0; i < 4; ++i) player.Drag(centre, centre + Vec2(Screen::Size().x * 0.4f, 0), 0.3f);
  stage.Wait(2);
  const float reach = Vec2(page().Object()->Position()).x;
  EXPECT_LT(reach, 0) << "the page follows the finger";
  for (int i = 0; i < 4; ++i) player.Drag(centre, centre + Vec2(Screen::Size().x * 0.4f, 0), 0.3f);
  stage.Wait(2);
  EXPECT_NEAR(Vec2(page().Object()->Position()).x, reach, 0.05f) << "it stops at its bound";
  Shot("panned");

  // Zoomed in and moved, the child colours another part; then finishes.
  const ObjectRef other = parts.back();
  player.Tap("zoomReset");
  stage.Wait(1);
  Hover(OnScreen(MiddleOf(other)));
  for (int i = 0; i < 10; ++i) {
    Input::Post(Input::WheelTurn{{0, 1}});
    stage.Step();
  }
  stage.Wait(1);
  ASSERT_LT(page().orthographicSize, initial - 0.3f);
  const Texel green = Fill(other, 5);
  player.Tap("BtnFinish");
  stage.WaitUntil([] { return Named("TextEn")->IsActive(); }, 30);
  EXPECT_NEAR(page().orthographicSize, initial, 0.01f)
      << "the view is put back before the parts are photographed";
  stage.Wait(0.3f);
  const Bitmap alive = stage.Look();
  EXPECT_TRUE(Near(Seen(alive, OnScreen(MiddleOf(big))), red, 8));
  EXPECT_TRUE(Near(Seen(alive, OnScreen(MiddleOf(other))), green, 8));
  Shot("alive");
  stage.WaitUntil([] { return Scenes::ActiveName() == "RewardStar"; }, 40);
  EXPECT_EQ(ModuleProgressService::getInstance().GetProgress(GetParam().level)->Draw, 3);
}

TEST_P(ColouringBook, TheBinAsksFirstAndAnotherVisitStartsClean) {
  road::ToTheMap(stage, player);
  ToTheBook();
  const ObjectRef big = Parts().front();
  Fill(big, 3);
  Choose("crayon", 2);
  player.Drag(OnScreen({-3.2f, -3.0f}), OnScreen({-1.6f, -3.0f}), 0.4f);
  ASSERT_EQ(DrawGameManager::CurrentContents()->Object()->Children().size(), 1u);

  player.Tap("trash");
  stage.Wait(0.6f);
  EXPECT_NEAR(Named("TrashConfirmDialog")->LocalScale().x, 1, 0.01f);
  Shot("bin");
  player.Tap("NoButton");
  stage.Wait(0.6f);
  EXPECT_NEAR(Named("TrashConfirmDialog")->LocalScale().x, 0, 0.01f);
  EXPECT_EQ(DrawGameManager::CurrentContents()->Object()->Children().size(), 1u) << "no keeps the page";
  player.Tap("trash");
  stage.Wait(0.6f);
  player.Tap("YesButton");
  stage.Wait(1);
  EXPECT_TRUE(DrawGameManager::CurrentContents()->Object()->Children().empty());
  EXPECT_TRUE(ShapePart::SameColor(big->Get<ShapePart>()->targetColor, {1, 1, 1, 1}));
  EXPECT_FALSE(Named<Button>("undo").interactable);

  // Colour again, leave, and come back: the page is clean.
  Fill(big, 4);
  player.Tap("btnGameBack");
  player.Tap("btnConfirm");
  player.WaitForScene("Main");
  stage.Wait(1);
  ToTheBook();
  EXPECT_TRUE(ShapePart::SameColor(Parts().front()->Get<ShapePart>()->targetColor, {1, 1, 1, 1}));
  EXPECT_TRUE(DrawGameManager::CurrentContents()->Object()->Children().empty());
  EXPECT_FALSE(Named<Button>("undo").interactable);
}

INSTANTIATE_TEST_SUITE_P(Words, ColouringBook,
                         ::testing::Values(Visit{41, "owl", {1664, 768}}, Visit{41, "owl", {1024, 768}}),
                         [](const auto& info) {
                           return fmt::format("{}{}", info.param.word, static_cast<int>(info.param.screen.x));
                         });

}  // namespace
}  // namespace starpath
