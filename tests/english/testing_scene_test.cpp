// The test scene as a child meets it: the questions of each kind, the hand-in, and the review laid out as
// the questions were. The host's answers to a reading come as the host would send them.
#include "core/events/messenger.h"
#include "engine/audio/audio.h"
#include "engine/settings/stored_settings.h"
#include "english/testing/choice_pages.h"
#include "english/testing/review_pages.h"
#include "english/testing/speaking_pages.h"
#include "english/testing/test_main.h"
#include "menu/router/english_helper.h"
#include "net/stores/module_progress_service.h"
#include "net/stores/progress_service.h"
#include "support/player.h"
#include "support/without_microphone.h"

namespace starpath {
namespace {

constexpr float kTurn = 0.5f;  // A page turns in a quarter of a second.

class TestingScene : public ::testing::Test {
 protected:
  void SetUp() override {
    Audio::OnClipStarted().Add(&stage.log, [this](const AudioClip& clip) { heard.push_back(clip.Path()); });
  }

  void Open(const std::string& target) {
    target_ = target;
    StoredSettings::SetString("TargetWord", target);
    stage.Load("TestingScene");
    stage.Step();
  }

  std::string View(bool review = false) const {
    const TestKind kind = TestKindOf(target_);
    const char* name = kind == TestKind::Number ? "Num" : kind == TestKind::Letter ? "Alpha" : "Word";
    return fmt::format("{}Test{}View", name, review ? "Result" : "");
  }
  ObjectRef Page(int number, bool review = false) const {
    return Named(View(review) + "/pages/Content")->ChildAt(number - 1);
  }
  std::string At(int number, std::string_view child, bool review = false) const {
    return fmt::format("{}/pages/Content/{}/{}", View(review), Page(number, review)->name, child);
  }
  std::string Submit() const { return View() + "/submit"; }
  void Next() {
    player.Tap("btnNext");
    stage.Wait(kTurn);
  }
  void Answer(int number, bool right) { player.Tap(At(number, right ? "choose_right" : "choose_wrong")); }

  // Waits until the page listens, then speaks as the host does: a recording, and its score.
  void Read(const std::string& score, const std::string& recording) {
    const int started = stage.log.Count("The reading of page");
    stage.WaitUntil([&] { return stage.log.Count("The reading of page") > started; }, 10);
    EnglishHelper::LocalMp3Callback(recording);
    if (!score.empty()) EnglishHelper::OralEvaluationCallback(score);
    stage.Wait(5.2f);
  }

  int Spoken() const {
    return static_cast<int>(
        std::ranges::count_if(heard, [](const std::string& path) { return path.starts_with("Testing/"); }));
  }
  int Heard(std::string_view path) const { return static_cast<int>(std::ranges::count(heard, path)); }

