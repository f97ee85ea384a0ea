/*
 * Plays the number course through taps in loaded scenes: from the loading scene or the map to the
 * book, and on to the digit that walks to its place. The scenes hand over through shared values:
 * Write_Loading::curGameName names the next scene, Write_Learn::showNumIndex the digit counted
 * from 0, the stored ShowIndex the open page, and EnglishHelper::LevelId the level that gets the
 * stars. The tests set these as an earlier scene would have left them and read them once the
 * course moves on.
 */
#include <fmt/core.h>

#include "core/app/write_loading.h"
#include "engine/input/pointer_events.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/settings/stored_settings.h"
#include "engine/skeleton/armature.h"
#include "menu/router/english_helper.h"
#include "net/stores/level_service.h"
#include "net/stores/progress_service.h"
#include "numbers/course/write_main.h"
#include "startup/loading/controllers.h"
#include "startup/loading/loading_manager.h"
#include "support/local_server.h"
#include "support/player.h"

namespace starpath {
namespace {

using ::testing::Values;

class Course : public PlayTest {
 protected:
  // A missing object counts as hidden, so a wait may begin before the scene has made it.
  bool Shows(std::string_view name) const {
    const ObjectRef object = SceneObject::Find(name);
    return object && object->IsActive();
  }

  void WaitForShown(std::string_view name) {
    stage.WaitUntil([&] { return Shows(name); }, 10);
  }

  // Where a child turns a page: on the curled corner at the outer foot of that half of the book.
  void TurnAt(std::string_view half) {
    // The corner lies 1.4 outwards and 1.9 below the centre of the half. The hit test comes before
    // the tap, so that a covering object is reported and not tapped. ASSERT leaves just this
    // helper; the calling test runs on.
    const float outwards = half == "book_left" ? -1.4f : 1.4f;
    const Vec3 corner = Named(half)->Position() + Vec3(outwards, -1.9f, 0);
    const Vec2 point = Camera::Main()->WorldToScreen()(Vec2(corner));
    ASSERT_EQ(Pointer::HitAt(point), Named(half)) << "The corner of " << half << " is covered";
    player.Tap(point);
  }

