/*
 * Runs the step drawing, in which the child paints one layer after another until the figure is
 * whole. OnStart loads the word's outlines and hooks the panel's pointer events; each step then
 * gets its canvas, brush size and checkpoints. PointerDown allows a stroke, DragUpdate lays dabs
 * through Paint, which also keeps the list of reached checkpoints, and DragEnd judges that list on
 * release. A finished step is saved into its source picture before curStep moves on, and the last
 * one leads to DrawComplete. curStep indexes both spriteList and sourceList, so the two must
 * match.
 */
#include "drawing/step/scene1_control.h"

#include <charconv>

#include "core/touch/touch_util.h"
#include "core/touch/ui_events.h"
#include "core/tween/tween_util.h"
#include "drawing/step/move_path.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/paint/graphics.h"
#include "engine/physics/physics.h"
#include "engine/render/screen.h"
#include "engine/settings/stored_settings.h"
#include "menu/router/english_helper.h"
#include "startup/loading/back_to_map.h"

namespace starpath {
namespace {

constexpr float kDesignHeight = 768;
constexpr float kCanvasUnitsPerWorldUnit = 100;
constexpr auto kIdle = "12";
constexpr auto kStepDone = "word/tts";
constexpr auto kColorCircle = "ColorCircle";
// The painted figure is drawn in front of the living one.
constexpr int kPaintedOrder = 14, kLivingOrder = 13;
constexpr float kBeforeTheWindow = 1;

Vec2 Flat(Vec3 point) {
  return {point.x, point.y};
}

}  // namespace

STARPATH_REGISTER(Scene1Control);

void Scene1Control::Describe(Class<Scene1Control>& c) {
  using Self = Scene1Control;
  c.Operation("SetBrushColor", &Self::SetBrushColor).Operation("SetEraser", &Self::SetEraser);
  c.Field("isStartAudioStop", &Self::isStartAudioStop).Field("isGuestStop", &Self::isGuestStop);
}

void Scene1Control::OnStart() {
  StopOral = startRead = false;
  // The permission is stored as text: only "1" allows recording, and a missing entry counts as
  // "0".
  RecordEnable = StoredSettings::GetString("RecordPermission", "0") == "1";
  curStep = 0;
  drawStatus = DrawStatus::Normal;
  // Screen pixels for each unit of the design's height: a screen 1536 high gives 2. Brush size,
  // panel edges and the eraser's place all depend on it.
  radio = Screen::Size().y / kDesignHeight;
  color = {0, 1, 0, 1};
  // Init sets targetWord, which the lookup of the steps needs.
  Init();
  const std::optional<WordSteps> steps = StepsOf(targetWord);
  if (!steps) {
    Log::Error("There is no step drawing of '{}'", targetWord);
    return BackToMap(/*clearResources=*/true);
  }
  gugu = SceneObject::Find("gugu");
  if (gugu) gugu->SetActive(false);
  totalStep = steps->totalStep;
  replaceStr = steps->replaceStr;
  gestureMovePath = MovePath::GetGesturePath(targetWord).value_or(std::vector<Vec3>());
  if (gesture && !gestureMovePath.empty()) gesture->SetPosition(gestureMovePath.front());
  spriteList.clear();
  for (int i = 0; i < totalStep; ++i) {
    // The outlines are numbered from 0, so a picture's number is its step and its index here.
    spriteList.push_back(FromPack<Picture>(fmt::format("Draw/{}/Sprites/Step/{}", targetWord, i)));
  }
  sourceLayer = SceneObject::Find("SourceLayer");
  if (sourceLayer) {
    if (const Ref<SpriteRenderer> layer = sourceLayer->Get<SpriteRenderer>()) layer->sprite = spriteList[0];
  }
  if (moveEraser) {
    const Vec2 size = moveEraser->Size();
    // Moves the origin from the screen's corner to its middle, and shifts the eraser by part of
    // its own size. With a screen of 1024 by 768 and an eraser of 80 by 80 this is (10 - 512, 20 -
    // 384), so a pointer at (512, 384) lands on (10, 20) when radio is 1.
    eraserOffset = Vec3(size.x * 0.125f, size.y * 0.25f, 0) -
                   Vec3(static_cast<int>(Screen::Size().x) / 2, static_cast<int>(Screen::Size().y) / 2, 0);
  }
  if (drawPanel) {
    const Ref<Scene1Control> self(this);
    TVComponentExtension::AddListener(drawPanel, PointerEventType::Drag, [self](const PointerEvent& event) {
      if (self) self->DragUpdate(event);
    });
    TVComponentExtension::AddListener(drawPanel, PointerEventType::EndDrag,
                                      [self](const PointerEvent& event) {
                                        if (self) self->DragEnd(event);
                                      });
    TVComponentExtension::AddListener(drawPanel, PointerEventType::Down, [self](const PointerEvent& event) {
      if (self) self->PointerDown(event);
    });
  }
  for (const Ref<Armature>& figure : {armatureReal, armature}) {
    if (figure) figure->Play(kIdle, Armature::kEndlessly);
  }
  // The order matters: this call works out the brush size and the panel's edges, which the next
  // two hand to the material and use to size the paint texture.
  InitDrawingPlaneCanvas();
  UpdateBrushMaterial();
  InitDrawParam();
  // Presses are ignored while this is false, so it is cleared before the flow starts.
  isStartAudioStop = false;
  StartFlow();
}

// ---- The layer of a step

void Scene1Control::InitDrawingPlaneCanvas() {
  // A step beyond the list makes at() throw; a null entry is allowed, and the size then comes from
  // the outline.
  const Ref<SpriteRenderer>& source = sourceList.at(curStep);
  if (sourceLayer && source) sourceLayer->SetPosition(source->Object()->Position());
  const PicturePtr& outline = spriteList.at(curStep);
  const Vec2 size = source && source->sprite ? source->sprite->TexelSize() : outline->TexelSize();
  // A layer at (1.5, -0.5) in the world lies at (150, -50) on the canvas.
  const Vec2 anchored = sourceLayer ? Flat(sourceLayer->Position()) * kCanvasUnitsPerWorldUnit : Vec2();
  if (drawingPlaneCanvas) {
    drawingPlaneCanvas->Object()->SetSize(size);
    drawingPlaneCanvas->Object()->SetAnchoredPosition(anchored);
  }
  drawPanelEdge = EdgesOf(size, anchored, radio, glm::ivec2(Screen::Size()));
  brushSize = radio * kBrushUnits;
  if (paintBrushMat) paintBrushMat->SetFloat("_Size", brushSize);
  // The checkpoints are worked out from the brush size and the edges, so both must already be
  // those of this step. The reached ones are then emptied, as marks from the last step must not
  // count.
  totalCheckPoint = GetTextureNoTransparent(outline);
  checkPoint.clear();
}

void Scene1Control::UpdateBrushMaterial() {
  if (!paintBrushMat) return;
  paintBrushMat->SetTexture("_BrushTex", brushTex);
  paintBrushMat->SetColor("_Color", color);
  paintBrushMat->SetFloat("_Size", brushSize);
}

void Scene1Control::InitDrawParam() {
  // Each step gets a texture of its own panel's size. DragEnd must therefore save the old painting
  // before this runs.
  paintRenderTex = std::make_shared<RenderTexture>(drawPanelEdge.width, drawPanelEdge.height);
  if (drawingPlaneCanvas) drawingPlaneCanvas->sprite = paintRenderTex->Picture();
  eraserMat->SetTexture("_BrushTex", brushTex);
  eraserMat->SetVector("_UV", {1, 1, 0, 0});
  // The new texture is filled through the clearing material before the first dab, which blends
  // onto what is there.
  Graphics::Blit(nullptr, *paintRenderTex, *clearMat);
  if (paintBrushMat) paintBrushMat->SetTexture("_BgTex", spriteList.at(curStep));
}

std::vector<Vec2> Scene1Control::GetTextureNoTransparent(const PicturePtr& texture) const {
  // Without a picture there is nothing to check, and the list stays empty.
  if (!texture || texture->Empty()) return {};
  return Checkpoints(texture->Texels(), static_cast<int>(brushSize), radio, drawPanelEdge);
}

// ---- Strokes

void Scene1Control::PointerDown(const PointerEvent& event) {
  if (!isStartAudioStop) return;
  isGuestStop = true;
  if (gesture && gesture->IsActive()) gesture->SetActive(false);
  canDraw = true;
  if (drawStatus == DrawStatus::Eraser && moveEraser && !moveEraser->IsActive()) {
    moveEraser->SetActive(true);
    PlaceEraser(event.position);
  }
}

void Scene1Control::PlaceEraser(Vec2 pointer) {
  // The offset is in screen pixels, so it is added before the division that turns the sum into
  // canvas units.
  if (moveEraser) moveEraser->SetAnchoredPosition(Flat((Vec3(pointer, 0) + eraserOffset) / radio));
}

void Scene1Control::DragUpdate(const PointerEvent& event) {
  if (!canDraw || !Input::Held()) return;
  if (drawStatus == DrawStatus::Eraser) PlaceEraser(event.position);
  const Vec3 pointer(event.position, 0);
  // A zero point means that no stroke is under way. The first event of a stroke lays a single dab
  // and sets the start for the next ones.
  if (secondPoint == Vec3(0)) {
    secondPoint = pointer;
    return Paint(event.position);
  }
  // Each dab covers the share t of the way that is left, so the brush trails the finger and its
  // dabs draw closer together. If t were 0.5, a gap of 80 pixels would shrink to 40, 20 and 10.
  // What is left after the last dab is taken up by the next drag event.
  const float t = std::clamp(kSmoothing * Time::kStep, 0.0f, 1.0f);
  for (int i = 0; i < kDabsPerDrag; ++i) {
    if (secondPoint == pointer) break;
    secondPoint.x = std::lerp(secondPoint.x, pointer.x, t);
    secondPoint.y = std::lerp(secondPoint.y, pointer.y, t);
    Paint(Flat(secondPoint));
  }
}

// A dab of either tool reaches no further than the brush size from its middle.
TexelArea Scene1Control::DabArea(Vec2 uv) const {
  // Rounded up, with one more for the fraction that the floor takes off the middle. A brush size
  // of 30.4 gives a reach of 32; around x = 100.7 that covers texels 68 to 132, while the dab
  // spans 70.3 to 131.1.
  const int reach = static_cast<int>(std::ceil(brushSize)) + 1;
  return {static_cast<int>(std::floor(uv.x)) - reach, static_cast<int>(std::floor(uv.y)) - reach,
          2 * reach + 1, 2 * reach + 1};
}

void Scene1Control::Paint(Vec2 point) {
  if (!paintRenderTex) return;
  // From the screen to the paint texture, whose first texel lies at the panel's left and bottom
  // edges.
  const Vec2 uv = point - Vec2(drawPanelEdge.left, drawPanelEdge.bottom);
  const bool erasing = drawStatus == DrawStatus::Eraser;
  const MaterialPtr& tool = erasing ? eraserMat : paintBrushMat;
  if (!tool) return;
  tool->SetVector("_UV", {uv.x, uv.y, 0, 0});
  // The painting is both source and target, so a dab builds on the paint so far, and only the
  // dab's own area is passed for drawing.
  Graphics::Blit(paintRenderTex->Picture(), *paintRenderTex, *tool, DabArea(uv));
  for (const size_t reached : ReachedBy(point, brushSize, totalCheckPoint)) {
    const Vec2 checkpoint = totalCheckPoint[reached];
    // The list works as a set: paint adds a checkpoint once, however often the brush crosses it,
    // and the eraser takes it out again. Its size can then be held against the total. Exact
    // comparison works because the entries are copies from totalCheckPoint.
    const auto marked = std::ranges::find(checkPoint, checkpoint);
    if (!erasing && marked == checkPoint.end()) checkPoint.push_back(checkpoint);
    if (erasing && marked != checkPoint.end()) checkPoint.erase(marked);
  }
}

void Scene1Control::DragEnd(const PointerEvent& /*event*/) {
  if (!Input::Released() || !canDraw) return;
  // Without this the next stroke would start with a trail from where the last one ended.
  secondPoint = Vec3(0);
  if (drawStatus == DrawStatus::Eraser) {
    if (moveEraser) moveEraser->SetActive(false);
    // Lifting the eraser never finishes a step, as it can only take checkpoints away.
    return;
  }
  // With too little painted, the step stays open and its paint remains for the next stroke.
  if (!IsPainted(checkPoint.size(), totalCheckPoint.size())) return;

  const int step = curStep;
  canDraw = false;
  PlayAudio(AudioEffects(), kStepDone);
  // Reads the source at curStep and the present paint texture, so it has to come before the step
  // moves on and the canvas is replaced. The animal's slot below then shows the picture just
  // painted.
  SaveTexture();
  const Ref<SpriteRenderer>& source = sourceList.at(step);
  if (source) {
    source->Object()->SetActive(true);
    ReplaceSlot(WordSteps{totalStep, replaceStr}.SlotOf(step), source->sprite);
  }
  curStep = step + 1;
  if (curStep < totalStep) {
    InitDrawingPlaneCanvas();
    Start(SaveTextureAndClearCanvas());
    Start(FadeNext());
    return;
  }
  drawStatus = DrawStatus::Complete;
  canDraw = false;
  if (drawPanel) {
    // curStep now equals totalStep, for which spriteList has no entry, so the panel's event
    // trigger is taken away.
    if (const Ref<EventTrigger> events = drawPanel->Object()->Get<EventTrigger>()) events->Destroy();
  }
  Start(DrawComplete());
}

// The painting becomes the step's picture, at the picture's own size.
void Scene1Control::SaveTexture() {
  const Ref<SpriteRenderer>& source = sourceList.at(curStep);
  if (!source || !source->sprite || source->sprite->Empty()) return;
  Bitmap painted = paintRenderTex->Read();
  // At a scale of 1 the texels are copied one for one, up to the smaller of the two sizes; at
  // others the painting is scaled to fit the picture.
  if (radio == 1) {
    Bitmap& texels = source->sprite->EditTexels();
    for (int y = 0; y < std::min(painted.height, texels.height); ++y) {
      for (int x = 0; x < std::min(painted.width, texels.width); ++x) texels.At(x, y) = painted.At(x, y);
    }
    return;
  }
  EnglishHelper::ScaleTexture(std::make_shared<Picture>(std::move(painted)), source->sprite);
}

Routine Scene1Control::SaveTextureAndClearCanvas() {
  // Only replaces the canvas; the painting was already saved by DragEnd.
  InitDrawParam();
  co_await NextFrame();
}

Routine Scene1Control::FadeNext() {
  const Ref<SpriteRenderer> layer = sourceLayer ? sourceLayer->Get<SpriteRenderer>() : nullptr;
  // The old outline goes at once. The next one is put in after the fade out, while the layer
  // cannot be seen, and curStep already points to it. Drawing is allowed again after both fades,
  // two times kFade in all.
  if (layer) layer->sprite = nullptr;
  if (sourceLayer) TweenUtil::FadeTo(sourceLayer, nullptr, 0, kFade);
  co_await Seconds(kFade);
  if (layer) layer->sprite = spriteList.at(curStep);
  if (sourceLayer) TweenUtil::FadeTo(sourceLayer, nullptr, 1, kFade);
  co_await Seconds(kFade);
  canDraw = true;
}

// ---- Tools

void Scene1Control::TapWhileDrawing() {
  if (!Input::Pressed()) return;
  const Ref<Collider> collider = Physics::ColliderAt(Vec2(TouchUtil::PointerPosition()));
  if (!collider) return;
  std::string name = collider->Object()->name;
  if (name == "LegendBtn") return static_cast<void>(Start(ShowBoxPanel()));
  if (name == "Eraser") return SetEraser();
  if (name.find(kColorCircle) == std::string::npos) return;
  // What is left of the name is the button's index: "ColorCircle3" gives 3.
  for (size_t at; (at = name.find(kColorCircle)) != std::string::npos;)
    name.erase(at, std::string_view(kColorCircle).size());
  int index = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), index);
  // The whole rest must be a number, so "ColorCircle" alone or "ColorCircle3b" chooses nothing.
  if (error == std::errc() && end == name.data() + name.size() && uiColor)
    uiColor->SetCurrentColorByCircle(index);
}

