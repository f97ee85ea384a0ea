#pragma once

#include "engine/ui/button.h"
#include "english/testing/test_page.h"

namespace starpath {

// The two answers of a choice page, and of its review: the controls that take them, and the marks that
// show which was chosen. A layout that is swapped exchanges each picture or speaker together with its
// control and its mark.
class ChoicePage : public TestPage {
 public:
  using DescribedBase = TestPage;
  static void Describe(Class<ChoicePage>& c);

  ObjectRef choose_right, choose_wrong;
  ObjectRef choosed_right, choosed_wrong;

  // The last answer counts.
  void onRightClick() { Answer(true); }
  void onWrongClick() { Answer(false); }

 protected:
  virtual void Answered(bool /*right*/) {}
  void ShowMark(bool right);
  void HideMarks();
  void SwapAnswers(const ObjectRef& right, const ObjectRef& wrong);
  // The two speakers of a voice choice, and their clips, in the order in which they stand: the target's
  // first unless `swapped`, which also exchanges their places. They are named "sound_1" and "sound_2" so.
  void LayOutVoices(const ObjectRef& right, const ObjectRef& wrong, bool swapped,
                    const std::string& distractor);
  // One speaker says its clip, unless the page is busy.
  Routine Speak(Ref<Armature> speaker, std::string clip, bool takesPlayer);

  std::vector<Ref<Armature>> SoundList;
  std::vector<std::string> ClipList;
  // Whether the page swaps its answers, by the draw of a number from 1 to 999: an even one does.
  static bool DrawSwap();

 private:
  void Answer(bool right);
};

// Which picture is this letter, animal or number? Page 1 of every test, and page 2 of a letter test with
// the small letter. The speaker says what to do and then the target, again when it is touched.
class TestType_1 : public ChoicePage {
 public:
  using DescribedBase = ChoicePage;
  static void Describe(Class<TestType_1>& c);

  static inline std::string tmpTargetWord, tmpTargetWord_1;  // The distractors, for the review.

  ObjectRef sound;
  Ref<Image> word_1, word_2;
  int WordTotalNum = 0;

  Routine TestStart();
  Routine ShowTitle_FirstTime();
  Routine ShowTitle();

 protected:
  void Begin() override;
  void PageShown(int page) override;
  void Answered(bool right) override;
  virtual std::string& DistractorSlot();
  virtual void ShowPictures(const std::string& distractor);
  virtual Routine Title();
  virtual Routine Replay();
  // The form of the target that this page shows and says.
  std::string Prefix() const;
  virtual bool HasPictures() const;

  Ref<Armature> SoundAni;  // None on the number choice page, whose speaker keeps still.

 private:
  void OnFrame() override;
};

// How many are there? Page 2 of a number test: a picture of the things to count above the two digits.
class NumTestType_2 : public TestType_1 {
 public:
  using DescribedBase = TestType_1;
  static void Describe(Class<NumTestType_2>& c);

  static inline std::string tmpTargetWord;

  Ref<Image> num_image;

 protected:
  void Begin() override;
  bool HasPictures() const override { return WordIndex == 2; }
  std::string& DistractorSlot() override { return tmpTargetWord; }
  void ShowPictures(const std::string& distractor) override;
  Routine Title() override;
  Routine Replay() override;
};

// Which voice says what the picture shows? Two speakers, one for the target and one for a distractor, in
// either order. Pages 3 and 4 of a letter test, 2 of a word test, and 3, the last, of a number test.
class TestType_2 : public ChoicePage {
 public:
  using DescribedBase = ChoicePage;
  static void Describe(Class<TestType_2>& c);

  static constexpr float kBetweenVoices = 0.5f;
  static inline std::string tmpTargetWord, tmpTargetWord_1;

  ObjectRef sound_right, sound_wrong;
  Ref<Image> word_1;
  Ref<Button> mSubmit;

  Routine TestStart();
  Routine ShowTitle_FirstTime();
  Routine ShowAudio(int k);

 protected:
  void Begin() override;
  void PageShown(int page) override;
  void Answered(bool right) override;

 private:
  void OnFrame() override;
};

// Where the voice choice page takes its picture and its voices, which its review takes too.
std::string VoiceChoicePicture(TestKind kind, int page, const std::string& target);
std::string VoiceChoiceClip(TestKind kind, int page, const std::string& item);
// The form that a picture choice page shows of its target: "big_", "lit_" or none.
std::string PictureChoicePrefix(TestKind kind, int page);

}  // namespace starpath
