// The tests of three levels as a child takes them from the list of tests: a letter, a number and a word,
// each with right and wrong answers, handed in, looked over page by page, and finished; the list then
// shows each test's score. The reading pages are heard by the desktop's own evaluation.
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "english/testing/choice_pages.h"
#include "english/testing/review_pages.h"
#include "english/testing/test_main.h"
#include "menu/exams/exam_list.h"
#include "net/stores/module_progress_service.h"
#include "net/stores/progress_service.h"
#include "support/child_at_the_microphone.h"
#include "support/local_server.h"
#include "support/player.h"
#include "support/road.h"
#include "support/ways_in.h"

namespace starpath {
namespace {

constexpr float kTurn = 0.5f;

class TestsJourney : public ::testing::Test {
 protected:
  // The levels whose tests are open: a, 1 and cat.
  void ToTheListOfTests() {
    road::ToTheMap(stage, player);
    for (const int level : {1, 2, 22}) ProgressService::getInstance().UpdateProgressForLevel(level, 3);
    player.Tap("btnExam");
    player.WaitForScene("ExamList");
    stage.Wait(1);
  }

  void OpenTest(int item) { ways::FromTheListOfTests(stage, player, item); }

  // A page of the test that is shown, or of its review; the questions stay behind the review.
  ObjectRef Page(int number, bool review = false) const {
    for (const char* kind : {"Alpha", "Num", "Word"}) {
      const ObjectRef questions = Named(fmt::format("{}TestView", kind));
      const ObjectRef reviews = Named(fmt::format("{}TestResultView", kind));
      if (questions->IsActive() || reviews->IsActive()) {
        return Named((review ? reviews : questions)->name + "/pages/Content")->ChildAt(number - 1);
      }
    }
    throw std::runtime_error("No view of the test is shown");
  }
  void Answer(int number, bool right) {
    const ObjectRef page = Page(number);
    stage.WaitUntil([&] { return player.CanTouch(page->Child(right ? "choose_right" : "choose_wrong")); },
                    10);
    stage.Wait(2);  // The question is heard out.
    player.Tap(page->Child(right ? "choose_right" : "choose_wrong"));
    stage.Wait(0.5f);
  }
  void Next() {
    player.Tap("btnNext");
    stage.Wait(kTurn);
  }
  // The page asks, listens for five seconds, and then offers the recording and a second try.
  void Read(int number) {
    stage.WaitUntil([&] { return Page(number)->Child("ReadFinishBtn")->IsActive(); }, 15);
  }
  void HandIn(const std::string& view) {
    player.Tap(view + "/submit");
    stage.Wait(0.5f);
    player.Tap("SubmitModule/yes");
    stage.WaitUntil([] { return Named("ResultTitle")->IsActive(); }, 3);
    stage.Wait(4);  // The stars come in.
  }
  // Every review page stands as its question did.
  // Where a page put its right answer: its picture, or its speaker.
  static Vec3 PlaceOfTheAnswer(const ObjectRef& page) {
    if (const Ref<TestType_2> voices = page->Get<TestType_2>()) return voices->sound_right->LocalPosition();
    if (const Ref<ResultType_2> voices = page->Get<ResultType_2>())
      return voices->sound_right->LocalPosition();
    const ObjectRef picture = page->Child("word_1");
    return picture ? picture->LocalPosition() : Vec3();
  }
  void LookOver(int pages, const std::string& name) {
    for (int number = 1; number <= pages; ++number) {
      SCOPED_TRACE(number);
      const ObjectRef page = Page(number, true);
      const bool right = TestMain::ResultDict[number - 1];
      EXPECT_EQ(page->Child("ResultCheck_right")->IsActive(), right);
      EXPECT_EQ(page->Child("ResultCheck_wrong")->IsActive(), !right);
      EXPECT_EQ(PlaceOfTheAnswer(Page(number)), PlaceOfTheAnswer(page));
      stage.Shot(fmt::format("journey-test-{}-review-{}", name, number));
      if (number < pages) Next();
    }
  }
  void Finish(int item, const std::string& score) {
    player.Tap("finish");
    player.WaitForScene("ExamList");
    stage.Wait(1);
    const ExamItem& card = Named<ExamItem>(fmt::format("ExamItem{}", item));
    EXPECT_TRUE(card.score->IsActive());
    EXPECT_EQ(card.textScore->text, score);
  }

  ChildAtTheMicrophone microphone;
  LocalServer server;
  Stage stage;
  Player player{stage};
};

TEST_F(TestsJourney, ALetterANumberAndAWordFromTheListOfTestsAndBack) {
  ToTheListOfTests();
  stage.Shot("journey-test-list");

  // The letter: right, wrong, right, right, and two readings.
  microphone.WillSay("ay");
  OpenTest(0);
  stage.Shot("journey-test-a-1");
  Answer(1, true);
  Next();
  Answer(2, false);
  Next();
  stage.Wait(4);
  Answer(3, true);
  Next();
  stage.Wait(4);
  Answer(4, true);
  Next();
  Read(5);
  Next();
  Read(6);
  stage.Shot("journey-test-a-6");
  HandIn("AlphaTestView");
  const int letterRight = static_cast<int>(std::ranges::count(TestMain::ResultDict, true));
  EXPECT_GE(letterRight, 3);
  LookOver(6, "a");
  Finish(0, letterRight >= 5 ? "100" : "80");
  EXPECT_EQ(ModuleProgressService::getInstance().GetProgress(1)->Exam, letterRight >= 5 ? 3 : 2);

  // The number one: right, right, wrong.
  OpenTest(1);
  Answer(1, true);
  Next();
  Answer(2, true);
  Next();
  stage.Wait(4);
  Answer(3, false);
  HandIn("NumTestView");
  LookOver(3, "1");
  Finish(1, "80");

  // The cat: wrong, right, and a reading.
  microphone.WillSay("cat");
  OpenTest(21);
  Answer(1, false);
  Next();
  stage.Wait(4);
  Answer(2, true);
  Next();
  Read(3);
  HandIn("WordTestView");
  // Whatever the reading scored, the review and the score agree with it.
  EXPECT_FALSE(TestMain::ResultDict[0]);
  EXPECT_TRUE(TestMain::ResultDict[1]);
  const bool catHeard = TestMain::ResultDict[2];
  LookOver(3, "cat");
  // The child hears its own recording, and then how the word should sound.
  const Armature& kid = Named<Armature>("WordTestResultView/pages/Content/ResultType_3_3/Panel/KidSound");
  player.Tap(kid.Object());
  stage.Wait(0.5f);
  EXPECT_EQ(kid.LastAnimationName(), "6");
  stage.WaitUntil([&] { return kid.LastAnimationName() == "5"; }, 6);
  EXPECT_EQ(stage.log.Count("cannot be played"), 0);
  Finish(21, catHeard ? "80" : "60");
}

}  // namespace
}  // namespace starpath
