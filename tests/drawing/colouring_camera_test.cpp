// The colouring book's view: pinched, wheeled and buttoned between its sizes, panned only as far as it is
// zoomed, gliding on after a fling, starting afresh at a bound and after a pinch; and the magnifier that
// follows the cursor.
#include "drawing/colouring/camera_gestures.h"
#include "engine/input/input.h"
#include "support/player.h"

namespace starpath {
namespace {

using Action = Input::PointerChange::Action;

class ColouringCamera : public PlayTest {
 protected:
  ColouringCamera() {
    stage.Set(R"({"name": "Main Camera", "components": [{"class": "Camera", "orthographicSize": 5}]},
      {"name": "DrawCamera", "components": [{"class": "Camera", "orthographicSize": 5, "depth": 1, "layers": ["MiddleCamera"]},
        {"class": "CameraZoom"}, {"class": "CameraDrag"}]},
      {"name": "MiddleCamera", "position": [1, 0, 0], "components": [{"class": "Camera", "orthographicSize": 2.5, "depth": 2, "layers": ["none"]}]},
      {"name": "MainCamera", "components": [{"class": "Camera", "orthographicSize": 5, "depth": 3, "layers": ["none"]}]},
      {"name": "Cursor", "position": [2, 2, 0]},
      {"name": "Magnifier", "components": [{"class": "Camera", "depth": 4, "layers": ["none"]}, {"class": "CursorZoomCamera"}]})");
    stage.Step();
    DrawGameManager::pointerInDrawArea = true;
  }
  ~ColouringCamera() override { DrawGameManager::pointerInDrawArea = false; }

