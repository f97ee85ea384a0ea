/*
 * Sets up the colouring book's figures and the single instances other code reaches them through.
 * ShapesCanvas reads the word, puts its template first in the ShapesManager's list and makes a
 * hidden figure from each template, storing it back in that list. The manager's OnCreate therefore
 * has to run before the canvas's, or no figures are made.
 */
#include "drawing/colouring/shapes.h"

#include "engine/log/log.h"
#include "engine/settings/stored_settings.h"
#include "engine/ui/image.h"
#include "startup/bundles/resources_util.h"

namespace starpath {
namespace {

constexpr auto kDefaultWord = "elephant";
constexpr std::string_view kCopy = "(Clone)";

// Whether this is the first of its kind in the scene; a later one removes its object.
template <class T>
bool TakeInstance(T& self) {
  // The result tells the caller whether to go on with its setup; a rejected duplicate must not do
  // any.
  if (T::instance && T::instance.Get() != &self) {
    self.Object()->Destroy();
    return false;
  }
  T::instance = &self;
  return true;
}

template <class T>
void LetGoOfInstance(T& self) {
  // Checked because a duplicate's destruction also comes through here, while the first is still in
  // use.
  if (T::instance.Get() == &self) T::instance = {};
}

}  // namespace

STARPATH_REGISTER(ShapesManager);
STARPATH_REGISTER(ShapesCanvas);
STARPATH_REGISTER(DrawCanvas);
STARPATH_REGISTER(DrawingContents);

void ShapesManager::Shape::Describe(Record<Shape>& r) {
  r.Field("gamePrefab", &Shape::gamePrefab);
}

void ShapesManager::Describe(Class<ShapesManager>& c) {
  c.Field("shapes", &ShapesManager::shapes).Field("lastSelectedShape", &ShapesManager::lastSelectedShape);
}

void ShapesManager::OnCreate() {
  if (TakeInstance(*this)) lastSelectedShape = 0;
}

void ShapesManager::OnDestroy() {
  LetGoOfInstance(*this);
}

void ShapesCanvas::Describe(Class<ShapesCanvas>& c) {
  c.Field("shapesContainer", &ShapesCanvas::shapesContainer).Field("TargetWord", &ShapesCanvas::TargetWord);
}

void ShapesCanvas::OnCreate() {
  // Falls back to "elephant" when no word is stored.
  TargetWord = StoredSettings::GetString("TargetWord", kDefaultWord);
  if (TakeInstance(*this)) InstantiateShapes();
}

void ShapesCanvas::OnDestroy() {
  LetGoOfInstance(*this);
}

void ShapesCanvas::InstantiateShapes() {
  if (!shapesContainer) return Log::Error("Shapes Container is undefined");
  const Ref<ShapesManager> manager = ShapesManager::instance;
  if (!manager || manager->shapes.empty()) return Log::Warning("No Shapes Found in the list");
  // Clears what the container already holds, so that the figures do not appear twice.
  for (const ObjectRef& child : shapesContainer->Children()) child->Destroy();
  // Replaces whatever template the scene gave the first entry. For "elephant" the path is
  // "NewDraw/elephant/Prefabs/elephant".
  manager->shapes.front().gamePrefab =
      ResourcesUtil::Load<Template>(fmt::format("NewDraw/{0}/Prefabs/{0}", TargetWord));
  for (ShapesManager::Shape& shape : manager->shapes) {
    // An entry without a template is passed over and the others are still made.
    if (!shape.gamePrefab) continue;
    const ObjectRef figure = Instantiate(shape.gamePrefab, shapesContainer);
    if (!figure) continue;
    // "elephant(Clone)" becomes "elephant". This has to precede the comparison with "FreeArea",
    // which needs the bare name.
    if (figure->name.ends_with(kCopy))
      figure->name.resize(figure->name.size() - kCopy.size());  // Its template's.
    if (figure->name == "FreeArea") {
      // Only the image is turned off; the figure and its children remain usable.
      if (const Ref<Image> image = figure->Get<Image>()) image->SetEnabled(false);
    }
    figure->SetLocalPosition({0, 0, 0});
    figure->SetLocalScale({1, 1, 1});
    figure->SetActive(false);
    shape.instance = figure;
  }
}

void DrawCanvas::Describe(Class<DrawCanvas>&) {}

void DrawCanvas::OnCreate() {
  // The result is not needed, as there is no further setup to hold back.
  TakeInstance(*this);
}

void DrawCanvas::OnDestroy() {
  LetGoOfInstance(*this);
}

void DrawingContents::Describe(Class<DrawingContents>& c) {
  c.Field("shapePartsColors", &DrawingContents::shapePartsColors);
  c.Field("shapePartsSortingOrder", &DrawingContents::shapePartsSortingOrder);
  c.Field("currentSortingOrder", &DrawingContents::currentSortingOrder);
}

}  // namespace starpath
