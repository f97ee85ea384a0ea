/*
 * Runs the test scene: it fills the word set and clears the answers that the pages share, shows
 * the question view for the target's kind, and swaps it for the review once the submission is
 * confirmed. Control passes by messages. An arrow click broadcasts a request, the pager of the
 * running view turns and broadcasts the number of the page now shown, and the pages act on that
 * number. An answer message makes the next arrow wave while its button is hidden.
 */
#include "english/testing/test_main.h"

#include <algorithm>

#include "core/events/messenger.h"
#include "engine/base/time.h"
#include "engine/log/log.h"
#include "engine/settings/stored_settings.h"
#include "english/testing/speaking_pages.h"
#include "menu/router/english_helper.h"
#include "startup/loading/back_to_map.h"

namespace starpath {
namespace {

constexpr auto kResting = "1";
constexpr auto kWaving = "2";

}  // namespace

STARPATH_REGISTER(TestMain);
STARPATH_REGISTER(TestPageView);
STARPATH_REGISTER(NextAction);

void TestMain::Describe(Class<TestMain>& c) {
  using Self = TestMain;
  c.Field("Submit", &Self::Submit);
  c.Field("AlphaTestView", &Self::AlphaTestView).Field("AlphaTestResultView", &Self::AlphaTestResultView);
  c.Field("WordTestView", &Self::WordTestView).Field("WordTestResultView", &Self::WordTestResultView);
  c.Field("NumTestView", &Self::NumTestView).Field("NumTestResultView", &Self::NumTestResultView);
  c.Field("AudioPlayer", &Self::AudioPlayer).Field("Mask", &Self::Mask);
  c.Field("SubmitModule", &Self::SubmitModule).Field("ResultTitle", &Self::ResultTitle);
  c.Operation("onPreClick", &Self::onPreClick).Operation("onNextClick", &Self::onNextClick);
  c.Operation("onSubmitClick", &Self::onSubmitClick);
  c.Operation("onClickSureConfirm", &Self::onClickSureConfirm);
  c.Operation("onClickConcelConfirm", &Self::onClickConcelConfirm);
  c.Operation("FinishLevel", &Self::FinishLevel).Operation("ClickReturnMain", &Self::ClickReturnMain);
}

void TestMain::OnCreate() {
  // The answers and recording paths are static and outlive the scene, so what the last test left
  // must be cleared here before a page reads or writes them.
  ResultDict = {};
  ChangeDict = {};
  TargetWord = StoredSettings::GetString("TargetWord", "a");
  kind_ = TestKindOf(TargetWord);
  WordSet set = WordSetOf(kind_);
  WordList = std::move(set.items);
  WordDict = std::move(set.values);
  TestType_3::AudioPath_1.clear();
  TestType_3::AudioPath_2.clear();
  // The kind alone does not prove that the target can be asked: "0" counts as a number, yet the
  // number set holds only "1" to "10". Such a target leaves the exam, and no question view is
  // switched on.
  if (!WordDict.contains(TargetWord)) {
    Log::Error("There is no test of '{}'", TargetWord);
    return EnglishHelper::ActionBackExam();
  }
  SetActive(QuestionView(), true);
}

void TestMain::OnStart() {
  // OnCreate may already have turned back for an unknown target, so the check is repeated;
  // otherwise page 1 of a test that cannot run would be announced.
  if (WordDict.contains(TargetWord)) Start(ShowFirstPage());
}

Routine TestMain::ShowFirstPage() {
  // A page adds its listener in its own OnStart. The wait lets the pages do so first, since a page
  // that is not yet listening would miss the announcement and stay idle.
  co_await Seconds(kFirstPageDelay);
  Messenger<int>::Broadcast(TestMessages::kPageShown, 1, MessengerMode::DONT_REQUIRE_LISTENER);
}

const ObjectRef& TestMain::QuestionView() const {
  return kind_ == TestKind::Number ? NumTestView : kind_ == TestKind::Letter ? AlphaTestView : WordTestView;
}

const ObjectRef& TestMain::ReviewView() const {
  return kind_ == TestKind::Number   ? NumTestResultView
         : kind_ == TestKind::Letter ? AlphaTestResultView
                                     : WordTestResultView;
}

void TestMain::onPreClick() {
  Messenger<>::Broadcast(TestMessages::kPrePage, MessengerMode::DONT_REQUIRE_LISTENER);
}

void TestMain::onNextClick() {
  Messenger<>::Broadcast(TestMessages::kNextPage, MessengerMode::DONT_REQUIRE_LISTENER);
}

void TestMain::onSubmitClick() {
  if (AudioPlayer) AudioPlayer->Stop();
  SetActive(Mask, true);
  SetActive(SubmitModule, true);
}

void TestMain::onClickConcelConfirm() {
  SetActive(Mask, false);
  SetActive(SubmitModule, false);
}

void TestMain::onClickSureConfirm() {
  Start(ConfirmSubmit());
}

Routine TestMain::ConfirmSubmit() {
  SetActive(SubmitModule, false);
  co_await Seconds(kSubmitDelay);
  SetActive(Mask, false);
  // Stopped a second time, although the submit click did so, because the question view stays
  // active through the wait and a page may have begun another clip.
  if (AudioPlayer) AudioPlayer->Stop();
  SetActive(QuestionView(), false);
  SetActive(ResultTitle, true);
  SetActive(ReviewView(), true);
}

void TestMain::FinishLevel() {
  EnglishHelper::CompleteExam();
}

void TestMain::ClickReturnMain() {
  ReturnToMapWithStars();
}

// ---- The pager

void TestPageView::Describe(Class<TestPageView>& c) {
  using Self = TestPageView;
  c.Field("rect", &Self::rect)
      .Field("targethorizontal", &Self::targethorizontal)
      .Field("isDrag", &Self::isDrag);
  c.Field("posList", &Self::posList).Field("currentPageIndex", &Self::currentPageIndex);
  c.Field("num", &Self::num).Field("stopMove", &Self::stopMove).Field("smooting", &Self::smooting);
  c.Field("startTime", &Self::startTime);
  c.Operation("pageTo", &Self::pageTo);
}

void TestPageView::OnCreate() {
  rect = Object()->Get<ScrollView>();
  if (!rect || !rect->content) return Log::Error("The pager on '{}' has no scroll view", Object()->name);
  LayOutPages();
  const float W = rect->content->Size().x;
  const float w = Object()->Size().x;
  const int n = PageCount();
  posList = {0};
  // The scroll position runs from 0 to 1 over the content less one view. With six pages of 1000
  // the content is 6000, so the page at index 2 lies at 2000 / 5000 = 0.4. The last is set to
  // exactly 1, and a single page keeps just the 0, so W - w is never a divisor of zero there.
  for (int i = 1; i <= n - 2; ++i) posList.push_back(i * w / (W - w));
  if (n > 1) posList.push_back(1);
  if (num) num->text = "1";
}

// Each page as wide as the view, from the left.
void TestPageView::LayOutPages() {
  // Each page is placed by its centre: at a width of 1000 the first lies at 500 and the second at
  // 1500. The content is widened to hold them all, and OnCreate measures it afterwards, so this
  // must run first.
  SceneObject& content = *rect->content;
  const float width = Object()->Size().x;
  const std::vector<ObjectRef> pages = content.Children();
  for (int i = 0; i < std::ssize(pages); ++i) {
    pages[i]->SetAnchors({0, 0}, {0, 1});
    pages[i]->SetPivot({0.5f, 0.5f});
    pages[i]->SetMarginSize({width, 0});
    pages[i]->SetAnchoredPosition({(i + 0.5f) * width, 0});
  }
  content.SetSize({width * std::ssize(pages), content.Size().y});
}

int TestPageView::PageCount() const {
  // Zero without a scroll view, which makes NextPage refuse to turn.
  return rect && rect->content ? std::ssize(rect->content->Children()) : 0;
}

void TestPageView::OnStart() {
  Messenger<>::AddListener(TestMessages::kPrePage, this, &TestPageView::PrePage);
  Messenger<>::AddListener(TestMessages::kNextPage, this, &TestPageView::NextPage);
}

void TestPageView::OnDestroy() {
  Messenger<>::RemoveListener(TestMessages::kPrePage, this, &TestPageView::PrePage);
  Messenger<>::RemoveListener(TestMessages::kNextPage, this, &TestPageView::NextPage);
}

// A view that is not shown, such as the questions behind the review, turns no page.
void TestPageView::NextPage() {
  if (IsRunning() && currentPageIndex < PageCount() - 1) TurnTo(currentPageIndex + 1);
}

void TestPageView::PrePage() {
  if (IsRunning() && currentPageIndex > 0) TurnTo(currentPageIndex - 1);
}

void TestPageView::TurnTo(int index) {
  currentPageIndex = index;
  startTime = 0;
  if (num) num->text = std::to_string(currentPageIndex + 1);
  Messenger<int>::Broadcast(TestMessages::kPageShown, currentPageIndex + 1,
                            MessengerMode::DONT_REQUIRE_LISTENER);
  // posList has one entry for each page counted at creation, so the index must stay within that
  // count; at() throws beyond it.
  targethorizontal = posList.at(currentPageIndex);
  // OnFrame moves only while both flags are down. The move starts from the present scroll
  // position, so a click during a move carries on smoothly from there.
  isDrag = stopMove = false;
}

void TestPageView::OnFrame() {
  if (isDrag || stopMove || !rect) return;
  startTime += Time::kStep;
  const float step = std::min(startTime * smooting, 1.0f);
  // The lerp starts from the current position, so each frame covers a growing share of what is
  // left. With smooting at 4, the share is 0.5 after 0.125 seconds and reaches 1 after 0.25, which
  // lands exactly on the target.
  rect->SetHorizontalPosition(
      std::clamp(std::lerp(rect->HorizontalPosition(), targethorizontal, step), 0.0f, 1.0f));
  if (step >= 1) isDrag = stopMove = true;
}

void TestPageView::pageTo(int index) {
  if (index < 0 || index >= std::ssize(posList)) return Log::Warning("页码不存在");
  if (rect) rect->SetHorizontalPosition(posList[index]);
  currentPageIndex = index;
}

// ---- The arrow

void NextAction::Describe(Class<NextAction>& c) {
  c.Field("Next", &NextAction::Next).Field("Btn", &NextAction::Btn);
}

void NextAction::OnStart() {
  Next = Object()->Get<Armature>();
  if (Next) Next->Play(kResting);
  Messenger<>::AddListener(TestMessages::kAnswered, this, &NextAction::Answered);
}

void NextAction::OnDestroy() {
  Messenger<>::RemoveListener(TestMessages::kAnswered, this, &NextAction::Answered);
}

void NextAction::Answered() {
  Start(Wave());
}

Routine NextAction::Wave() {
  SetActive(Btn, false);
  float length = 0;
  if (Next) {
    Next->Play(kWaving, kWaves);
    length = Next->Length(kWaving);
  }
  // The button stays hidden for both waves: an animation of 0.8 seconds hides it for 1.6. Without
  // an armature the length is 0, and the button comes back without a real wait.
  co_await Seconds(kWaves * length);
  SetActive(Btn, true);
}

}  // namespace starpath