  static Camera& view() { return Named<Camera>("DrawCamera"); }
  static Vec2 At() { return Vec2(Named("DrawCamera")->Position()); }
  void Finger(int64_t id, Action action, Vec2 point) {
    Input::Post(Input::PointerChange{id, action, point});
    stage.Step();
  }
  // Two fingers that start `from` apart about the middle and end `to` apart.
  void Pinch(float from, float to) {
    const Vec2 middle = Screen::Size() / 2.0f;
    Finger(1, Action::Down, middle - Vec2(from / 2, 0));
    Finger(2, Action::Down, middle + Vec2(from / 2, 0));
    for (int i = 1; i <= 10; ++i) {
      const float apart = glm::mix(from, to, i / 10.0f);
      Input::Post(Input::PointerChange{1, Action::Move, middle - Vec2(apart / 2, 0)});
      Finger(2, Action::Move, middle + Vec2(apart / 2, 0));
    }
    Input::Post(Input::PointerChange{1, Action::Up, middle - Vec2(to / 2, 0)});
    Finger(2, Action::Up, middle + Vec2(to / 2, 0));
    stage.Wait(2);
  }
};

TEST_F(ColouringCamera, PinchingAndTheWheelAndTheButtonsStayWithinTheSizes) {
  Pinch(100, 250);  // Spread 150 pixels: 1.5 units nearer.
  EXPECT_NEAR(CameraZoom::currentOrthographicSize, 3.5f, 0.02f);
  EXPECT_NEAR(view().orthographicSize, 3.5f, 0.02f);
  Pinch(100, 900);
  EXPECT_FLOAT_EQ(CameraZoom::currentOrthographicSize, 2);
  Pinch(900, 100);
  EXPECT_FLOAT_EQ(CameraZoom::currentOrthographicSize, 5);

  Input::Post(Input::WheelTurn{{0, 1}});
  stage.Step();
  EXPECT_NEAR(CameraZoom::currentOrthographicSize, 5 - 0.2f, 1e-4f);
  Named<CameraZoom>("DrawCamera").OnZoomInPress();
  stage.Wait(2);
  EXPECT_NEAR(view().orthographicSize, 2, 0.01f);
  EXPECT_GE(view().orthographicSize, 2);
  Named<CameraZoom>("DrawCamera").OnZoomInPressRelease();
  CameraZoom::ResetZoom();
  stage.Wait(2);
  EXPECT_NEAR(view().orthographicSize, 5, 0.01f);

  // Nothing while the pointer is elsewhere.
  DrawGameManager::pointerInDrawArea = false;
  Input::Post(Input::WheelTurn{{0, 1}});
  stage.Step();
  EXPECT_FLOAT_EQ(CameraZoom::currentOrthographicSize, 5);
}

TEST_F(ColouringCamera, TheViewPansOnlyAsFarAsItIsZoomedAndGlidesOnAfterAFling) {
  CameraDrag::isRunning = true;  // The hand tool.
  player.Drag(Screen::Size() / 2.0f, Screen::Size() / 2.0f + Vec2(300, 200), 0.5f);
  stage.Wait(1);
  EXPECT_EQ(At(), Vec2(0)) << "not zoomed, so it cannot pan";

  Pinch(100, 400);  // Size 2: it may pan 3 units up and down.
  const Vec2 middle = Screen::Size() / 2.0f;
  Finger(1, Action::Down, middle);
  for (int i = 1; i <= 20; ++i) Finger(1, Action::Move, middle + Vec2(0, 4.0f * i));
  EXPECT_LT(At().y, 0) << "the drawing follows the finger up, so the view goes down";
  Finger(1, Action::Up, middle + Vec2(0, 80));
  stage.Step();
  stage.Wait(3);
  // The finger went 80 pixels: in the drawing's units, as large there as the main camera's at size 5.
  const float followed = 80 / (Screen::Size().y / 10) * 2 / 5;
  EXPECT_LT(At().y, -followed - 0.05f) << "it glides on beyond where the finger left it";
  EXPECT_EQ(CameraDrag::touchBegan, false);
  EXPECT_FLOAT_EQ(Named<CameraDrag>("DrawCamera").speed, 5);  // Half its speed.

  // Far against the bound, and a little back: it pans at once.
  Finger(1, Action::Down, middle);
  for (int i = 1; i <= 30; ++i) Finger(1, Action::Move, middle + Vec2(0, 30.0f * i));
  stage.Wait(1);
  EXPECT_FLOAT_EQ(At().y, -3);
  Finger(1, Action::Move, middle + Vec2(0, 30.0f * 30 - 40));
  stage.Wait(0.5f);
  EXPECT_GT(At().y, -3);
  Finger(1, Action::Up, middle);
}

TEST_F(ColouringCamera, TheFirstMoveAfterAPinchStartsANewDragAndTheRightButtonPansToo) {
  CameraDrag::isRunning = true;
  Pinch(100, 400);
  const Vec2 before = At();
  const Vec2 middle = Screen::Size() / 2.0f + Vec2(200, 0);
  Finger(1, Action::Down, middle);
  Finger(1, Action::Move, middle + Vec2(1, 0));  // Begins afresh here: no jump.
  stage.Wait(0.5f);
  EXPECT_NEAR(At().x, before.x, 0.05f);
  Finger(1, Action::Up, middle + Vec2(1, 0));
  stage.Wait(1);

  // With the mouse's right button, without the hand tool.
  CameraDrag::isRunning = false;
  const float x = At().x;
  Finger(Input::kMouse, Action::Move, middle);
  Finger(Input::kRightMouse, Action::Down, middle);
  for (int i = 1; i <= 10; ++i) Finger(Input::kMouse, Action::Move, middle - Vec2(10.0f * i, 0));
  stage.Wait(0.5f);
  EXPECT_GT(At().x, x) << "the drawing follows the mouse left, so the view goes right";
  Finger(Input::kRightMouse, Action::Up, middle - Vec2(100, 0));
  EXPECT_FALSE(CameraDrag::isRunning);  // Only for the drag.
}

TEST_F(ColouringCamera, TheMagnifierFollowsTheCursorAsTheMiddleCameraShowsIt) {
  stage.Wait(2);
  // The cursor at (2, 2), scaled by 2.5 / 5, from the middle camera at (1, 0).
  EXPECT_NEAR(Named("Magnifier")->Position().x, 2, 0.01f);
  EXPECT_NEAR(Named("Magnifier")->Position().y, 1, 0.01f);
}

}  // namespace
}  // namespace starpath
