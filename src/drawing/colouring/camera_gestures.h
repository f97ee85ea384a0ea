#pragma once

#include "drawing/colouring/draw_game_manager.h"
#include "engine/render/camera.h"

namespace starpath {

// Zooms the colouring book's drawing camera by pinching, with the mouse wheel or with the zoom buttons,
// between the sizes of `cameraScope`; the camera's size follows the size aimed at smoothly. It works while
// the pointer is over the drawing area.
class CameraZoom : public Component {
 public:
  static void Describe(Class<CameraZoom>& c);

  static constexpr float factor = 0.01f;
  static constexpr float kWheelRate = 1200, kButtonRate = 500;  // Hundredths of a unit a second.

  static inline bool zoomStartedBefore = false;
  static inline bool isCameraZooming = false;
  static inline bool isRunning = false;
  static inline float currentOrthographicSize = 0;  // The size aimed at.
  static inline bool zoomInPress = false;
  static inline bool zoomOutPress = false;
  static inline float initialOrthographicSize = 0;

  Ref<Camera> targetCamera;
  Vec2 cameraScope{2, 5};  // The smallest and the largest size.
  float speed = 5;
  bool enableWheelZoom = true;
  Vec2 firstTouchPosition{0}, secondTouchPosition{0};
  bool twoTouchesOrMoreDetected = false;
  float currentDistance = 0, initialDistance = 0, offset = 0;
  Ref<DrawGameManager> gameManager;

  void OnZoomInPress();
  void OnZoomInPressRelease();
  void OnZoomOutPress();
  void OnZoomOutPressRelease();
  static void ResetZoom() { currentOrthographicSize = initialOrthographicSize; }

 private:
  void OnStart() override;
  void OnFrame() override;
  void Pinch();
};

// Pans the drawing camera while the hand tool is chosen (one finger, or the left button), or with the right
// button at any time; a fling glides on at half speed after the finger lifts. How far it may pan grows with
// the zoom: not at all at the size it started with. Dragging against a bound starts the drag afresh there,
// so that moving back pans at once.
class CameraDrag : public Component {
 public:
  static void Describe(Class<CameraDrag>& c);

  static constexpr float kFling = 5;

  static inline bool touchBegan = false;
  static inline bool isRunning = false;  // The drag mode.

  Ref<Camera> targetCamera;
  float speed = 10;
  float maxSpeed = 0;
  Vec2 currentTouchPosition{0}, previousTouchPosition{0}, firstTouchPosition{0}, offset{0};
  Vec2 targetCameraPosition{0};
  Vec2 xClamp{0}, yClamp{0};
  float xDistance = 0, yDistance = 0, xMirrorPosition = 0, yMirrorPosition = 0;
  float initialOrthographicSize = 0;
  float difference = 0;
  bool rightClickBegan = false;
  Ref<DrawGameManager> gameManager;

 private:
  void OnStart() override;
  void OnFrame() override;
  Vec2 DragPosition(Vec2 screen) const;
  void Begin(Vec2 screen);
  void Move(Vec2 screen);
  void Release();
  void Follow();
};

// Keeps the magnifier's camera over what lies under the cursor, as the middle camera shows it.
class CursorZoomCamera : public Component {
 public:
  static void Describe(Class<CursorZoomCamera>& c);

  ObjectRef cursor;
  float speed = 10;
  Ref<Camera> middleCam;
  Ref<Camera> mainCam;

 private:
  void OnStart() override;
  void OnFrame() override;
};

}  // namespace starpath
