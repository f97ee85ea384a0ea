// The part of DrawGameManager that draws with the tools (strokes, stamps and fills, each recorded in the
// shown figure's history) and the tool bar that chooses them, their contents and the stroke's thickness.
#include "drawing/colouring/camera_gestures.h"
#include "drawing/colouring/draw_game_manager.h"
#include "drawing/colouring/one_shot_audio.h"
#include "drawing/colouring/shape_part.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/input/pointer_events.h"
#include "engine/log/log.h"
#include "engine/physics/physics.h"
#include "engine/render/cached_group.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/grid.h"
#include "engine/ui/image.h"

namespace starpath {
namespace {

// Null without contents or without a history on them; the callers then draw without recording.
Ref<History> HistoryOf(const Ref<DrawingContents>& contents) {
  return contents ? contents->Object()->Get<History>() : nullptr;
}

// Looks at the stroke's direct children only; a stamp or stroke with no PaintLine beneath it
// counts as settled.
bool DripsRun(const SceneObject& stroke) {
  return std::ranges::any_of(stroke.OwnedChildren(), [](const auto& drip) {
    const Ref<PaintLine> paint = drip->template Get<PaintLine>();
    return paint && paint->isLerping;
  });
}

}  // namespace

// Falls back to the main camera when none is given, and to the origin when there is no camera at
// all.
Vec3 DrawGameManager::PointerOn(const Ref<Camera>& camera) {
  const Ref<Camera> seeing = camera ? camera : Camera::Main();
  return seeing ? seeing->ToWorld(Input::Position()) : Vec3(0);
}

bool DrawGameManager::PressIsOnThePage() {
  if (pointerInDrawArea) return true;
  // The hit object may lie deep inside a canvas, so its parents are searched too. If nothing is
  // hit, the loop doesn't run and the press counts as on the page.
  for (ObjectRef over = Pointer::HitAt(Input::Position()); over; over = over->Parent()) {
    if (over->Get<Canvas>()) return false;
  }
  return true;
}

// The cursor follows the pointer even with no tool, but the arrow keys and the drawing need one,
// which is how the finish shuts both off.
void DrawGameManager::OnFrame() {
  // The cursor is placed by the main camera, whereas strokes, stamps and fills take their points
  // from drawCamera, which can be zoomed and dragged.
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
      // Nothing to draw: ChooseTool has set CameraDrag running for this tool.
      return;
  }
}

void DrawGameManager::OnLateFrame() {
  KeepSettledOnThePage();
}

// The children are taken in order. If the third of five still drips, the first two are kept and
// the last three drawn each frame, since a later one lies over an earlier one.
void DrawGameManager::KeepSettledOnThePage() const {
  const Ref<DrawingContents> contents = CurrentContents();
  const Ref<CachedGroup> page = contents ? contents->Object()->Get<CachedGroup>() : nullptr;
  if (!page) return;
  // Stays null when no stroke is being drawn; no child matches it then, and only running drips
  // count.
  const SceneObject* drawn = currentLine ? currentLine->Object().Get() : nullptr;
  const auto& children = contents->Object()->OwnedChildren();
  const auto live = std::ranges::find_if(
      children, [&](const auto& child) { return child.get() == drawn || DripsRun(*child); });
  // Null means that nothing changes any more and the whole page can be kept.
  page->liveFrom = live == children.end() ? nullptr : live->get();
}

