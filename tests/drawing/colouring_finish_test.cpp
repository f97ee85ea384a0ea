// The finish of the colouring book: each part photographed from the screen and cut out with its mask, put
// onto the animal's slot, also when the view was zoomed and panned; the word heard and shown in English and
// Chinese; and the module's end. A second press changes nothing.
#include "colouring_book.h"
#include "drawing/colouring/camera_gestures.h"
#include "engine/ui/text/text.h"
#include "menu/router/english_helper.h"
#include "net/stores/module_progress_service.h"

namespace starpath {
namespace {

// Texels hold bytes from 0 to 255, and the captures below are compared with these exactly.
constexpr Texel kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255};

// Two parts, red and green, and the animal whose slots m1 and m2 they go to.
constexpr auto kOwl = R"({"objects": [{"name": "owl", "children": [
  {"name": "Parts", "children": [
    {"name": "body", "position": [-1.5, 0], "components": [{"class": "SpriteRenderer", "sprite": "redPart"}, {"class": "ShapePart"}]},
    {"name": "wing", "position": [1.5, 0], "components": [{"class": "SpriteRenderer", "sprite": "greenPart"}, {"class": "ShapePart"}]}]},
  {"name": "Figure"},
  {"name": "Animal", "position": [0, -2], "children": [{"name": "m1"}, {"name": "m2"}],
    "components": [{"class": "Armature", "skeleton": "Skeletons/owl", "followers": ["m1", "m2"], "sortingOrder": 5}]}]}]})";

constexpr auto kOwlSkeleton = R"({
  "bones": [{"name": "m1", "position": [-100, 0]}, {"name": "m2", "position": [100, 0]}],
  "slots": [{"name": "m1", "bone": "m1", "displays": [{"name": "m1", "picture": "clear"}]},
            {"name": "m2", "bone": "m2", "displays": [{"name": "m2", "picture": "clear"}]}],
  "animations": {"m0": {"length": 0.1, "tracks": []}, "m1": {"length": 0.1, "tracks": []},
    "m2": {"length": 0.1, "tracks": []}, "b1": {"length": 0.1, "tracks": []}, "b2": {"length": 0.1, "tracks": []},
    "1": {"length": 0.5, "tracks": []}, "2": {"length": 0.5, "tracks": []}, "5": {"length": 0.5, "tracks": []}}})";

constexpr auto kFinishSkeleton = R"({"bones": [{"name": "root"}], "slots": [],
  "animations": {"Sprite": {"length": 0.6, "tracks": []}}})";

// The texts and the background start inactive, so that their becoming active marks the moment they
// are shown. TextCn starts as "?" so that the test can tell its text was replaced. The closing
// comma is needed because Visit puts more objects after these.
constexpr auto kObjects = R"(
  {"name": "DrawCamera", "components": [{"class": "Camera", "depth": 1, "layers": ["MiddleCamera"]}, {"class": "CameraZoom"}]},
  {"name": "DrawFinish", "components": [{"class": "Armature", "skeleton": "Skeletons/finish"}]},
  {"name": "DrawBg", "active": false},
  {"name": "TextEn", "active": false, "components": [{"class": "Text"}], "children": [{"name": "mask"}]},
  {"name": "TextCn", "active": false, "components": [{"class": "Text", "text": "?"}], "children": [{"name": "mask"}]},
  {"name": "TextEn_1", "active": false, "components": [{"class": "Text"}], "children": [{"name": "mask"}]},)";

// Begins with a comma because Visit appends it straight after the controller's last field.
constexpr auto kFields =
    R"(, "drawCamera": "DrawCamera", "TextEn": "TextEn", "TextCn": "TextCn", "TextEn_1": "TextEn_1",
  "DrawBg": "DrawBg")";

class ColouringFinish : public ColouringBook {
 protected:
  // The base fixture has already loaded a pack with a plain owl. This one loads a second pack over
  // it, with the coloured parts, and only then builds the scene, because the first figure has no
  // prefab of its own in the scene and comes from the pack.
  ColouringFinish() {
    stage.AddPicture("redPart", Bitmap(100, 80, kRed));
    stage.AddPicture("greenPart", Bitmap(100, 80, kGreen));
    stage.AddPicture("clear", Bitmap(100, 80));
    stage.AddAsset("Skeletons/owl.json", kOwlSkeleton);
    stage.AddAsset("Skeletons/finish.json", kFinishSkeleton);
    // The body's mask keeps its left half only; the wing has none.
    Bitmap half(100, 80, {0, 0, 0, 255});
    // Columns 50 to 99 become transparent, so a texel at x = 20 is kept and one at x = 80 is cut
    // away.
    for (int y = 0; y < 80; ++y) {
      for (int x = 50; x < 100; ++x) half.At(x, y).a = 0;
    }
    // 4800 samples at 16000 a second make 0.3 seconds of silence, which keeps the finish short
    // while each sound still has a length.
    const Bytes clip = SoundFile::EncodeMp3(std::vector<int16_t>(4800, 0), 16000);
    std::vector<ZipEntry> entries{{"Assets/Resources/NewDraw/owl/Prefabs/owl.json", kOwl},
                                  {"Assets/Resources/NewDraw/owl/Sprites/animal/m1.png", half.EncodePng()}};
    for (const char* name :
         {"Common/Audios/DrawTitle", "Common/Audios/DrawGreat_1", "Common/Audios/DrawGreat_2",
          "Common/Audios/DrawGreat_3", "Common/Audios/DrawRemember", "Common/Audios/DrawLaught",
          "owl/Audios/owl", "owl/Audios/owl_1"}) {
      entries.push_back({fmt::format("Assets/Resources/NewDraw/{}.mp3", name), clip});
    }
    const fs::path bundle = folder.Path() / "finish.zip";
    WriteZip(bundle, entries);
    stage.Set(R"({"name": "holder", "components": [{"class": "Camera"}]})");
    // The bundle in use is noted before loading starts. Without it the wait below could not tell
    // the new pack from the one the base fixture loaded.
    const SourcePtr before = AssetBundleCreate::getInstance().assetBundle();
    // The holder's camera serves only as a component on which the loading can run.
    Named<Camera>("holder").Start(AssetBundleCreate::getInstance().loadResourcesBundle(bundle.string()));
    stage.WaitUntil([&] { return AssetBundleCreate::getInstance().assetBundle() != before; });
    // Must be the same number that Done and the last test of progress look up, and is set before
    // the scene starts.
    EnglishHelper::LevelId = 41;
    Visit(kObjects, kFields);
  }

