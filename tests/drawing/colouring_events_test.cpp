// What the colouring book's buttons call: the trash, which asks first and then clears the shown figure; undo
// and redo of the shown figure; the pointer over the drawing; the back key; and the scene's helpers that are
// made once.
#include "colouring_book.h"
#include "drawing/colouring/scene_helpers.h"
#include "drawing/colouring/ui_events.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"

namespace starpath {
namespace {

// Visit puts this text into its scene as a format argument, so the braces here stay single, and it
// ends with a comma because more objects follow it there.
constexpr auto kObjects = R"(
  {"name": "events", "components": [{"class": "UIEvents"}]},
  {"name": "TrashConfirmDialog", "components": [{"class": "ConfirmDialog"}], "children": [
    {"name": "YesButton"}, {"name": "NoButton"}]},
  {"name": "back", "components": [{"class": "EscapeEvent",
    "escapeEvent": {"call": "NextButtonClickEvent", "target": "events"}}]},
  {"name": "helpers", "components": [{"class": "SingletonManager", "values": ["Prefabs/Music", "Prefabs/Music"]}]},
  {"name": "sounds", "components": [{"class": "AudioSources"}]}, {"name": "sounds2", "components": [{"class": "AudioSources"}]},
  {"name": "page", "components": [{"class": "Canvas"}, {"class": "WorldSpaceRender"}]},)";

class ColouringEvents : public ColouringBook {
 protected:
  // The prefab is registered before Visit builds the scene whose SingletonManager names it.
  ColouringEvents() {
    stage.AddAsset("Prefabs/Music.json", R"({"objects": [{"name": "Music"}]})");
    Visit(kObjects);
  }
  static UIEvents& events() { return Named<UIEvents>("events"); }
  // Setting the colour records nothing by itself, so the record is added by hand, with 0 as its
  // drawing order. The ear is always that of figure 0 while the record goes to the shown figure's
  // history, so call this only while figure 0 is shown.
  static void FillEar(Color colour) {
    ShapesManager::instance->shapes[0].instance->Descendant("Parts/ear")->Get<ShapePart>()->SetColor(colour);
    CurrentHistory()->AddToPool({History::EType::Color,
                                 ShapesManager::instance->shapes[0].instance->Descendant("Parts/ear"), colour,
                                 0});
  }
};

TEST_F(ColouringEvents, TheTrashClearsTheShownFigureOnlyWhenTheChildSaysYes) {
  FillEar({1, 0, 0, 1});
  events().TrashConfirmDialogEvent(Named("TrashConfirmDialog/NoButton"));
  EXPECT_EQ(CurrentHistory()->GetPoolSize(), 1);
  EXPECT_EQ(stage.log.Count("Trash Confirm Dialog : No button clicked"), 1);
  events().TrashConfirmDialogEvent(Named("TrashConfirmDialog/YesButton"));
  EXPECT_EQ(CurrentHistory()->GetPoolSize(), 0);
  // The target colour is tested because the renderer's own colour reaches it only over some
  // frames.
  EXPECT_TRUE(ShapePart::SameColor(Part(0, "ear").targetColor, {1, 1, 1, 1}));
  events().TrashConfirmDialogEvent({});  // Nothing.
}

TEST_F(ColouringEvents, UndoAndRedoActOnTheShownFigure) {
  FillEar({0, 1, 0, 1});
  // Each figure has its own history, and the shown figure decides which one undo reaches. The
  // owl's pointer is therefore still 0, its single record, after the undo on the kite, and drops
  // to -1 only when the owl is shown again.
  manager().NextShape();
  UIEvents::UndoClickEvent();  // The kite has nothing to undo.
  manager().PreviousShape();
  EXPECT_EQ(CurrentHistory()->GetPointer(), 0);
  UIEvents::UndoClickEvent();
  EXPECT_EQ(CurrentHistory()->GetPointer(), -1);
  UIEvents::RedoClickEvent();
  EXPECT_EQ(CurrentHistory()->GetPointer(), 0);
}

TEST_F(ColouringEvents, ThePointerOverTheDrawingTheBackKeyAndTheHelpersThatAreMadeOnce) {
  UIEvents::OnPointerEnterDrawArea();
  EXPECT_TRUE(DrawGameManager::pointerInDrawArea);
  UIEvents::OnPointerExitDrawArea();
  EXPECT_FALSE(DrawGameManager::pointerInDrawArea);

  // The scene ties the back key to NextButtonClickEvent, so Escape moves on from figure 0 to the
  // kite, figure 1.
  Input::Post(Input::Keystroke(Input::Key::Escape));
  stage.Step();
  EXPECT_TRUE(Figure(1)->IsActive());

  int music = 0;
  // SingletonManager lists the same prefab twice, yet one object may stand in the world.
  for (const ObjectRef& object : SceneObject::World().Children()) music += object->name == "Music";
  EXPECT_EQ(music, 1);
  EXPECT_EQ(DrawGameManager::uiEvents.Get(), &events());
  EXPECT_FALSE(SceneObject::Find("sounds2")) << "the scene's sounds are shared by the first";
  EXPECT_EQ(AudioSources::audioSourcesInstance.Get(), &Named<AudioSources>("sounds"));
}

TEST_F(ColouringEvents, ACanvasMadePartOfTheWorldKeepsItsRectangle) {
  const Vec2 size = Named("page")->Size();
  EXPECT_EQ(Named<Canvas>("page").mode, CanvasMode::World);
  stage.Wait(0.2f);
  EXPECT_EQ(Named("page")->Size(), size);
  // Rules out that two empty sizes passed as equal above.
  EXPECT_GT(size.x, 0);
}

}  // namespace
}  // namespace starpath
