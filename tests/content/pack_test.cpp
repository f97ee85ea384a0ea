/*
 * Bakes level packs from Lua descriptions and checks what lands in them, when they are zipped
 * again and which mistakes are refused. Level 1 is laid out as a plain folder among the streaming
 * files, while the other levels become zips found through PackFile. The bakes within a test share
 * one output folder, so a later bake sees what an earlier one left; the second and third tests
 * depend on that order.
 */
#include <gmock/gmock.h>

#include "content/bakery.h"
#include "core/app/build_settings.h"
#include "engine/assets/source.h"
#include "engine/assets/zip.h"
#include "engine/base/crypto.h"
#include "engine/render/picture.h"
#include "engine/script/signature.h"
#include "startup/scripts/behaviour_adapter.h"

namespace starpath {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// Shares its line with what follows.
const std::string kHead =
    "local pack, scene, picture, svg = require 'lib.pack', require 'lib.scene', require 'lib.picture', "
    "require 'lib.svg' local object, c = scene.object, scene.components "
    "local function dot(path, size) return picture.draw(path, { size = { size, size }, density = 1, "
    "svg.circle(2, 2, 2, '#ff0000') }) end "
    "local function show(path) scene.define('GameScene_1', { object 'x' { c.SpriteRenderer { sprite = path } "
    "} }) end "
    "local function game(id, describe, scripts) "
    "pack.define({ level = { id = id }, module = 'Game', scripts = scripts }, describe) end ";

TEST(Pack, HoldsWhatItsDescriptionsAskForWhereTheAppLooksForIt) {
  Bakery bakery;
  // The script ends in a comment without a line break, and More extends Feed. If the scripts of a
  // pack were joined with nothing between them, the comment would swallow the class that follows.
  bakery.Add("scripts/feed.lua", "class('Feed', LevelScript) -- No line break follows.");
  bakery.Add("scripts/more.lua", "class('More', Feed).ToString = function(self) return self.values.word end");
  // This file is first required from inside a pack, yet it draws its picture at its own top level.
  // The picture therefore belongs to the shared resources and not to the pack that happened to
  // load it, as the checks on kit.png show.
  bakery.Add("used_late.lua", kHead + "return dot('kit', 5)");
  // Level 2 is described here and again in the sample, and both descriptions go into one pack. The
  // picture 'both' and the script 'feed' are asked for twice, which is allowed because they agree.
  bakery.Add("second.lua", kHead + R"(
    game(2, function()
      scene.define('GameScene_2', { object 'x' { c.ScriptHostBehaviour { scriptName = 'More' } } })
      dot('both', 4)
    end, { 'feed', 'more' }))");
  bakery.Bake(kHead + R"(
    for id = 1, 2 do
      game(id, function()
        show(require 'used_late')
        dot('both', 4)
        dot('own', 10 * id)
        pack.loose(function() bake.asset { kind = 'text', path = 'film/times.txt', text = 'loose' } end)
      end, { 'feed' })
    end
    pack.define({ level = { id = 10 }, module = 'Recognize' }, function() end))");

  const TempFolder second;
  ZipReader(bakery.PackFile(2, "game")).ExtractTo(second.Path());
  const fs::path first = bakery.Out() / "streaming/Levels/Level1/Game";
  // At density 1 the picture 'own' is 10 * id pixels wide, so its width tells whether a pack got
  // its own version: 10 for level 1 and 20 for level 2.
  for (const auto& [folder, size] : {std::pair(first, 10), std::pair(second.Path(), 20)}) {
    const SourcePtr resources = OpenBundle(folder / "resource_android/levelresources", "Assets/Resources/");
    EXPECT_EQ(Bitmap::Measure(resources->Read("own.png")).width, size);
    EXPECT_TRUE(resources->Has("both.png"));
    EXPECT_FALSE(resources->Has("kit.png"));
    EXPECT_TRUE(OpenBundle(folder / "resource_android/GameScene_1")->Has("Scenes/GameScene_1.json"));
    EXPECT_EQ(fs::exists(folder / "resource_android/GameScene_2"), folder != first);
    EXPECT_EQ(ReadFile(folder / "film/times.txt"), "loose");
  }
  EXPECT_TRUE(fs::exists(bakery.Resources() / "kit.png"));
  EXPECT_FALSE(fs::exists(bakery.Resources() / "both.png"));
  // Level 1 has no zip to find, since it is built in as a folder.
  EXPECT_THROW(bakery.PackFile(1, "game"), std::runtime_error);
  EXPECT_TRUE(ZipReader(bakery.PackFile(10, "ren")).Has("resource_android/recognizeresources"));

  const Bytes zip = ReadFile(bakery.PackFile(2, "game"));
  EXPECT_EQ(bakery.PackFile(2, "game").filename(), Md5(zip) + ".zip");
  // The name of the file also contains "film/", so without an entry for the folder itself both
  // searches would stop at the same place and the strict comparison would fail.
  EXPECT_LT(zip.find("film/"), zip.find("film/times.txt")) << "A folder comes before its files";
  // Level 1 supplies the bytes to look for in the zip of level 2, as both packs draw the same
  // picture. They can be found there only if no layer of packing compresses them.
  const Bytes picture =
      OpenBundle(first / "resource_android/levelresources")->Read("Assets/Resources/both.png");
  EXPECT_NE(zip.find(picture), zip.npos) << "A picture is stored as it is";

  const auto domain = std::make_shared<ScriptDomain>();
  ScriptBehaviourAdapter::Install(domain);
  domain->Load(VerifiedSource(ReadFile(second / "dll/Level.dll"), BuildSettings::kScriptPublicKey));
  // More defines nothing but ToString, so ParamsLoaded has to come from its ancestors. The word
  // travels from the first map through self.values to ToString, which shows that both scripts were
  // loaded.
  const auto script = domain->Create("More");
  script->FindMethod("ParamsLoaded")(Value::List{Value::Map{{"word", "apple"}}, Value::Map{}});
  EXPECT_EQ(script->ToString(), "apple");
}

TEST(Pack, OnlyWhatChangedIsZippedAgainAndAlwaysToTheSameBytes) {
  // Describes the levels from firstLevel to 3. Only the picture of level 3 takes the given size;
  // the others stay at 4, so a new size changes a single pack.
  const auto sample = [](int size, int firstLevel) {
    return kHead + "for id = " + std::to_string(firstLevel) +
           ", 3 do game(id, function() show(dot('own', id == 3 and " + std::to_string(size) +
           " or 4)) end, { 'feed' }) end";
  };
  Bakery bakery;
  bakery.Add("scripts/feed.lua", "");
  // Three levels give two zips, because level 1 stays a folder.
  EXPECT_EQ(bakery.Bake(sample(5, 1)).zipped, 2);
  EXPECT_EQ(bakery.Bake(sample(5, 1)).zipped, 0);
  const fs::path before = bakery.PackFile(3, "game");

  // Level 3 alone has changed. Its old zip goes, as the name follows the contents, and so does the
  // folder of level 1, which is no longer described.
  EXPECT_EQ(bakery.Bake(sample(6, 2)).zipped, 1);
  EXPECT_FALSE(fs::exists(before));
  EXPECT_FALSE(fs::exists(bakery.Out() / "streaming/Levels/Level1"));

  // Level 2 is zipped because its file is missing, level 3 because its size is back at 5. The old
  // name returns, and since it is a hash of the bytes, the bytes are the same too.
  fs::remove(bakery.PackFile(2, "game"));
  EXPECT_EQ(bakery.Bake(sample(5, 2)).zipped, 2);
  EXPECT_EQ(bakery.PackFile(3, "game"), before);

  bakery.Add("scripts/feed.lua", "class('Feed', LevelScript)");
  EXPECT_EQ(bakery.Bake(sample(5, 2)).zipped, 2);
}

TEST(Pack, AFaultNamesItsFileAndLineAndLeavesThePacksAsTheyWere) {
  const std::string shown = "game(2, function() show 'kit' end) ";
  const struct {
    std::string description;
    const char* complaint;
    const char* place = "content/sample.lua:1: ";
  } cases[] = {
      {shown, "unknown asset 'kit'"},  // The pack is unchanged, but what it relied on is gone.
      {shown + "game(3, function() dot('kit', 4) end)", "unknown asset 'kit'"},
      {"game(2, function() dot('kit', 4) end) show 'kit'", "unknown asset 'kit'"},
      {"game(2, function() show 'a' end) game(2, function() show 'b' end)", "is already made at"},
      {"game(3, function() end, { 'feed' }) "
       "game(2, function() scene.template('t', object 'x' { c.ScriptHostBehaviour { scriptName = 'Feed' } }) "
       "end)",
       "no script of the pack defines 'Feed'"},
      {"game(2, function() end, { 'feed', 'broken' })", "unexpected symbol",
       "content/scripts/broken.lua:2: "},
      {"game(2, function() end, { 'orphan' })", "unknown name 'Feed'", "content/scripts/orphan.lua:1: "},
      {"game(2, function() end, { 'none' })", "there is no file content/scripts/none.lua"},
      {"game(2, function() game(3, function() end) end)", "inside another"},
      {"pack.define({ level = { id = 2 }, module = 'Play' })", "there is no module 'Play'"},
      {"pack.loose(function() end)", "only a pack"},
  };
  Bakery bakery;
  bakery.Add("scripts/feed.lua", "class('Feed', LevelScript)\n");
  bakery.Add("scripts/broken.lua", "\nlocal x = = 1\n");
  bakery.Add("scripts/orphan.lua", "class('Orphan', Feed)\n");
  // The first bake succeeds, so there is a pack to lose. The faults then run in the same folder,
  // and the zip must outlast them.
  bakery.Bake(kHead + shown + "dot('kit', 4)");
  const fs::path sound = bakery.PackFile(2, "game");
  for (const auto& [description, complaint, place] : cases) {
    EXPECT_THAT(bakery.Fault(kHead + description), AllOf(StartsWith(place), HasSubstr(complaint)));
  }
  EXPECT_TRUE(fs::exists(sound));
}

}  // namespace
}  // namespace starpath
