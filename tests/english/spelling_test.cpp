// The spelling module of a word level, from its real baked pack, played as a child plays it.

#include <algorithm>
#include <set>

#include "core/touch/move_target_touch.h"
#include "engine/animator/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/base/files.h"
#include "engine/scene/scenes.h"
#include "menu/router/english_helper.h"
#include "net/stores/module_progress_service.h"
#include "startup/catalogue/level_res_service.h"
#include "support/baked_packs.h"
#include "support/player.h"
#include "support/scripted_server.h"

namespace starpath {
namespace {

struct Word {
  int level;
  std::string text;
};

void PrintTo(const Word& word, std::ostream* out) {
  *out << word.text;
}

// A tile or slot is named "<kind>_<place in the word>_<letter>".
char LetterOf(const ObjectRef& thing) {
  return thing->name.back();
}

class Spelling : public ::testing::TestWithParam<Word> {
 protected:
  Spelling() {
    ServeBakedPacks(server);
    AddEmptyMap(stage);  // Which the module goes back to.
    EnglishHelper::LevelId = Level();
    DownloadBakedPacks(stage, server, Level(),
                       {{LevelResType::Creator, "pin", &LevelResService::GetCreatorPath}});
  }

  static int Level() { return GetParam().level; }
  static const std::string& Text() { return GetParam().text; }

  static std::shared_ptr<ModuleProgressInfo> Progress() {
    return ModuleProgressService::getInstance().GetProgress(Level());
  }

  // The scene's objects whose names begin with `kind`, in the order of the word.
  static std::vector<ObjectRef> All(const std::string& kind) {
    std::vector<ObjectRef> found;
    for (size_t i = 1; i <= Text().size(); ++i) {
      if (auto thing = SceneObject::Find(fmt::format("{}_{}_{}", kind, i, Text()[i - 1])))
        found.push_back(thing);
    }
    return found;
  }

  // Whether nothing is being dragged or gliding, so that the next drag can start.
  static bool Settled() {
    const auto& game = Named<MoveTargetTouch>("game");
    return !game.isTouched && !game.isMoveing;
  }

  // Waits until the voice says the clip whose path ends so.
  void Hears(const std::string& clip) {
    stage.WaitUntil(
        [&] {
          const auto& said = Named<AudioSource>("voice").Clip();
          return said && said->Path().find(clip) != std::string::npos;
        },
        10);
    const auto& said = Named<AudioSource>("voice").Clip();
    EXPECT_TRUE(said && said->Path().find(clip) != std::string::npos)
        << (said ? said->Path() : "nothing") << ", not " << clip;
  }

  static std::string Shot(const std::string& what) { return "spelling-" + Text() + "-" + what; }

  ScriptedServer server;
  Stage stage;
  Player player{stage};
};

TEST_P(Spelling, TheChildDragsEachLetterIntoItsSlotAndTheWordEndsTheModule) {
  EnglishHelper::LoadCreatorScene();
  player.WaitForScene("CreatorScene_1");
  const std::vector<ObjectRef> tiles = All("tile");
  const std::vector<ObjectRef> slots = All("slot");
  ASSERT_EQ(tiles.size(), Text().size());
  ASSERT_EQ(slots.size(), Text().size());
  // Every tile and every slot can be reached, and the tiles do not lie in the order of the word.
  for (const auto& thing : tiles) EXPECT_TRUE(player.CanTouch(thing)) << thing->name;
  for (const auto& thing : slots) EXPECT_TRUE(player.CanTouch(thing)) << thing->name;
  // Row by row, from the left, as a child reads them.
  std::vector<ObjectRef> lying = tiles;
  const auto place = [](const ObjectRef& tile) {
    return std::pair(tile->Position().y < -2.3f, tile->Position().x);
  };
  std::ranges::sort(lying, [&](const ObjectRef& a, const ObjectRef& b) { return place(a) < place(b); });
  std::string seen;
  for (const auto& tile : lying) seen += LetterOf(tile);
  EXPECT_NE(seen, Text());

  // After the prompt, a hand shows the child what to do.
  stage.WaitUntil([] { return SceneObject::Find("hand")->IsActive(); }, 20);
  stage.Shot(Shot("start"));

  // Into a slot of another letter: the tile glides back to where it lay.
  const ObjectRef first = tiles[0];
  const auto other =
      std::ranges::find_if(slots, [&](const ObjectRef& slot) { return LetterOf(slot) != LetterOf(first); });
  ASSERT_NE(other, slots.end());
  const Vec3 home = first->Position();
  player.Drag(first->name, (*other)->name);
  stage.WaitUntil(Settled);
  EXPECT_THAT(first->Position(), IsNear(home, 0.01f));
  Hears("spelling/not_there");

  // Then each slot from the right, with a tile of its letter that is not in yet.
  std::set<std::string> placed;
  for (size_t j = slots.size(); j-- > 0;) {
    const ObjectRef slot = slots[j];
    const auto tile = std::ranges::find_if(tiles, [&](const ObjectRef& t) {
      return LetterOf(t) == LetterOf(slot) && !placed.contains(t->name);
    });
    ASSERT_NE(tile, tiles.end());
    player.Drag((*tile)->name, slot->name);
    stage.WaitUntil(Settled);
    Hears(fmt::format("spelling/name_{}", LetterOf(slot)));
    player.Wait(0.5f);
    placed.insert((*tile)->name);
    EXPECT_THAT(Vec2((*tile)->Position().x, (*tile)->Position().y),
                IsNear(Vec2(slot->Position().x, slot->Position().y), 0.01f))
        << (*tile)->name << " in " << slot->name;
    if (placed.size() == slots.size() / 2) stage.Shot(Shot("half"));
  }
  EXPECT_EQ(Progress(), nullptr);

  // The whole word is said, the animal cheers, and the module ends with its stars.
  Hears("spelling/word");
  auto& animal = Named<Animator>("animal/body");
  stage.WaitUntil([&] { return animal.StateName() == "cheer"; }, 20);
  player.Wait(0.6f);
  stage.Shot(Shot("cheer"));
  stage.WaitUntil([] { return Progress() && Progress()->Creator > 0; }, 60);
  EXPECT_EQ(Progress()->Creator, 3);
  player.Wait(1.5f);
  stage.Shot(Shot("stars"));
}

INSTANTIATE_TEST_SUITE_P(Words, Spelling, ::testing::Values(Word{22, "cat"}, Word{65, "jellyfish"}),
                         [](const auto& info) { return info.param.text; });

}  // namespace
}  // namespace starpath
