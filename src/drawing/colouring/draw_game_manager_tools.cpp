// The part of DrawGameManager that draws with the tools: strokes, stamps and fills, each recorded in the
// shown figure's history.
#include "drawing/colouring/draw_game_manager.h"
#include "drawing/colouring/one_shot_audio.h"
#include "drawing/colouring/shape_part.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"

namespace starpath {
namespace {

Ref<History> HistoryOf(const Ref<DrawingContents>& contents) {
  return contents ? contents->Object()->Get<History>() : nullptr;
}

}  // namespace

Vec3 DrawGameManager::PointerOn(const Ref<Camera>& camera) {
  const Ref<Camera> seeing = camera ? camera : Camera::Main();
  return seeing ? seeing->ToWorld(Input::Position()) : Vec3(0);
}

void DrawGameManager::OnFrame() {
  if (cursor) cursor->SetPosition(PointerOn(Camera::Main()));
  if (!currentTool) return;
  if (!Input::UsesTouchScreen()) {
    for (const Input::Keystroke& key : Input::Keystrokes()) {
      if (key == Input::Keystroke(Input::Key::Right)) NextShape();
      if (key == Input::Keystroke(Input::Key::Left)) PreviousShape();
    }
  }
  switch (currentTool->feature) {
    case ToolFeature::Line:
      return UseLineFeature();
    case ToolFeature::Stamp:
      return UseTap(&DrawGameManager::StampFeatureOnClickBegan);
    case ToolFeature::Fill:
      return UseTap(&DrawGameManager::FillFeatureOnClickBegan);
    case ToolFeature::Hand:
      return;
  }
}

void DrawGameManager::UseLineFeature() {
  if (Input::UsesTouchScreen()) {
    const auto touches = Input::Touches();
    if (touches.size() == 1) {
      if (touches[0].phase == Input::Touch::Phase::Began) LineFeatureOnClickBegan();
      if (touches[0].phase == Input::Touch::Phase::Ended) LineFeatureOnClickReleased();
    } else {
      currentLine = {};  // A second finger, or none: the stroke stays as it is, and in the history.
    }
  } else {
    if (Input::Pressed()) LineFeatureOnClickBegan();
    if (Input::Released()) LineFeatureOnClickReleased();
  }
  if (currentLine) currentLine->AddPoint(PointerOn(drawCamera));
}

void DrawGameManager::UseStampFeature() {
  UseTap(&DrawGameManager::StampFeatureOnClickBegan);
}

void DrawGameManager::UseFillFeature() {
  UseTap(&DrawGameManager::FillFeatureOnClickBegan);
}

void DrawGameManager::UseTap(void (DrawGameManager::*act)()) {
  if (Input::UsesTouchScreen()) {
    const auto touches = Input::Touches();
    if (touches.empty()) return;
    if (touches[0].phase == Input::Touch::Phase::Began) (this->*act)();
    if (touches[0].phase == Input::Touch::Phase::Ended) SetCursorDefaultSize();
  } else {
    if (Input::Pressed()) (this->*act)();
    if (Input::Released()) SetCursorDefaultSize();
  }
}

void DrawGameManager::LineFeatureOnClickBegan() {
  const Ref<DrawingContents> contents = CurrentContents();
  if (!contents || !linePrefab) return;
  if (CursorZoomOutput) CursorZoomOutput->SetActive(true);
  SetCursorClickSize();
  const ObjectRef stroke = Instantiate(linePrefab, contents->Object());
  if (!stroke) return;
  stroke->name = "Line";
  stroke->SetLocalPosition({0, 0, 0});
  currentLine = stroke->Get<Line>();
  ++contents->currentSortingOrder;
  if (const Ref<History> history = HistoryOf(contents))
    history->AddToPool({History::EType::Object, stroke, {}, contents->currentSortingOrder});
  if (!currentLine) return;
  currentLine->SetSortingOrder(contents->currentSortingOrder);
  const Ref<LineRenderer> band = stroke->Get<LineRenderer>();
  if (currentTool->repeatedTexture) {
    currentLine->SetMaterial(currentToolContent ? currentToolContent->sprite : nullptr);
    if (band) band->capVertices = 0;
  } else {
    currentLine->SetMaterial(currentTool->drawMaterial);
  }
  currentLine->createPaintLines = currentTool->createPaintLines;
  currentLine->roundedDrips = currentTool->roundedEdges;
  if (currentToolContent && currentToolContent->applyColor)
    currentLine->SetColor(currentToolContent->gradientColor);
  if (currentThickness) {
    const float width = currentThickness->value * currentTool->lineThicknessFactor;
    currentLine->SetWidth(width, width);
  }
  if (band) band->textureMode = currentTool->lineTextureMode;
}

void DrawGameManager::LineFeatureOnClickReleased() {
  if (currentLine) {
    const ObjectRef stroke = currentLine->Object();
    const Ref<LineRenderer> band = stroke->Get<LineRenderer>();
    const int count = currentLine->GetPointsCount();
    if (count == 0) {
      stroke->Destroy();
    } else if (count <= 2) {
      if (currentTool && currentTool->roundedEdges) {
        // A dot.
        const Vec3 at = currentLine->points.front();
        if (band) band->SetPositions({at, at - Vec3(kDotReach, kDotReach, 0)});
      } else if (const Ref<DrawingContents> contents = CurrentContents()) {
        --contents->currentSortingOrder;
        if (const Ref<History> history = HistoryOf(contents)) history->RemoveLastElement();
        stroke->Destroy();
      }
    }
    currentLine->Destroy();  // The band and its drips stay.
  }
  SetCursorDefaultSize();
  currentLine = {};
  if (CursorZoomOutput) CursorZoomOutput->SetActive(false);
}

void DrawGameManager::StampFeatureOnClickBegan() {
  const Ref<DrawingContents> contents = CurrentContents();
  if (!contents || !stampPrefab) return;
  SetCursorClickSize();
  const ObjectRef stamp = Instantiate(stampPrefab, contents->Object());
  if (!stamp) return;
  stamp->name = "Stamp";
  stamp->SetLocalAngles({0, 0, static_cast<float>(Random::Int(-15, 14))});
  Vec3 at = PointerOn(drawCamera);
  at.z = 0;
  stamp->SetPosition(at);
  ++contents->currentSortingOrder;
  if (const Ref<History> history = HistoryOf(contents))
    history->AddToPool({History::EType::Object, stamp, {}, contents->currentSortingOrder});
  if (const Ref<SpriteRenderer> sprite = stamp->Get<SpriteRenderer>()) {
    OneShotAudio::PlayOneShotClipAt(currentTool ? currentTool->audioClip : nullptr, {0, 0, 0}, 1);
    if (currentToolContent) {
      sprite->sprite = currentToolContent->Picture();
      if (currentToolContent->applyColor) sprite->color = currentToolContent->Colour();
    }
    sprite->sortingOrder = contents->currentSortingOrder;
  }
}

void DrawGameManager::FillFeatureOnClickBegan() {
  SetCursorClickSize();
  const Ref<DrawingContents> contents = CurrentContents();
  const Ref<Collider> hit = Physics::ColliderAt(Vec2(PointerOn(drawCamera)));
  if (!contents || !hit || !currentToolContent) return;
  const ObjectRef part = hit->Object();
  const Ref<ShapePart> shapePart = part->Get<ShapePart>();
  if (!shapePart || !part->Get<SpriteRenderer>()) return;
  OneShotAudio::PlayOneShotClipAt(currentTool ? currentTool->audioClip : nullptr, {0, 0, 0}, 1);
  const Color colour = currentToolContent->Colour();
  const Ref<History> history = HistoryOf(contents);
  const auto last = history ? history->GetLastElement() : std::nullopt;
  if (last && last->transform == part && ShapePart::SameColor(shapePart->targetColor, colour)) return;
  shapePart->SetColor(colour);
  contents->shapePartsColors[part->name] = colour;
  if (history) history->AddToPool({History::EType::Color, part, colour, 0});
}

void DrawGameManager::SetCursorClickSize() {
  if (cursor) cursor->SetLocalScale(cursorClickSize);
}

void DrawGameManager::SetCursorDefaultSize() {
  if (cursor) cursor->SetLocalScale(cursorDefaultSize);
}

}  // namespace starpath