// Takes a press, then a release, then adds a point. A stroke so gets its first point in the frame
// it begins, and none in the frame it ends, because the release has cleared currentLine by then.
void DrawGameManager::UseLineFeature() {
  if (Input::UsesTouchScreen()) {
    const auto touches = Input::Touches();
    if (touches.size() == 1) {
      if (touches[0].phase == Input::Touch::Phase::Began && PressIsOnThePage()) LineFeatureOnClickBegan();
      // The release isn't tested for the page, so a stroke that ends over a bar is still finished.
      if (touches[0].phase == Input::Touch::Phase::Ended) LineFeatureOnClickReleased();
    } else {
      currentLine = {};  // A second finger, or none: the stroke stays as it is, and in the history.
    }
  } else {
    if (Input::Pressed() && PressIsOnThePage()) LineFeatureOnClickBegan();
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

// Shared by stamps and fills, with act as the step to run on a press. Only the first finger
// counts, and the release is taken wherever it happens so that the cursor doesn't stay in its
// pressed size.
void DrawGameManager::UseTap(void (DrawGameManager::*act)()) {
  if (Input::UsesTouchScreen()) {
    const auto touches = Input::Touches();
    if (touches.empty()) return;
    if (touches[0].phase == Input::Touch::Phase::Began && PressIsOnThePage()) (this->*act)();
    if (touches[0].phase == Input::Touch::Phase::Ended) SetCursorDefaultSize();
  } else {
    if (Input::Pressed() && PressIsOnThePage()) (this->*act)();
    if (Input::Released()) SetCursorDefaultSize();
  }
}

// Makes a stroke among the shown figure's contents, records it, then dresses it by the current
// tool, content and thickness. UseLineFeature adds the points afterwards.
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
  // Raised before it is used, so the stroke lies over all that came before and the history holds
  // the same number: from 4 it goes to 5, and both get 5.
  ++contents->currentSortingOrder;
  if (const Ref<History> history = HistoryOf(contents))
    history->AddToPool({History::EType::Object, stroke, {}, contents->currentSortingOrder});
  if (!currentLine) return;
  currentLine->SetSortingOrder(contents->currentSortingOrder);
  const Ref<LineRenderer> band = stroke->Get<LineRenderer>();
  // Such a tool draws with the chosen content's picture and square ends; the others draw with
  // their own material.
  if (currentTool->repeatedTexture) {
    currentLine->SetMaterial(currentToolContent ? currentToolContent->sprite : nullptr);
    if (band) band->capVertices = 0;
  } else {
    currentLine->SetMaterial(currentTool->drawMaterial);
  }
  currentLine->createPaintLines = currentTool->createPaintLines;
  currentLine->roundedDrips = currentTool->roundedEdges;
  // Otherwise the stroke keeps the colour that it has from its prefab and material.
  if (currentToolContent && currentToolContent->applyColor)
    currentLine->SetColor(currentToolContent->gradientColor);
  if (currentThickness) {
    // A thickness of 0.5 with a factor of 2 gives a band 1 wide, the same at both ends.
    const float width = currentThickness->value * currentTool->lineThicknessFactor;
    currentLine->SetWidth(width, width);
  }
  if (band) band->textureMode = currentTool->lineTextureMode;
}

// Decides what becomes of the stroke by its number of points: none removes it, one or two make a
// dot or are taken back, and more are kept. With no stroke under way, as after a press on a bar,
// it only resets the cursor and the magnifier.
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
        // A band needs two different points to be seen: a dot at (1, 2, 0) gets its second at
        // (0.985, 1.985, 0).
        if (band) band->SetPositions({at, at - Vec3(kDotReach, kDotReach, 0)});
      } else if (const Ref<DrawingContents> contents = CurrentContents()) {
        // Takes back what the press did, the number and the history entry, so that undo doesn't
        // meet a stroke that is gone. The last entry is this stroke's as long as nothing was
        // recorded since the press.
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

// Drops one stamp where the pointer is, tilted at random by some degrees either way so that
// repeated stamps don't look alike.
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
  // Strokes and stamps share this counter, so whichever is made later lies on top.
  ++contents->currentSortingOrder;
  if (const Ref<History> history = HistoryOf(contents))
    history->AddToPool({History::EType::Object, stamp, {}, contents->currentSortingOrder});
  if (const Ref<SpriteRenderer> sprite = stamp->Get<SpriteRenderer>()) {
    OneShotAudio::PlayOneShotClipAt(currentTool ? currentTool->audioClip : nullptr, {0, 0, 0}, 1);
    if (currentToolContent) {
      // The picture is always the content's, but its colour is laid over it only if the content
      // asks for that.
      sprite->sprite = currentToolContent->Picture();
      if (currentToolContent->applyColor) sprite->color = currentToolContent->Colour();
    }
    sprite->sortingOrder = contents->currentSortingOrder;
  }
}

