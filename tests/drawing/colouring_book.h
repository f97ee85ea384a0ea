#pragma once

// The colouring book's scene for tests: the word's draw pack with the owl's figure, a second figure from
// the scene, and the controller, to which a test adds what it needs.
#include "drawing/colouring/draw_game_manager.h"
#include "drawing/colouring/shape_part.h"
#include "engine/assets/zip.h"
#include "engine/audio/sound_file.h"
#include "engine/base/temp_folder.h"
#include "engine/render/camera.h"
#include "engine/settings/stored_settings.h"
#include "startup/bundles/bundle_registry.h"
#include "support/player.h"

namespace starpath {

// A figure of two parts side by side, each a square of one unit with its collider, with its outline and
// its animal.
inline std::string FigureTemplate(std::string_view name) {
  return fmt::format(R"({{"objects": [{{"name": "{}", "children": [
    {{"name": "Parts", "children": [
      {{"name": "ear", "position": [-1.5, 0], "components": [{{"class": "SpriteRenderer", "sprite": "white", "sortingOrder": 2}},
        {{"class": "BoxCollider", "size": [1, 1]}}, {{"class": "ShapePart"}}]}},
      {{"name": "wing", "position": [1.5, 0], "components": [{{"class": "SpriteRenderer", "sprite": "white", "sortingOrder": 3}},
        {{"class": "BoxCollider", "size": [1, 1]}}, {{"class": "ShapePart"}}]}}]}},
    {{"name": "Figure"}}, {{"name": "Animal"}}]}}]}})",
                     name);
}

class ColouringBook : public PlayTest {
 protected:
  ColouringBook() {
    stage.AddPicture("white", Bitmap(100, 100, {255, 255, 255, 255}));
    stage.AddAsset("Prefabs/Kite.json", FigureTemplate("Kite"));
    StoredSettings::SetString("TargetWord", "owl");
    LoadPack(/*withTitle=*/true);
  }
  ~ColouringBook() override { AssetBundleCreate::DestoryInstance(); }

  // The word's draw pack, with the owl's figure and the title that is heard first.
  void LoadPack(bool withTitle) {
    const fs::path bundle = folder.Path() / fmt::format("drawresources{}.zip", withTitle);
    std::vector<ZipEntry> entries{{"Assets/Resources/NewDraw/owl/Prefabs/owl.json", FigureTemplate("owl")}};
    const Bytes title = SoundFile::EncodeMp3(std::vector<int16_t>(16000, 0), 16000);
    if (withTitle) entries.push_back({"Assets/Resources/NewDraw/Common/Audios/DrawTitle.mp3", title});
    WriteZip(bundle, entries);
    stage.Set(R"({"name": "holder", "components": [{"class": "Camera"}]})");
    const SourcePtr before = AssetBundleCreate::getInstance().assetBundle();
    Named<Camera>("holder").Start(AssetBundleCreate::getInstance().loadResourcesBundle(bundle.string()));
    stage.WaitUntil([&] { return AssetBundleCreate::getInstance().assetBundle() != before; });
  }

  // The scene, with more objects before the controller and more of its fields.
  void Visit(std::string_view objects = "", std::string_view fields = "") {
    stage.Set(fmt::format(R"(
      {{"name": "container"}}, {{"name": "area"}},
      {{"name": "undo", "components": [{{"class": "Button"}}]}}, {{"name": "redo", "components": [{{"class": "Button"}}]}},
      {{"name": "finish", "components": [{{"class": "Button"}}]}}, {}
      {{"name": "shapes", "components": [{{"class": "ShapesManager", "shapes": [{{}}, {{"gamePrefab": "Prefabs/Kite"}}]}}]}},
      {{"name": "canvas", "components": [{{"class": "ShapesCanvas", "shapesContainer": "container"}}]}},
      {{"name": "manager", "components": [{{"class": "DrawGameManager", "drawingArea": "area", "undoBtn": "undo",
        "redoBtn": "redo", "BtnFinish": "finish" {}}}]}})",
                          objects, fields));
    stage.Step();
  }
  static DrawGameManager& manager() { return Named<DrawGameManager>("manager"); }
  static ObjectRef Figure(int index) {
    return ShapesManager::instance->shapes[static_cast<size_t>(index)].instance;
  }
  static ShapePart& Part(int figure, std::string_view name) {
    return *Figure(figure)->Descendant(fmt::format("Parts/{}", name))->Get<ShapePart>();
  }
  static Ref<History> CurrentHistory() {
    return DrawGameManager::CurrentContents()->Object()->Get<History>();
  }

  TempFolder folder;
};

}  // namespace starpath
