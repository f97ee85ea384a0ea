#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/skeleton/armature.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text/text.h"
#include "english/testing/test_words.h"

namespace starpath {

// The messages of the test scene.
namespace TestMessages {
inline constexpr auto kPrePage = "PrePage";
inline constexpr auto kNextPage = "NextPage";
inline constexpr auto kPageShown = "PageVeiwCommand";  // The page now shown, from 1.
inline constexpr auto kAnswered = "TestNextAction";
}  // namespace TestMessages

// The test of a level, in the scene "TestingScene": a letter test of six pages, or a word or number test of
// three, then the same pages again as a review with the stars. What every page shares lies in the class:
// it is made anew with each test scene, before any page starts, and kept until the next one.
class TestMain : public Component {
 public:
  static void Describe(Class<TestMain>& c);

  static constexpr float kFirstPageDelay = 0.5f;
  static constexpr float kSubmitDelay = 1;

  static inline std::map<std::string, int> WordDict;
  static inline std::vector<std::string> WordList;
  static inline TestAnswers ResultDict{};
  static inline TestAnswers ChangeDict{};  // Where a choice page swapped its two answers.

  ObjectRef Submit;
  ObjectRef AlphaTestView, AlphaTestResultView;
  ObjectRef WordTestView, WordTestResultView;
  ObjectRef NumTestView, NumTestResultView;
  Ref<AudioSource> AudioPlayer;
  ObjectRef Mask;
  ObjectRef SubmitModule;
  ObjectRef ResultTitle;

  void onPreClick();
  void onNextClick();
  void onSubmitClick();
  void onClickSureConfirm();
  void onClickConcelConfirm();
  void FinishLevel();
  void ClickReturnMain();

 private:
  void OnCreate() override;
  void OnStart() override;
  Routine ShowFirstPage();
  Routine ConfirmSubmit();
  const ObjectRef& QuestionView() const;
  const ObjectRef& ReviewView() const;

  std::string TargetWord;
  TestKind kind_ = TestKind::Letter;
};

// Turns a view's pages, one screen wide each, by the arrows; a move eases out over a quarter of a second.
// The pages lie side by side in the scroll view's content, which the pager lays out when it is made.
class TestPageView : public Component {
 public:
  static void Describe(Class<TestPageView>& c);

  Ref<ScrollView> rect;
  float targethorizontal = 0;
  bool isDrag = false;
  std::vector<float> posList;
  int currentPageIndex = 0;
  std::function<void(int)> OnPageChanged;
  Ref<Text> num;
  bool stopMove = true;
  float smooting = 4;
  float startTime = 0;

  // Shows the page at once, with no message; an index outside the pages is refused with a warning.
  void pageTo(int index);

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  void OnFrame() override;
  void LayOutPages();
  int PageCount() const;
  void NextPage();
  void PrePage();
  void TurnTo(int index);
};

// The "next" arrow, which waves twice after each answer.
class NextAction : public Component {
 public:
  static void Describe(Class<NextAction>& c);

  static constexpr int kWaves = 2;

  Ref<Armature> Next;
  ObjectRef Btn;

 private:
  void OnStart() override;
  void OnDestroy() override;
  void Answered();
  Routine Wave();
};

}  // namespace starpath
