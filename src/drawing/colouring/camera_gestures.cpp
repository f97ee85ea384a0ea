/*
 * Turns touches, mouse and button presses into a zoom and a pan of the drawing camera, and moves
 * another camera with the cursor. Zoom and drag each keep an aim and ease the camera towards it
 * every frame. They talk through static members: the drag reads the zoom's aimed size for its
 * bounds and its pinch flags to keep out of the way, and the zoom buttons switch the drag mode.
 * OnStart sets these statics afresh.
 */
#include "drawing/colouring/camera_gestures.h"

#include "engine/base/time.h"
#include "engine/input/input.h"

namespace starpath {
namespace {

Ref<Camera> CameraOn(std::string_view name) {
  const ObjectRef object = SceneObject::Find(name);
  return object ? object->Get<Camera>() : nullptr;
}

Ref<DrawGameManager> SceneManager() {
  const auto all = SceneObject::World().GetAllBelow<DrawGameManager>();
  return all.empty() ? nullptr : all.front();
}

// The touches that are still on the screen or that ended in this step.
std::span<const Input::Touch> Fingers() {
  return Input::Touches();
}

}  // namespace

STARPATH_REGISTER(CameraZoom);
STARPATH_REGISTER(CameraDrag);
STARPATH_REGISTER(CursorZoomCamera);

// ---- Zoom

void CameraZoom::Describe(Class<CameraZoom>& c) {
  c.Field("targetCamera", &CameraZoom::targetCamera).Field("cameraScope", &CameraZoom::cameraScope);
  c.Field("speed", &CameraZoom::speed).Field("enableWheelZoom", &CameraZoom::enableWheelZoom);
  c.Field("gameManager", &CameraZoom::gameManager);
  c.Field("currentOrthographicSize", &CameraZoom::currentOrthographicSize);
  c.Operation("OnZoomInPress", &CameraZoom::OnZoomInPress);
  c.Operation("OnZoomInPressRelease", &CameraZoom::OnZoomInPressRelease);
  c.Operation("OnZoomOutPress", &CameraZoom::OnZoomOutPress);
  c.Operation("OnZoomOutPressRelease", &CameraZoom::OnZoomOutPressRelease);
  c.Operation("ResetZoom", &CameraZoom::ResetZoom);
}

void CameraZoom::OnStart() {
  if (!targetCamera) targetCamera = Object()->Get<Camera>();
  if (!gameManager) gameManager = SceneManager();
  zoomStartedBefore = isCameraZooming = zoomInPress = zoomOutPress = false;
  isRunning = true;
  // ResetZoom returns to this size; it moves only the aim, and the camera eases after it.
  currentOrthographicSize = initialOrthographicSize = targetCamera ? targetCamera->orthographicSize : 0;
}

void CameraZoom::OnZoomInPress() {
  zoomInPress = true;
  if (gameManager && gameManager->HandToolIsCurrent()) CameraDrag::isRunning = false;
}

void CameraZoom::OnZoomOutPress() {
  zoomOutPress = true;
  CameraDrag::isRunning = false;
}

void CameraZoom::OnZoomInPressRelease() {
  zoomInPress = false;
  if (gameManager && gameManager->HandToolIsCurrent()) CameraDrag::isRunning = true;
}

void CameraZoom::OnZoomOutPressRelease() {
  zoomOutPress = false;
  if (gameManager && gameManager->HandToolIsCurrent()) CameraDrag::isRunning = true;
}

void CameraZoom::Pinch() {
  const auto fingers = Fingers();
  if (fingers.size() < 2) {
    // zoomStartedBefore stays set, so that the drag knows the finger left on the screen comes from
    // a pinch.
    twoTouchesOrMoreDetected = isCameraZooming = false;
    return;
  }
  zoomStartedBefore = isCameraZooming = true;
  firstTouchPosition = fingers[0].position;
  secondTouchPosition = fingers[1].position;
  currentDistance = glm::distance(firstTouchPosition, secondTouchPosition);
  if (!twoTouchesOrMoreDetected) {
    // The first step of a pinch only sets the reference, so the size does not jump.
    initialDistance = currentDistance;
    twoTouchesOrMoreDetected = true;
  }
  offset = initialDistance - currentDistance;
  if (offset != 0) {
    // Fingers moving apart shrink the size, which zooms in: from 200 to 250 the offset is -50 and
    // the aim drops by 0.5.
    currentOrthographicSize += offset * factor;
    initialDistance = currentDistance;
  }
}

void CameraZoom::OnFrame() {
  if (isRunning && DrawGameManager::pointerInDrawArea) {
    Pinch();
    const float wheel = Input::Wheel().y;
    // Only the wheel's direction counts, not how far it turned: 0.01 * 1200 makes 12 units a
    // second.
    if (enableWheelZoom && wheel != 0)
      currentOrthographicSize += (wheel > 0 ? -1 : 1) * factor * kWheelRate * Time::kStep;
  }
  // After the frame's input: the size aimed at stays within its bounds, and the camera's follows it.
  currentOrthographicSize = std::clamp(currentOrthographicSize, cameraScope.x, cameraScope.y);
  // The share is capped at 1, so a high speed cannot carry the camera past the aim.
  if (targetCamera) {
    targetCamera->orthographicSize = glm::mix(targetCamera->orthographicSize, currentOrthographicSize,
                                              std::min(speed * Time::kStep, 1.0f));
  }
  // Works outside the drawing area too, at 5 units a second. This change comes after the clamp, so
  // the next frame bounds it.
  if (zoomInPress) {
    currentOrthographicSize -= factor * kButtonRate * Time::kStep;
  } else if (zoomOutPress) {
    currentOrthographicSize += factor * kButtonRate * Time::kStep;
  }
}

// ---- Drag

void CameraDrag::Describe(Class<CameraDrag>& c) {
  c.Field("targetCamera", &CameraDrag::targetCamera).Field("speed", &CameraDrag::speed);
  c.Field("gameManager", &CameraDrag::gameManager).Field("isRunning", &CameraDrag::isRunning);
}

void CameraDrag::OnStart() {
  if (!targetCamera) targetCamera = Object()->Get<Camera>();
  touchBegan = isRunning = rightClickBegan = false;
  if (!gameManager) gameManager = SceneManager();
  // Release halves the speed and Begin restores it from this copy.
  maxSpeed = speed;
  initialOrthographicSize = targetCamera ? targetCamera->orthographicSize : 0;
}

Vec2 CameraDrag::DragPosition(Vec2 screen) const {
  const Ref<Camera> main = Camera::Main();
  if (!main || !targetCamera) return screen;
  // Scales the movement to the drawing camera's zoom: with the main camera's size 5 and the
  // drawing camera's 2.5, a world distance of 2 counts as 1.
  return Vec2(main->ToWorld(screen)) * (1 / main->orthographicSize) * targetCamera->orthographicSize;
}

void CameraDrag::Begin(Vec2 screen) {
  touchBegan = true;
  speed = maxSpeed;
  if (targetCamera) targetCameraPosition = Vec2(targetCamera->Object()->Position());
  currentTouchPosition = previousTouchPosition = firstTouchPosition = DragPosition(screen);
  offset = firstTouchPosition - targetCameraPosition;
}

void CameraDrag::Move(Vec2 screen) {
  previousTouchPosition = currentTouchPosition;
  currentTouchPosition = DragPosition(screen);
}

void CameraDrag::Release() {
  speed = maxSpeed * 0.5f;
  // Extends the drag by five times its last step: a step of 0.1 puts the aim 0.5 further on, and
  // Follow glides there.
  currentTouchPosition += kFling * (currentTouchPosition - previousTouchPosition);
  touchBegan = rightClickBegan = false;
}

void CameraDrag::OnFrame() {
  if (DrawGameManager::pointerInDrawArea) {
    const auto fingers = Fingers();
    if (Input::UsesTouchScreen()) {
      if (isRunning && fingers.size() == 1 && !CameraZoom::isCameraZooming) {
        const Input::Touch& finger = fingers[0];
        if (finger.phase == Input::Touch::Phase::Began) {
          Begin(finger.position);
        } else if (finger.phase == Input::Touch::Phase::Held && finger.delta != Vec2(0)) {
          // The first move after a pinch starts a new drag rather than jumping.
          if (CameraZoom::zoomStartedBefore) {
            CameraZoom::zoomStartedBefore = false;
            Begin(finger.position);
          } else {
            Move(finger.position);
          }
        } else if (finger.phase == Input::Touch::Phase::Ended && touchBegan &&
                   !CameraZoom::zoomStartedBefore) {
          Release();
        }
      }
    } else {
      if (Input::RightPressed()) {
        isRunning = rightClickBegan = true;
        Begin(Input::Position());
      }
      if (isRunning && Input::Pressed()) Begin(Input::Position());
      if (Input::Released() || Input::RightReleased()) {
        // Read before Release, which clears the flag.
        const bool wasRight = rightClickBegan;
        if (touchBegan) Release();
        // A right-button drag turned the mode on for itself, so with another tool it goes off
        // again.
        if (wasRight && !(gameManager && gameManager->HandToolIsCurrent())) isRunning = false;
      }
      // After Release this is skipped, or it would overwrite the fling.
      if (touchBegan) Move(Input::Position());
    }
  }
  // Runs without input too, so a glide goes on after the pointer has left the area.
  Follow();
}

// After the frame's input: towards the mirrored place, within what the zoom allows.
void CameraDrag::Follow() {
  if (!targetCamera) return;
  // How far the aimed size is from the starting one: from 5 down to 3 gives 2, so y may run from
  // -2 to 2, and x from -3 to 3 at an aspect of 1.5. The bounds centre on the world's origin.
  difference = initialOrthographicSize - CameraZoom::currentOrthographicSize;
  const float aspect = Screen::Size().x / std::max(Screen::Size().y, 1.0f);
  xClamp = {-std::abs(difference) * aspect, std::abs(difference) * aspect};
  yClamp = {-std::abs(difference), std::abs(difference)};
  // Comes to the camera's place at Begin minus the finger's travel: camera 1, first 3 and current
  // 5 give offset 2 and 3 - (2 + 2) = -1.
  xMirrorPosition = firstTouchPosition.x - (offset.x + (currentTouchPosition.x - firstTouchPosition.x));
  yMirrorPosition = firstTouchPosition.y - (offset.y + (currentTouchPosition.y - firstTouchPosition.y));
  const ObjectRef camera = targetCamera->Object();
  Vec3 place = camera->Position();
  const float follow = std::min(speed * Time::kStep, 1.0f);
  place.x = std::clamp(glm::mix(place.x, xMirrorPosition, follow), xClamp.x, xClamp.y);
  place.y = std::clamp(glm::mix(place.y, yMirrorPosition, follow), yClamp.x, yClamp.y);
  camera->SetPosition(place);
  xDistance = place.x, yDistance = place.y;
  // std::clamp returns the bound itself, so the exact comparison holds. After this reset the
  // mirrored place equals the camera's own, and travel past the bound is not stored up.
  if (place.x == xClamp.x || place.x == xClamp.y) {
    firstTouchPosition.x = currentTouchPosition.x;
    offset.x = currentTouchPosition.x - place.x;
  }
  if (place.y == yClamp.x || place.y == yClamp.y) {
    firstTouchPosition.y = currentTouchPosition.y;
    offset.y = currentTouchPosition.y - place.y;
  }
}

// ---- Magnifier

void CursorZoomCamera::Describe(Class<CursorZoomCamera>& c) {
  c.Field("cursor", &CursorZoomCamera::cursor).Field("speed", &CursorZoomCamera::speed);
}

void CursorZoomCamera::OnStart() {
  if (!cursor) cursor = SceneObject::Find("Cursor");
  middleCam = CameraOn("MiddleCamera");
  mainCam = Camera::Main();
}

void CursorZoomCamera::OnFrame() {
  if (!cursor || !middleCam || !mainCam || mainCam->orthographicSize == 0) return;
  const float ratio = middleCam->orthographicSize / mainCam->orthographicSize;
  const Vec3 middle = middleCam->Object()->Position();
  // With a middle size of 2.5 and a main size of 5, a cursor at x = 4 and the middle camera at 1,
  // the aim is 4 * 0.5 + 1 = 3.
  const Vec2 target = Vec2(cursor->Position()) * ratio + Vec2(middle);
  Vec3 place = Object()->Position();
  const float follow = std::max(speed * Time::kStep, 0.0f);
  place.x = glm::mix(place.x, target.x, follow);
  place.y = glm::mix(place.y, target.y, follow);
  Object()->SetPosition(place);
}

}  // namespace starpath