  // Pages are stored counted from 0; -1 means that nothing is stored.
  static int StoredPage() { return StoredSettings::GetInt("ShowIndex", -1); }
};

TEST_F(Course, TheLoadingSceneReadsWhereToGoOnlyOnceItsSecondHasPassed) {
  // Straight after a start nothing has named a destination: that is the map.
  stage.Load("Write_Loading");
  EXPECT_TRUE(Screen::IsKeptAwake());
  player.WaitForScene("Main");

  stage.Load("Write_Loading");
  stage.Wait(0.5f);
  stage.Shot("number-loading");
  // Set half a second into the scene, the name still decides where it leads, so it is read late.
  // At 0.5 + 0.4 = 0.9 seconds the scene has not left yet.
  Write_Loading::curGameName = "GameMainScene";
  stage.Wait(0.4f);
  EXPECT_EQ(Scenes::ActiveName(), "Write_Loading");
  player.WaitForScene("GameMainScene");

  // A scene that the course does not have leads back to the map.
  Write_Loading::curGameName = "Write_11";
  stage.Load("Write_Loading");
  player.WaitForScene("Main");
  EXPECT_EQ(stage.log.TakeErrors("no scene \"Write_11\""), 1);
}

class WalkIn : public Course, public ::testing::WithParamInterface<int> {};

TEST_P(WalkIn, TheDigitIsTappedTakesItsPlaceCountsAndWalksOffToItsGame) {
  const int digit = GetParam();
  const std::string name = fmt::format("ani_num_{}", digit);
  // showNumIndex counts from 0 and the object names from 1: digit 7 has index 6, ani_num_7 and
  // num_tip_7.
  Write_Learn::showNumIndex = digit - 1;
  Write_Loading::curGameName = "Write_Learn";
  stage.Load("Write_Loading");
  player.WaitForScene("Write_Learn");
  stage.Step();
  Armature& character = Named<Armature>(name);
  const ObjectRef outline = Named(fmt::format("num_tip_{}", digit));
  for (int other = 1; other <= 10; ++other) {
    EXPECT_EQ(Shows(fmt::format("num_tip_{}", other)), other == digit) << other;
  }
  stage.Wait(0.3f);
  stage.Shot(fmt::format("walk-in-{}-opening", digit));

  // While the opening line is spoken a tap does nothing: the digit walks on.
  player.Tap(player.Locate(character.Object()));
  stage.Wait(0.3f);
  // Animation "6" is the one that an accepted tap starts, as checked further down, and 0.65 is the
  // digit's size before it is placed.
  EXPECT_NE(character.LastAnimationName(), "6");
  EXPECT_NEAR(character.Object()->LocalScale().x, 0.65f, 1e-3f);

  stage.Wait(6);
  player.Tap(name);
  stage.Step(2);
  EXPECT_EQ(character.LastAnimationName(), "6");
  const Vec3 where = character.Object()->Position();
  stage.Step(3);
  EXPECT_THAT(character.Object()->Position(), IsNear(where)) << "It stops when it is tapped";

  stage.WaitUntil([&] { return !outline->IsActive(); }, 10);
  EXPECT_THAT(character.Object()->Position(), IsNear(outline->Position() + Vec3(0.02f, -0.1f, 0), 0.01f));
  EXPECT_NEAR(character.Object()->LocalScale().x, 1, 1e-3f);
  stage.Shot(fmt::format("walk-in-{}-placed", digit));

  // The digits share two groups of five animations: 7 plays "2" of class_6_10, and 10 plays "5".
  Armature& group = Named<Armature>(digit <= 5 ? "class_1_5" : "class_6_10");
  stage.WaitUntil([&] { return group.IsPlaying(); }, 20);
  EXPECT_EQ(group.LastAnimationName(), std::to_string(digit <= 5 ? digit : digit - 5));
  stage.Wait(3);
  stage.Shot(fmt::format("walk-in-{}-counted", digit));

  player.WaitForScene("Write_Loading");
  EXPECT_EQ(Write_Loading::curGameName, fmt::format("Write_{}", digit));
}

INSTANTIATE_TEST_SUITE_P(Digits, WalkIn, Values(1, 7, 10));

class MapCourse : public Course {
 protected:
  LocalServer server;
};

TEST_F(MapCourse, TheMapsNumberButtonOpensTheBookAtItsFirstPage) {
  stage.Load("Main");
  stage.WaitUntil([] { return !SceneObject::Find("reveal"); }, 5);
  stage.Shot("map-number-book-button");
  player.Tap("btnNumberBook");
  player.WaitForScene("Write_Loading");
  player.WaitForScene("GameMainScene");
  WaitForShown("tag_1");
}

TEST_F(Course, TheBookTurnsRoundItsTenPagesBothWays) {
  // Index 9 is the last page. Turning right wraps to index 0, turning left from there wraps back
  // to 9, and one more turn left gives 8, which shows tag_9.
  StoredSettings::SetInt("ShowIndex", 9);
  stage.Load("GameMainScene");
  WaitForShown("tag_10");
  stage.Wait(1);
  stage.Shot("book-page-10");

  TurnAt("book_right");
  EXPECT_FALSE(Shows("tag_10"));
  stage.Wait(0.3f);
  stage.Shot("book-turning");
  WaitForShown("tag_1");
  EXPECT_EQ(StoredPage(), 0);
  stage.Wait(1);
  stage.Shot("book-page-1");

  TurnAt("book_left");
  WaitForShown("tag_10");
  EXPECT_EQ(StoredPage(), 9);
  stage.Wait(1.2f);

  TurnAt("book_left");
  WaitForShown("tag_9");
  EXPECT_EQ(StoredPage(), 8);
  for (int page = 1; page <= 10; ++page) EXPECT_EQ(Shows(fmt::format("tag_{}", page)), page == 9) << page;
}

// A course opened from the book has no level of its own. Its stars go to the level of its digit, or to none
// when the level list has no such level; never to the level that was visited last.
struct BookLevelCase {
  std::vector<LevelInfo> levels;
  int expected;
};

class BookLevel : public Course, public ::testing::WithParamInterface<BookLevelCase> {};

LevelInfo Level(int levelId, std::string subTitle, int type) {
  return {{levelId}, "level", "", subTitle, false, subTitle, type};
}

// Both lists contain this level as one of the same kind for another digit, "1", so stars credited
// to it by mistake would show.
constexpr int kLastVisited = 2;

TEST_P(BookLevel, ACourseFromTheBookCountsForItsDigitsLevel) {
  LevelService::getInstance().SetList(GetParam().levels);
  // Index 2 is the page of digit 3. The level expected for it has the subtitle "3" and type 1;
  // level 5 has that subtitle too, but type 0, and must not be taken.
  StoredSettings::SetInt("ShowIndex", 2);
  EnglishHelper::LevelId = kLastVisited;
  stage.Load("GameMainScene");
  WaitForShown("tag_3");
  player.Tap("tag_3");
  stage.Step();
  TurnAt("book_right");  // Once a tab is tapped, nothing else is.
  player.WaitForScene("Write_Loading");
  EXPECT_EQ(StoredPage(), 2);
  EXPECT_EQ(Write_Learn::showNumIndex, 2);
  EXPECT_EQ(Write_Loading::curGameName, "Write_Learn");
  EXPECT_EQ(EnglishHelper::LevelId, GetParam().expected);
  EXPECT_EQ(EnglishHelper::LevelKind, 1);
  player.WaitForScene("Write_Learn");

  // The reward scene ends the course so, with three stars.
  EnglishHelper::Star = 3;
  auto load = std::make_unique<LoadMain>();
  // The flags are set before AddScene, because the object is handed over there.
  load->clearResources = true;
  load->updateProgress = true;
  LoadingManager::getInstance().AddScene(std::move(load), /*checkRepeat=*/true);
  LoadingManager::getInstance().GoLoading();
  player.WaitForScene("Main");

  ProgressService& progress = ProgressService::getInstance();
  EXPECT_FALSE(progress.CompleteGame(kLastVisited));
  if (GetParam().expected != 0) EXPECT_TRUE(progress.CompleteGame(GetParam().expected));
  EXPECT_FALSE(progress.CompleteGame(5)) << "A level of another kind is not the digit's";
}

INSTANTIATE_TEST_SUITE_P(
    Lists, BookLevel,
    Values(BookLevelCase{{Level(1, "a", 0), Level(2, "1", 1), Level(5, "3", 0), Level(6, "3", 1)}, 6},
           BookLevelCase{{Level(1, "a", 0), Level(2, "1", 1), Level(5, "3", 0)}, 0}));

TEST(BookTabs, EachTabNamesItsPage) {
  // The number may follow a longer name, as in old_tag_4, but is read whole and has to be a page:
  // tag_10 gives 10 and not 1, and tag_11 gives 0 like a name that is no tab.
  const std::vector<std::pair<std::string, int>> cases = {{"tag_1", 1},    {"tag_2", 2},     {"tag_9", 9},
                                                          {"tag_10", 10},  {"old_tag_4", 4}, {"tag_11", 0},
                                                          {"book_left", 0}};
  for (const auto& [name, page] : cases) EXPECT_EQ(course::PageOfTab(name), page) << name;
}

}  // namespace
}  // namespace starpath