  WithoutMicrophone withoutMicrophone;
  Stage stage;
  Player player{stage};
  std::vector<std::string> heard;
  std::string target_;
};

// A letter test from the first page to the stars: right, wrong, right, wrong, then two readings of which
// one scores too low. The review shows each page as the child saw it.
TEST_F(TestingScene, ALetterTestFromTheFirstQuestionToItsStars) {
  EnglishHelper::LevelId = 2;
  Open("b");
  EXPECT_TRUE(Named("AlphaTestView")->IsActive());
  EXPECT_FALSE(Named("WordTestView")->IsActive());
  EXPECT_FALSE(Named<Button>(Submit()).interactable);

  // The first page asks, then says the capital.
  stage.Wait(4);
  EXPECT_EQ(Heard("Testing/Common/Audios/type_1_alpha"), 1);
  EXPECT_EQ(Heard("Testing/b/Audios/big_b"), 1);
  stage.Shot("testing_letter_1");
  Answer(1, true);
  EXPECT_TRUE(Named(At(1, "choosed_right"))->IsActive());
  EXPECT_EQ(Named<Armature>("next").LastAnimationName(), "2");

  Next();
  stage.Wait(3);
  EXPECT_EQ(Heard("Testing/b/Audios/lit_b"), 1);
  Answer(2, false);
  Next();
  stage.Wait(5);  // The question, and both voices.
  EXPECT_EQ(Heard("Testing/Common/Audios/type_2_alpha"), 1);
  EXPECT_EQ(Heard("Testing/b/Audios/big_b"), 2);
  stage.Shot("testing_letter_3");
  Answer(3, true);
  Next();
  stage.Wait(5);
  Answer(4, false);

  Next();
  stage.Shot("testing_letter_5");
  Read("75", "file:///nowhere/5.mp3");  // 75 itself is not enough.
  EXPECT_TRUE(Named(At(5, "ReadFinishBtn"))->IsActive());
  EXPECT_FALSE(Named(At(5, "Speaker"))->IsActive());
  EXPECT_FALSE(Named<Button>(Submit()).interactable);
  stage.Shot("testing_letter_5_read");
  Next();
  Read("75.5", "file:///nowhere/6.mp3");
  EXPECT_TRUE(Named<Button>(Submit()).interactable);
  EXPECT_EQ(TestType_3::AudioPath_1, "file:///nowhere/5.mp3");
  EXPECT_EQ(TestType_3::AudioPath_2, "file:///nowhere/6.mp3");
  EXPECT_THAT(TestMain::ResultDict, ::testing::ElementsAre(true, false, true, false, false, true));

  // Handing in asks first; "not yet" keeps everything as it was.
  player.Tap(Submit());
  EXPECT_TRUE(Named("SubmitModule")->IsActive());
  stage.Wait(0.5f);
  stage.Shot("testing_submit");
  player.Tap("SubmitModule/no");
  EXPECT_FALSE(Named("Mask")->IsActive());
  EXPECT_TRUE(Named("AlphaTestView")->IsActive());
  player.Tap(Submit());
  stage.Wait(0.5f);
  player.Tap("SubmitModule/yes");
  stage.Wait(1.1f);
  EXPECT_FALSE(Named("AlphaTestView")->IsActive());
  EXPECT_TRUE(Named("AlphaTestResultView")->IsActive());
  EXPECT_TRUE(Named("ResultTitle")->IsActive());

  // Three right answers are two stars: a whole one, then a half.
  EXPECT_EQ(EnglishHelper::Star, 2);
  stage.Wait(4);
  EXPECT_EQ(Named<Armature>("star1").LastAnimationName(), "3");
  EXPECT_EQ(Named<Armature>("star2").LastAnimationName(), "5");
  EXPECT_EQ(Named<Armature>("star3").LastAnimationName(), "");
  EXPECT_EQ(Heard("Testing/Common/Audios/test_effect_star2"), 1);
  EXPECT_EQ(Heard("Testing/Common/Audios/test_effect_star3"), 0);
  stage.Shot("testing_letter_review_1");

  // Each review page stands as its question did, with its mark and verdict.
  for (const int page : {1, 2, 3, 4}) {
    SCOPED_TRACE(page);
    const bool right = page % 2 == 1;
    const bool swapped = TestMain::ChangeDict[page - 1];
    EXPECT_EQ(Named(At(page, "ResultCheck_right", true))->IsActive(), right);
    EXPECT_EQ(Named(At(page, "choosed_wrong", true))->IsActive(), !right);
    const ObjectRef question =
        page <= 2 ? Named(At(page, "word_1")) : Page(page)->Get<TestType_2>()->sound_right;
    const ObjectRef review =
        page <= 2 ? Named(At(page, "word_1", true)) : Page(page, true)->Get<ResultType_2>()->sound_right;
    EXPECT_EQ(question->LocalPosition(), review->LocalPosition());
    EXPECT_EQ(question->LocalPosition().x < 0, !swapped);
  }
  // Turning to a page plays nothing by itself; its speaker says it again.
  const int before = Spoken();
  for (int page = 2; page <= 3; ++page) Next();
  stage.Wait(2);
  EXPECT_EQ(Spoken(), before);
  stage.Shot("testing_letter_review_3");
  player.Tap(At(3, "RightSound", true));
  stage.Wait(1);
  EXPECT_EQ(Heard("Testing/b/Audios/big_b"), 3);
  // The questions behind the review turn no page.
  player.Tap("btnPre");
  stage.Wait(kTurn);
  EXPECT_EQ(Named<TestPageView>("AlphaTestResultView/pages").currentPageIndex, 1);
  EXPECT_EQ(Named<TestPageView>("AlphaTestView/pages").currentPageIndex, 5);

  // The finish records the stars, and the list of tests comes back.
  player.Tap("finish");
  player.WaitForScene("ExamList");
  EXPECT_EQ(ModuleProgressService::getInstance().GetProgress(2)->Exam, 2);
}

TEST_F(TestingScene, ANumberTestCountsAndItsLastAnswerLetsTheChildHandIn) {
  Open("10");
  EXPECT_TRUE(Named("NumTestView")->IsActive());
  stage.Wait(4);
  // The distractor is three or four numbers on, from the start again after ten.
  const std::string distractor = TestType_1::tmpTargetWord;
  EXPECT_THAT(distractor, ::testing::AnyOf("3", "4"));
  Answer(1, true);
  Next();
  stage.Wait(2);
  EXPECT_EQ(Heard("Testing/Common/Audios/type_2_num"), 1);
  EXPECT_EQ(Heard("Testing/10/Audios/10"), 1);
  stage.Shot("testing_number_2");
  // Its replay says what its review will: the question, and then the number.
  player.Tap(At(2, "Sound"));
  stage.Wait(4);
  EXPECT_EQ(Heard("Testing/Common/Audios/type_2_num"), 2);
  EXPECT_EQ(Heard("Testing/10/Audios/10"), 2);
  Answer(2, true);
  Next();
  stage.Wait(5);
  EXPECT_FALSE(Named<Button>(Submit()).interactable);
  Answer(3, false);
  EXPECT_TRUE(Named<Button>(Submit()).interactable);

  player.Tap(Submit());
  stage.Wait(0.5f);
  player.Tap("SubmitModule/yes");
  stage.Wait(1.1f);
  EXPECT_EQ(EnglishHelper::Star, 2);
  stage.Wait(3);
  stage.Shot("testing_number_review");
  Next();
  stage.Shot("testing_number_review_2");
  EXPECT_TRUE(Named(At(2, "ResultCheck_right", true))->IsActive());

  // The way home records the stars of the test as the level's.
  EnglishHelper::LevelId = 2;
  player.Tap("home");
  player.WaitForScene("Main");
  EXPECT_EQ(ProgressService::getInstance().GetProgress(2)->Star, 2);
}

// A word test that is handed in unanswered earns one star; the reading page's recording is not an earlier
// test's.
TEST_F(TestingScene, AWordTestHandedInUnansweredEarnsOneStarAndStartsWithoutOldRecordings) {
  TestType_3::AudioPath_1 = "file:///earlier/child.mp3";
  Open("cat");
  EXPECT_TRUE(Named("WordTestView")->IsActive());
  EXPECT_EQ(TestType_3::AudioPath_1, "");
  for (int page = 2; page <= 3; ++page) Next();
  Read("", "file:///nowhere/cat.mp3");
  stage.Shot("testing_word_3_read");
  player.Tap(Submit());
  stage.Wait(0.5f);
  player.Tap("SubmitModule/yes");
  stage.Wait(1.1f);
  EXPECT_EQ(EnglishHelper::Star, 1);
  EXPECT_THAT(TestMain::ResultDict, ::testing::Each(false));
  for (int page = 2; page <= 3; ++page) Next();
  stage.Wait(2);
  EXPECT_TRUE(Named(At(3, "ResultCheck_wrong", true))->IsActive());
  stage.Shot("testing_word_review_3");
  // The child's figure plays the recording of this test, which cannot be had here.
  player.Tap(At(3, "Panel/KidSound", true));
  stage.Wait(1);
  EXPECT_EQ(stage.log.Count("The recording file:///nowhere/cat.mp3 cannot be played"), 1);
}

// After a reading the child may hear it and try again; the new score counts.
TEST_F(TestingScene, AReadingCanBeHeardBackAndTriedAgain) {
  Open("cat");
  for (int page = 2; page <= 3; ++page) Next();
  Read("40", "file:///nowhere/first.mp3");
  EXPECT_FALSE(TestMain::ResultDict[2]);

  const TestType_3& reading = *Page(3)->Get<TestType_3>();
  player.Tap(At(3, "ReadFinishBtn/mPlay"));
  EXPECT_TRUE(reading.isPlay);
  EXPECT_EQ(reading.mPlay->Object()->Get<Image>()->sprite->Path(), "Testing/Common/Sprites/test_pause");
  EXPECT_TRUE(Named(At(3, "ReadFinishBtn/choosed"))->IsActive());
  stage.Wait(0.5f);
  EXPECT_EQ(stage.log.Count("The recording file:///nowhere/first.mp3 cannot be played"), 1);
  player.Tap(At(3, "ReadFinishBtn/mPlay"));
  EXPECT_FALSE(reading.isPlay);
  EXPECT_EQ(reading.mPlay->Object()->Get<Image>()->sprite->Path(), "Testing/Common/Sprites/test_play");

  player.Tap(At(3, "ReadFinishBtn/again"));
  EXPECT_TRUE(Named(At(3, "Speaker"))->IsActive());
  EXPECT_FALSE(Named(At(3, "ReadFinishBtn"))->IsActive());
  Read("95", "file:///nowhere/second.mp3");
  EXPECT_TRUE(TestMain::ResultDict[2]);
  EXPECT_EQ(TestType_3::AudioPath_1, "file:///nowhere/second.mp3");
  EXPECT_EQ(Heard("Testing/Common/Audios/type_3_word"), 2);
}

TEST_F(TestingScene, PagesTurnOnlyWithinTheTestAndSayNothingWhenTheyCannot) {
  Open("cat");
  stage.Wait(0.6f);
  int shown = 0;
  Messenger<int>::AddListener(TestMessages::kPageShown, &stage.log, "count", [&](int) { ++shown; });
  player.Tap("btnPre");
  EXPECT_EQ(shown, 0);
  for (int page = 2; page <= 3; ++page) Next();
  EXPECT_EQ(shown, 2);
  Next();
  EXPECT_EQ(shown, 2);
  TestPageView& pager = Named<TestPageView>(View() + "/pages");
  EXPECT_THAT(pager.posList, ::testing::ElementsAre(0, 0.5f, 1));
  pager.pageTo(3);
  EXPECT_EQ(stage.log.Count("页码不存在"), 1);
  EXPECT_EQ(pager.currentPageIndex, 2);
}

TEST_F(TestingScene, ATargetWithoutATestGoesBackToTheList) {
  Open("unicorn");
  EXPECT_EQ(stage.log.TakeErrors("There is no test of 'unicorn'"), 1);
  player.WaitForScene("ExamList");
}

// Leaving a reading page during its question keeps it from being heard, but the reading still begins.
TEST_F(TestingScene, LeavingDuringTheQuestionSilencesItAndComingBackAfterTheReadingPlaysNothing) {
  Open("cat");
  for (int page = 2; page <= 3; ++page) Next();
  stage.Wait(0.6f);
  player.Tap("btnPre");
  stage.Wait(kTurn);
  stage.Wait(6);
  EXPECT_EQ(Heard("Testing/Common/Audios/type_3_word"), 0);
  Next();
  Read("90", "file:///nowhere/cat.mp3");
  EXPECT_EQ(Heard("Testing/Common/Audios/type_3_word"), 1);
  player.Tap("btnPre");
  stage.Wait(kTurn);
  Next();
  stage.Wait(2);
  EXPECT_EQ(Heard("Testing/Common/Audios/type_3_word"), 1);
  EXPECT_TRUE(Named(At(3, "ReadFinishBtn"))->IsActive());
  EXPECT_TRUE(TestMain::ResultDict[2]);
  // A score that is no number leaves the answer as it was.
  EnglishHelper::OralEvaluationCallback("loud");
  EXPECT_TRUE(TestMain::ResultDict[2]);
}

}  // namespace
}  // namespace starpath
