/*
 * Checks the list of tests as a child sees and taps it, against progress put into the stores
 * beforehand. The fixture fills the level, progress and module stores, then loads the ExamList
 * scene and steps it once so that the items can be read. Items count from 0 and levels from 1, so
 * item 6 belongs to level 7. The tests read the items' fields, or tap one and look at what
 * EnglishHelper and LoadingManager then hold.
 */
#include "menu/exams/exam_list.h"

#include "engine/scene/scenes.h"
#include "engine/settings/stored_settings.h"
#include "menu/router/english_helper.h"
#include "net/stores/level_service.h"
#include "net/stores/module_progress_service.h"
#include "net/stores/progress_service.h"
#include "startup/loading/loading_manager.h"
#include "support/player.h"

namespace starpath {
namespace {

// One to three stars become 60, 80 and 100, while a larger count comes back unchanged, as 4 and 7
// show.
TEST(ExamScore, TheFirstThreeCountsAreMarksOutOfAHundred) {
  const std::pair<int, int> cases[] = {{1, 60}, {2, 80}, {3, 100}, {4, 4}, {7, 7}};
  for (const auto& [stars, score] : cases) EXPECT_EQ(ExamScore(stars), score) << stars;
}

// Levels 1, 3 and 7 are complete; 1 was tested with two stars and 7 with three.
class ExamListTest : public PlayTest {
 protected:
  void SetUp() override {
    std::vector<LevelInfo> levels;
    for (int id = 1; id <= kLevels; ++id) {
      LevelInfo level;
      level.LevelId = id;
      level.LevelName = "第" + std::to_string(id) + "关";
      level.SubTitle = "word" + std::to_string(id);
      levels.push_back(level);
    }
    LevelService::getInstance().SetList(levels);
    for (const int id : {1, 3, 7}) ProgressService::getInstance().UpdateProgressForLevel(id, 3);
    ModuleProgressService::getInstance().UpdateProgressForModule(1, LevelType::Exam, 2);
    // Level 3 has stars for its game but none for its test, so it must appear open and without a
    // score.
    ModuleProgressService::getInstance().UpdateProgressForModule(3, LevelType::Game, 2);
    ModuleProgressService::getInstance().UpdateProgressForModule(7, LevelType::Exam, 3);
    stage.Load("ExamList");
    stage.Step();
  }

  static ObjectRef Item(int index) { return Named("ExamItem" + std::to_string(index)); }
  static ExamItem& ItemOf(int index) { return *Item(index)->Get<ExamItem>(); }

  static constexpr int kLevels = 8;
};

TEST_F(ExamListTest, ShowsEachTestLockedOpenOrScoredByTheStoredStars) {
  stage.Shot("exam-list");
  // The width grows with the number of levels: 40 + 396 * 8 = 3208.
  EXPECT_EQ(Named("Content")->Size(), Vec2(40 + 396 * kLevels, 533));
  EXPECT_EQ(ItemOf(6).textTitle->text, "测试七");
  // The background's number is not the level's: level 7 takes background 1, whereas level 3 takes
  // thumb 3.
  EXPECT_EQ(ItemOf(6).imgThumbBg->sprite->Path(), "Sprites/examlist/thumb_bg/1");
  EXPECT_EQ(ItemOf(2).imgThumb->sprite->Path(), "Sprites/examlist/thumb/3");
  EXPECT_EQ(ItemOf(2).textTitle2->text, "第3关");

  for (int i = 0; i < kLevels; ++i) {
    const ExamItem& item = ItemOf(i);
    const bool complete = i == 0 || i == 2 || i == 6;
    const bool scored = i == 0 || i == 6;
    EXPECT_EQ(item.goLock->IsActive(), !complete) << i;
    EXPECT_EQ(item.isLock, !complete) << i;
    // Of the three complete levels only level 3, at index 2, has no test result, so it alone shows
    // the begin mark.
    EXPECT_EQ(item.begin->IsActive(), complete && !scored) << i;
    EXPECT_EQ(item.score->IsActive(), scored) << i;
  }
  EXPECT_EQ(ItemOf(0).textScore->text, "80");
  EXPECT_EQ(ItemOf(6).textScore->text, "100");
}

TEST_F(ExamListTest, ALockedTestOnlySaysWhatIsMissing) {
  player.Tap(Item(1));
  stage.Wait(0.5f);
  stage.Shot("exam-list-locked");
  EXPECT_EQ(Named<Text>("PanelMessage/box/view/textMsg").text, "需要先完成学习关卡，才能进行该关卡的测试");
  // The tap on level 2 must leave the chosen level and module as they were, which relies on both
  // being unset when the test begins.
  EXPECT_EQ(EnglishHelper::LevelId, 0);
  EXPECT_EQ(EnglishHelper::currentModule, LevelType::None);
  EXPECT_FALSE(LoadingManager::getInstance().GetCurrent());
}

TEST_F(ExamListTest, ATapOnAnOpenTestOpensItForItsLevel) {
  player.Tap(Item(0));
  EXPECT_EQ(EnglishHelper::LevelId, 1);
  EXPECT_EQ(StoredSettings::GetString("TargetWord"), "word1");
  EXPECT_EQ(EnglishHelper::currentModule, LevelType::Exam);
  // An assertion rather than an expectation, because the next line reads through the load and
  // needs it to be there.
  ASSERT_TRUE(LoadingManager::getInstance().GetCurrent());
  EXPECT_EQ(LoadingManager::getInstance().GetCurrent()->GetSceneName(), "TestingScene");
}

TEST_F(ExamListTest, ATestTakenShowsItsNewScoreWhenTheListIsBack) {
  ModuleProgressService::getInstance().UpdateProgressForModule(3, LevelType::Exam, 1);
  // The scene is loaded again after the store has changed, as on a return to the list. Level 3
  // then goes from open to scored, its one star giving 60.
  stage.Load("ExamList");
  stage.Step();
  EXPECT_TRUE(ItemOf(2).score->IsActive());
  EXPECT_EQ(ItemOf(2).textScore->text, "60");
}

}  // namespace
}  // namespace starpath