  // There may be no progress for the level until the module ends, so its presence is tested before
  // its value is read.
  static bool Done() {
    const auto progress = ModuleProgressService::getInstance().GetProgress(41);
    return progress && progress->Draw > 0;
  }
  // Captures come in the order of the parts: 0 is the body for slot m1, 1 the wing for slot m2. An
  // index past the end throws.
  static const Bitmap& Capture(size_t index) { return manager().AnimalTextureList.at(index)->Texels(); }
};

TEST_F(ColouringFinish, EachPartGoesOntoTheAnimalCutByItsMaskAndTheWordIsHeardAndShown) {
  // The view zoomed in and moved aside: it is put back before the parts are photographed.
  CameraZoom::currentOrthographicSize = 2;
  Named("DrawCamera")->SetPosition({1, 1, 0});
  // Gives the camera time to reach the zoomed size, so that the finish really has a changed view
  // to put back.
  stage.Wait(1);
  manager().SavePicture();
  manager().SavePicture();  // Let be.
  stage.WaitUntil([] { return manager().AnimalTextureList.size() == 2; }, 5);
  // The pack holds a mask for m1 alone. The missing one is reported once and does not stop the
  // finish: the wing is captured uncut, green even at x = 80, where the body's mask cuts.
  EXPECT_EQ(stage.log.TakeErrors("There is no mask NewDraw/owl/Sprites/animal/m2.png"), 1);
  EXPECT_EQ(Capture(0).At(20, 40), kRed);
  EXPECT_EQ(Capture(0).At(80, 40).a, 0) << "outside its mask";
  EXPECT_EQ(Capture(1).At(80, 40), kGreen);
  EXPECT_FLOAT_EQ(Named<Camera>("DrawCamera").orthographicSize, CameraZoom::initialOrthographicSize);

  // The waits follow the order of the show: the English word, then the Chinese text, then the
  // second English text, by which time the first is hidden again.
  stage.WaitUntil([] { return Named("TextEn")->IsActive(); }, 5);
  EXPECT_EQ(Named<Text>("TextEn").text, "owl");
  EXPECT_TRUE(Named("DrawBg")->IsActive());
  EXPECT_FALSE(Named("DrawFinish")->IsActive());
  EXPECT_FALSE(Figure(0)->Child("Figure")->IsActive());
  stage.WaitUntil([] { return Named("TextCn")->IsActive(); }, 5);
  EXPECT_EQ(Named<Text>("TextCn").text, "猫头鹰 猫头鹰 owl");
  stage.WaitUntil([] { return Named("TextEn_1")->IsActive(); }, 5);
  EXPECT_FALSE(Named("TextEn")->IsActive());
  EXPECT_EQ(Named<Text>("TextEn_1").text, "owl");
  stage.WaitUntil(Done, 10);
  EXPECT_EQ(ModuleProgressService::getInstance().GetProgress(41)->Draw, 3);
  // Tested at the very end, so that captures added late by the second press would show too.
  EXPECT_EQ(manager().AnimalTextureList.size(), 2u) << "one pass only";
}

TEST(ColouringWords, TheWordsShownTextsComeFromTheLongestEndingFirst) {
  // "queenbee" also ends in "bee". If the shorter ending were tried first, it would come out as
  // the bee's words and not the queen bee's.
  EXPECT_EQ(DrawGameManager::EnglishOf("queenbee"), "queen bee");
  EXPECT_EQ(DrawGameManager::ChineseOf("queenbee"), "蜂后 蜂后 queen bee");
  EXPECT_EQ(DrawGameManager::ChineseOf("bee"), "蜜蜂 蜜蜂 bee");
  EXPECT_EQ(DrawGameManager::ChineseOf("elephant"), "大象 大象 elephant");
  // A word without a known ending gives no text at all, not an empty one.
  EXPECT_EQ(DrawGameManager::ChineseOf("cat"), std::nullopt);
  // A picture of 100 x 80 read from a screen twice as high comes back at its own size.
  const Bitmap read(200, 160, kRed);
  const Bitmap scaled = DrawGameManager::ScaleTexture(read, 100, 80);
  EXPECT_EQ(scaled.width, 100);
  // The last texel of the last row, to show that the picture is filled right to its far corner.
  EXPECT_EQ(scaled.At(99, 79), kRed);
}

}  // namespace
}  // namespace starpath
