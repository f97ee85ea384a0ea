#pragma once

#include "engine/ui/button.h"
#include "english/testing/test_page.h"

namespace starpath {

// Say it aloud: the last pages of a letter test (the capital, then the small letter) and of a word test.
// The speaker asks, the child speaks while a meter runs down for five seconds, and the host scores what
// it heard; above 75 is right. The child may hear the recording and try again.
class TestType_3 : public TestPage {
 public:
  using DescribedBase = TestPage;
  static void Describe(Class<TestType_3>& c);

  static constexpr float kReadingTime = 5;
  static constexpr float kStopBelow = 0.1f;  // Of the meter: the recording stops half a second early.
  static constexpr double kRightAbove = 75;

  // Where the host put the child's recordings: page 3 or 5 in the first, page 6 in the second. A new test
  // starts with none.
  static inline std::string AudioPath_1, AudioPath_2;

  ObjectRef Speaker;
  Ref<Armature> SpeakerAni;
  Ref<Armature> yinlang_left, yinlang_right;
  Ref<Image> word_1;
  Ref<Image> progress;
  ObjectRef ReadFinishBtn;
  Ref<Button> mPlay;
  Ref<Button> mSubmit;
  ObjectRef choosed;
  bool ReadStart = false;
  bool isPlay = false;
  bool isStopOralEvaluation = false;

  // What the host answers.
  void OralEvaluationResult(const std::string& score);
  void OralMp3(const std::string& location);
  void YinLangChange(const std::string& animation);

  void OnClickAgain();
  void OnClickPlay();

  Routine TestStart();
  Routine ShowTitle();
  Routine ReadFinish();

  // The slot of a page's recording.
  static std::string& RecordingOf(int page);

 protected:
  void Begin() override;
  void PageShown(int page) override;

 private:
  void OnFrame() override;
  void StartOralEvaluation();
  void Rest();
};

// The review of a speaking page: the child's own recording, and how it should sound.
class ResultType_3 : public TestPage {
 public:
  using DescribedBase = TestPage;
  static void Describe(Class<ResultType_3>& c);

  Ref<Armature> KidSound;
  Ref<Armature> RightSound;
  Ref<Image> word_1;
  Ref<Image> ResultRight, ResultWrong;
  bool isWorking = false;

  Routine showKidVoice();
  Routine RightVoices();
  // A review has no second try and no replay of the question.
  void OnClickPlay() {}
  void OnClickAgain() {}

 protected:
  void Begin() override;
  void PageShown(int page) override;

 private:
  void OnFrame() override;
};

// The picture of a speaking page: the letter's form by the page, or the animal on page 3.
std::string SpeakingPicture(TestKind kind, int page, const std::string& target);

// Loads a recording that the host left at a local address, and plays it through the page's player; a
// recording that cannot be had logs why and plays nothing.
Routine PlayRecording(TestPage& page, std::string location);

}  // namespace starpath