void Scene1Control::SetBrushColor(Color brush) {
  color = brush;
  if (paintBrushMat) paintBrushMat->SetColor("_Color", brush);
  // Choosing a colour also puts the eraser away: strokes paint again, the moving eraser is hidden
  // and its button comes back.
  drawStatus = DrawStatus::Normal;
  if (moveEraser) moveEraser->SetActive(false);
  if (eraser) eraser->SetActive(true);
}

void Scene1Control::SetEraser() {
  eraserMat->SetTexture("_BrushTex", brushTex);
  eraserMat->SetFloat("_Size", brushSize);
  if (eraser) eraser->SetActive(false);
  // No colour stands out while the eraser is in use.
  if (uiColor) uiColor->ResetAllOffsets();
  // Placed now but not shown; PointerDown makes it visible on the next press.
  PlaceEraser(Input::Position());
  drawStatus = DrawStatus::Eraser;
}

// ---- The end of the drawing

Routine Scene1Control::DrawComplete() {
  // The drawing's own objects go first, so that only the two animated figures are left of it. Any
  // of them may be missing.
  for (const ObjectRef& shown :
       {sourceLayer, drawingPlaneCanvas ? drawingPlaneCanvas->Object() : nullptr, sources, legend}) {
    if (shown) shown->SetActive(false);
  }
  if (armatureReal) {
    armatureReal->Play("1", Armature::kEndlessly);
    armatureReal->sortingOrder = kLivingOrder;
  }
  if (armature) {
    armature->Play("9", Armature::kEndlessly);
    armature->sortingOrder = kPaintedOrder;
  }
  co_await Seconds(kBeforeTheWindow);
  // Set only after the wait, so the figures move for a second before bg2 is asked for.
  bg2DoShow = true;
}

}  // namespace starpath
