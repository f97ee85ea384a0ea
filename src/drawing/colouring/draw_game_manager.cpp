/*
 * Keeps one drawing holder for each shape and shows the shape and the holder at the same index, so
 * switching pictures keeps what was drawn on each. OnCreate builds the holders, OnStart shows the
 * selected one, and OnDestroy hides them and empties the list. lastSelectedShape indexes both the
 * manager's shapes and the static list in Area, so the two must stay equally long and in the same
 * order. The finish button stays off until the title clip has had its time.
 */
#include "drawing/colouring/draw_game_manager.h"

#include "drawing/colouring/one_shot_audio.h"
#include "drawing/colouring/shape_part.h"
#include "engine/audio/audio_clip.h"
#include "engine/log/log.h"
#include "engine/render/cached_group.h"
#include "engine/routine/waits.h"
#include "engine/settings/stored_settings.h"
#include "startup/bundles/resources_util.h"

namespace starpath {

STARPATH_REGISTER(DrawGameManager);

void DrawGameManager::Describe(Class<DrawGameManager>& c) {
  c.Field("TargetWord", &DrawGameManager::TargetWord).Field("BtnFinish", &DrawGameManager::BtnFinish);
  c.Field("drawingArea", &DrawGameManager::drawingArea);
  c.Field("undoBtn", &DrawGameManager::undoBtn).Field("redoBtn", &DrawGameManager::redoBtn);
  c.Field("currentTool", &DrawGameManager::currentTool)
      .Field("currentToolContent", &DrawGameManager::currentToolContent);
  c.Field("currentThickness", &DrawGameManager::currentThickness);
  c.Field("linePrefab", &DrawGameManager::linePrefab).Field("stampPrefab", &DrawGameManager::stampPrefab);
  c.Field("cursor", &DrawGameManager::cursor).Field("drawCamera", &DrawGameManager::drawCamera);
  c.Field("CursorZoomOutput", &DrawGameManager::CursorZoomOutput);
  c.Field("toolContentsParent", &DrawGameManager::toolContentsParent);
  c.Field("thicknessSizeImages", &DrawGameManager::thicknessSizeImages)
      .Field("arrowSprite", &DrawGameManager::arrowSprite);
  c.Field("contentsPanel", &DrawGameManager::contentsPanel)
      .Field("thicknessRow", &DrawGameManager::thicknessRow)
      .Field("contentsPadding", &DrawGameManager::contentsPadding);
  c.Field("MaskCanvas", &DrawGameManager::MaskCanvas).Field("DrawBg", &DrawGameManager::DrawBg);
  c.Field("TextEn", &DrawGameManager::TextEn).Field("TextCn", &DrawGameManager::TextCn);
  c.Field("TextEn_1", &DrawGameManager::TextEn_1);
  c.Operation("SavePicture", &DrawGameManager::SavePicture);
  c.Operation("ChangeCursorToArrow", &DrawGameManager::ChangeCursorToArrow);
  c.Operation("ChangeCursorToCurrentSprite", &DrawGameManager::ChangeCursorToCurrentSprite);
  c.Field("pointerInDrawArea", &DrawGameManager::pointerInDrawArea);
  c.Operation("NextShape", &DrawGameManager::NextShape)
      .Operation("PreviousShape", &DrawGameManager::PreviousShape);
  c.Operation("CleanCurrentShapeScreen", &DrawGameManager::CleanCurrentShapeScreen);
}

ObjectRef DrawGameManager::CurrentShape() {
  const Ref<ShapesManager> manager = ShapesManager::instance;
  // The index is checked on each call, and callers take an empty result to mean there is nothing
  // to show.
  if (!manager || manager->lastSelectedShape < 0 ||
      manager->lastSelectedShape >= static_cast<int>(manager->shapes.size()))
    return {};
  return manager->shapes[static_cast<size_t>(manager->lastSelectedShape)].instance;
}

Ref<DrawingContents> DrawGameManager::CurrentContents() {
  const Ref<ShapesManager> manager = ShapesManager::instance;
  const auto& all = Area::shapesDrawingContents;
  if (!manager || manager->lastSelectedShape < 0 ||
      manager->lastSelectedShape >= static_cast<int>(all.size()))
    return {};
  return all[static_cast<size_t>(manager->lastSelectedShape)];
}

void DrawGameManager::OnCreate() {
  TargetWord = StoredSettings::GetString("TargetWord", "elephant");
  // PlayTitle turns it on again.
  if (BtnFinish) BtnFinish->interactable = false;
  InstantiateDrawingContents();
}

void DrawGameManager::InstantiateDrawingContents() {
  const Ref<ShapesManager> manager = ShapesManager::instance;
  // The list is static, so it may be filled already; adding again would put its indices out of
  // step with the shapes.
  if (!Area::shapesDrawingContents.empty() || !manager || manager->shapes.empty()) return;
  for (const ShapesManager::Shape& shape : manager->shapes) {
    // A shape without an instance still gets a holder, which keeps the two lists in step.
    const std::string name = (shape.instance ? shape.instance->name : std::string("Shape")) + " Contents";
    const ObjectRef holder = SceneObject::Create(name, drawingArea);
    holder->layer = kContentsLayer;
    holder->Add<CachedGroup>()->sortingOrder = Line::kStrokeOrder;
    const Ref<DrawingContents> contents = holder->Add<DrawingContents>();
    const Ref<History> history = holder->Add<History>();
    // The histories of all holders share these two buttons.
    history->undoBtn = undoBtn;
    history->redoBtn = redoBtn;
    if (const ObjectRef parts = shape.instance ? shape.instance->Child("Parts") : nullptr) {
      for (const ObjectRef& part : parts->Children()) {
        const Ref<SpriteRenderer> sprite = part->Get<SpriteRenderer>();
        if (!part->Get<ShapePart>() || !sprite) continue;
        // Keyed by name: parts of one shape with the same name would share an entry.
        contents->shapePartsColors[part->name] = sprite->color;
        contents->shapePartsSortingOrder[part->name] = sprite->sortingOrder;
      }
    }
    // Holders start hidden; ShowCurrent switches on the one selected.
    holder->SetActive(false);
    Area::shapesDrawingContents.push_back(contents);
  }
}

void DrawGameManager::OnStart() {
  AnimalTextureList.clear();
  tools = SceneObject::World().GetAllBelow<Tool>();
  if (cursor) {
    cursorDefaultSize = cursor->LocalScale();
    cursorClickSize = cursorDefaultSize / 1.2f;
  }
  ChangeCursorToArrow();
  if (currentTool) {
    currentTool->EnableSelection();
    ShowContentOnToolIcons(currentTool->selectedContentIndex);
  }
  InstantiateToolsContents();
  LoadCurrentToolContents();
  LoadCurrentShape();
  if (CursorZoomOutput) CursorZoomOutput->SetActive(false);
  // Runs on over later frames, so OnStart does not wait for the clip.
  Start(PlayTitle());
}

Routine DrawGameManager::PlayTitle() {
  const AudioClipPtr title = ResourcesUtil::Load<AudioClip>(kTitleClip);
  if (title) {
    OneShotAudio::PlayOneShotClipAt(title, {0, 0, -10}, 1);
    // Holds the button back for the clip's length; without a clip the routine goes straight on to
    // enable it.
    co_await Seconds(title->Length());
  } else {
    Log::Error("There is no title clip {}, so the finish is open at once", kTitleClip);
  }
  if (BtnFinish) BtnFinish->interactable = true;
  co_await NextFrame();
}

// Either half may be missing, and the other is still switched.
void DrawGameManager::ShowCurrent(bool shown) {
  if (const ObjectRef figure = CurrentShape()) figure->SetActive(shown);
  if (const Ref<DrawingContents> contents = CurrentContents()) contents->Object()->SetActive(shown);
}

void DrawGameManager::LoadCurrentShape() {
  if (!CurrentShape() && !CurrentContents()) return;
  ShowCurrent(true);
  if (const Ref<DrawingContents> contents = CurrentContents()) {
    // The shared undo and redo buttons have to be brought in line with the history of the shape
    // now shown.
    if (const Ref<History> history = contents->Object()->Get<History>())
      history->CheckUnDoRedoButtonsStatus();
  }
}

void DrawGameManager::Move(int by) {
  const Ref<ShapesManager> manager = ShapesManager::instance;
  if (!manager || manager->shapes.empty()) return;
  // Must come before the index changes, since ShowCurrent finds its objects by it.
  ShowCurrent(false);
  const int count = static_cast<int>(manager->shapes.size());
  // Wraps at both ends. In C++ -1 % 5 is -1, so going back from 0 of 5 needs the added count: (-1
  // + 5) % 5 = 4.
  manager->lastSelectedShape = ((manager->lastSelectedShape + by) % count + count) % count;
  LoadCurrentShape();
}

void DrawGameManager::NextShape() {
  Move(1);
}

void DrawGameManager::PreviousShape() {
  Move(-1);
}

// Clears the current shape only: its drawn objects are destroyed, and its parts and their stored
// colours and orders are reset. The holders of other shapes are not touched.
void DrawGameManager::CleanCurrentShapeScreen() {
  const Ref<DrawingContents> contents = CurrentContents();
  if (!contents) return;
  if (const Ref<History> history = contents->Object()->Get<History>()) history->CleanPool();
  for (const ObjectRef& drawn : contents->Object()->Children()) drawn->Destroy();
  if (const ObjectRef figure = CurrentShape()) {
    if (const ObjectRef parts = figure->Child("Parts")) {
      for (const ObjectRef& part : parts->Children()) {
        const Ref<ShapePart> shapePart = part->Get<ShapePart>();
        // Parts without a ShapePart turn white as well; just the initial order and colour need
        // one.
        if (const Ref<SpriteRenderer> sprite = part->Get<SpriteRenderer>()) sprite->color = {1, 1, 1, 1};
        contents->shapePartsColors[part->name] = {1, 1, 1, 1};
        if (!shapePart) continue;
        shapePart->ApplyInitialSortingOrder();
        shapePart->ApplyInitialColor();
        contents->shapePartsSortingOrder[part->name] = shapePart->initialSortingOrder;
      }
    }
  }
  // With the drawn objects gone, sorting starts from the bottom again.
  contents->currentSortingOrder = 0;
}

// The statics outlive this component, so they are emptied here. InstantiateDrawingContents builds
// nothing while the list has entries, so a leftover list would keep the next manager from making
// its own holders.
void DrawGameManager::OnDestroy() {
  // The shapes are reached through the instance, so they are hidden before it is cleared.
  if (const Ref<ShapesManager> manager = ShapesManager::instance) {
    for (const ShapesManager::Shape& shape : manager->shapes) {
      if (shape.instance) shape.instance->SetActive(false);
    }
  }
  for (const Ref<DrawingContents>& contents : Area::shapesDrawingContents) {
    if (contents) contents->Object()->SetActive(false);
  }
  ShapesManager::instance = {};
  ShapesCanvas::instance = {};
  Area::shapesDrawingContents.clear();
}

}  // namespace starpath