// Colours the part under the pointer. The cursor shows the press even if nothing is hit; all the
// rest needs a collider whose object has both a ShapePart and a SpriteRenderer.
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
  // Pressing again on the part just filled with the same colour adds no second step to undo. Only
  // the last entry is compared: red on A, red on B and red on A again make three entries.
  if (last && last->transform == part && ShapePart::SameColor(shapePart->targetColor, colour)) return;
  shapePart->SetColor(colour);
  // Kept by the part's name, so parts of one figure need different names.
  contents->shapePartsColors[part->name] = colour;
  // The order is 0 and the counter isn't raised, because a fill puts no new object on the page.
  if (history) history->AddToPool({History::EType::Color, part, colour, 0});
}

void DrawGameManager::SetCursorClickSize() {
  if (cursor) cursor->SetLocalScale(cursorClickSize);
}

void DrawGameManager::SetCursorDefaultSize() {
  if (cursor) cursor->SetLocalScale(cursorDefaultSize);
}

}  // namespace starpath

namespace starpath {
namespace {

// Also serves as the test of whether a tool's entry is a usable content: null for a missing object
// or one without ToolContent.
Ref<ToolContent> ContentOf(const ObjectRef& button) {
  return button ? button->Get<ToolContent>() : nullptr;
}

// The button must exist, though its shadow need not.
void ShowShadow(const ObjectRef& button, bool shown) {
  if (const ObjectRef shadow = button->Child("Shadow")) shadow->SetActive(shown);
}

}  // namespace

// Empties the panel, then fills it with a copy of every tool's contents. The copies take the place
// of the originals in each tool's list, so all later showing, hiding and selecting works on the
// objects in the panel.
void DrawGameManager::InstantiateToolsContents() {
  if (!toolContentsParent) return Log::Warning("toolContentsParent is undefined");
  for (const ObjectRef& child : toolContentsParent->Children()) child->Destroy();
  for (const Ref<Tool>& tool : tools) {
    for (ObjectRef& content : tool->contents) {
      if (!ContentOf(content)) continue;
      const ObjectRef copy = Duplicate(content, toolContentsParent);
      // SelectToolContent finds a content's index by this name, so the copy has to keep it.
      copy->name = content->name;
      copy->SetLocalScale({1, 1, 1});
      copy->SetLocalAngles({0, 0, tool->contentRotation});
      if (const Ref<Button> button = copy->Get<Button>()) {
        // The controller is checked at the time of the click, as the button may be pressed when it
        // is gone.
        button->onClick.Add([self = Ref<DrawGameManager>(this), chosen = ContentOf(copy)] {
          if (self) self->SelectToolContent(chosen);
        });
      }
      copy->SetActive(false);
      // With no current tool yet, every copy stays hidden until LoadCurrentToolContents shows
      // those of the chosen one.
      if (currentTool) {
        ShowShadow(copy, currentTool->enableContentsShadow);
        copy->SetActive(tool == currentTool);
      }
      content = copy;
    }
  }
}

// Shows the current tool's contents and takes over its selected one. The grid's cells are set
// first because FitContentsPanel, at the end, measures the board by them.
void DrawGameManager::LoadCurrentToolContents() {
  if (!currentTool) return Log::Warning("Current tool is undefined");
  if (!toolContentsParent) return;
  if (const Ref<Grid> grid = toolContentsParent->Get<Grid>()) {
    grid->cellSize = currentTool->sliderContentsCellSize;
    grid->spacing = currentTool->sliderContentsSpacing;
  }
  for (size_t i = 0; i < currentTool->contents.size(); ++i) {
    const ObjectRef& content = currentTool->contents[i];
    if (!ContentOf(content)) continue;
    content->SetActive(true);
    ShowShadow(content, currentTool->enableContentsShadow);
    if (static_cast<int>(i) == currentTool->selectedContentIndex) {
      ContentOf(content)->EnableSelection();
      currentToolContent = ContentOf(content);
      // A tool used as its own cursor keeps the icon that ChooseTool took from it.
      if (!currentTool->useAsCursor) currentCursorSprite = currentToolContent->Picture();
    }
  }
  ChangeThicknessSizeColor();
  FitContentsPanel();
}

// The board is as tall as the rows of the tool's contents, and the thicknesses below them for a tool that
// draws lines, which alone has any use for them; a tool with neither has no board.
void DrawGameManager::FitContentsPanel() {
  if (!contentsPanel || !toolContentsParent || !currentTool) return;
  const Ref<Grid> grid = toolContentsParent->Get<Grid>();
  const auto count = std::ranges::count_if(currentTool->contents,
                                           [](const ObjectRef& each) { return ContentOf(each) != nullptr; });
  // The spacing is added once to the width below because the last column has none after it: 320
  // wide with cells of 100 and gaps of 10 gives 330 / 110 = 3 columns.
  const Vec2 cell = grid ? grid->cellSize : Vec2(0), spacing = grid ? grid->spacing : Vec2(0);
  // As the grid counts them: as many as it is told, or as fit across it.
  const int columns = grid && grid->columns > 0
                          ? grid->columns
                          : std::max(1, static_cast<int>((toolContentsParent->Size().x + spacing.x) /
                                                         std::max(1.0f, cell.x + spacing.x)));
  // Rounds up, so a part-filled row counts whole: 7 contents in 3 columns give (7 + 2) / 3 = 3
  // rows.
  const int rows = static_cast<int>((count + columns - 1) / columns);
  // Gaps lie only between rows: 3 rows of 100 with gaps of 10 make 320.
  const float contents = rows > 0 ? rows * cell.y + static_cast<float>(rows - 1) * spacing.y : 0;
  const bool lines = currentTool->feature == ToolFeature::Line && thicknessRow;
  if (thicknessRow) thicknessRow->SetActive(lines);
  contentsPanel->SetActive(rows > 0 || lines);
  // One padding on top and one after each block: with 24, contents of 320 give 24 + 320 + 24 =
  // 368, and a thickness row of 60 makes it 452.
  float height = contentsPadding;
  if (rows > 0) height += contents + contentsPadding;
  if (lines) height += thicknessRow->Size().y + contentsPadding;
  toolContentsParent->SetSize({toolContentsParent->Size().x, contents});
  contentsPanel->SetSize({contentsPanel->Size().x, height});
}

// The old tool is deselected and its contents hidden before the new one's are shown, which also
// makes choosing the same tool again work. currentTool has to be set before the two calls after
// it, as both read it.
void DrawGameManager::ChooseTool(const Ref<Tool>& tool) {
  if (!tool) return;
  // Such a tool is its own content, unless it also has a selected one in its list, which then
  // replaces this.
  if (tool->useAsToolContent) currentToolContent = tool->Object()->Get<ToolContent>();
  if (tool->useAsCursor) {
    if (const Ref<Image> icon = tool->Object()->Get<Image>()) currentCursorSprite = icon->sprite;
  }
  if (currentTool) {
    currentTool->DisableSelection();
    HideToolContents(currentTool);
  }
  tool->EnableSelection();
  currentTool = tool;
  LoadCurrentToolContents();
  const int index = tool->selectedContentIndex;
  if (index >= 0 && index < static_cast<int>(tool->contents.size()))
    SelectToolContent(ContentOf(tool->contents[static_cast<size_t>(index)]));
  CameraDrag::isRunning = tool->feature == ToolFeature::Hand;
}

// Makes a content the current one and remembers its index in the tool, so that it is selected
// again when the tool comes back.
void DrawGameManager::SelectToolContent(const Ref<ToolContent>& content) {
  if (!content) return;
  // After LoadCurrentToolContents this may be the same content; it still ends up selected, because
  // EnableSelection comes last.
  if (currentToolContent) currentToolContent->DisableSelection();
  currentToolContent = content;
  if (currentTool && !currentTool->useAsCursor) currentCursorSprite = content->Picture();
  if (currentTool) {
    const auto& contents = currentTool->contents;
    const auto same = std::ranges::find_if(
        contents, [&](const ObjectRef& each) { return each && each->name == content->Object()->name; });
    // A content that isn't in the current tool's list is still used, but the remembered index and
    // the icons stay.
    if (same != contents.end()) {
      currentTool->selectedContentIndex = static_cast<int>(same - contents.begin());
      ShowContentOnToolIcons(currentTool->selectedContentIndex);
    }
  }
  ChangeThicknessSizeColor();
  content->EnableSelection();
}

// The index goes to every tool and not only to the current one, each showing its own content at
// that place. With index 4, a tool of three contents keeps its icon.
void DrawGameManager::ShowContentOnToolIcons(int index) {
  for (const Ref<Tool>& tool : tools) {
    if (tool->useAsCursor || index < 0 || index >= static_cast<int>(tool->contents.size())) continue;
    const Ref<ToolContent> content = ContentOf(tool->contents[static_cast<size_t>(index)]);
    const Ref<Image> icon = tool->Object()->Get<Image>();
    if (content && icon) icon->sprite = content->Picture();
  }
}

// Ignored unless a line tool is current, as no other tool uses a thickness.
void DrawGameManager::ChooseThickness(const Ref<ThicknessSize>& size) {
  if (!size || !currentTool || currentTool->feature != ToolFeature::Line) return;
  currentThickness = size;
  ChangeThicknessSizeColor();
}

// Paints the thickness buttons in the current content's colour, fully opaque even if that colour
// isn't. Called whenever the content or the thickness changes.
void DrawGameManager::ChangeThicknessSizeColor() {
  if (!currentToolContent) return Log::Warning("currentToolContent is undefined");
  if (thicknessSizeImages.empty()) return;
  for (const ObjectRef& button : thicknessSizeImages) {
    if (const Ref<Image> image = button ? button->Get<Image>() : nullptr)
      image->color = currentToolContent->Colour().WithAlpha(1);
  }
  if (currentThickness) currentThickness->EnableSelection();
}

void DrawGameManager::HideToolContents(const Ref<Tool>& tool) {
  for (const ObjectRef& content : tool->contents) {
    if (content) content->SetActive(false);
  }
}

// The cursor and its shadow may each be a sprite or a canvas image, so both kinds are tried on
// both.
void DrawGameManager::SetCursorPicture(const PicturePtr& picture) {
  if (!cursor) return;
  for (const ObjectRef& shown : {cursor, cursor->Child("Shadow")}) {
    if (!shown) continue;
    if (const Ref<SpriteRenderer> sprite = shown->Get<SpriteRenderer>()) sprite->sprite = picture;
    if (const Ref<Image> image = shown->Get<Image>()) image->sprite = picture;
  }
}

void DrawGameManager::ChangeCursorToArrow() {
  SetCursorPicture(arrowSprite);
  if (cursor) cursor->SetLocalAngles({cursor->LocalAngles().x, cursor->LocalAngles().y, kArrowTurn});
}

// Does nothing without a tool, so the arrow that SavePicture sets stays for the whole finish.
void DrawGameManager::ChangeCursorToCurrentSprite() {
  if (!currentTool) return;
  SetCursorPicture(currentCursorSprite);
  if (cursor) cursor->SetLocalAngles({0, 0, currentTool->cursorRotation});
}

}  // namespace starpath
