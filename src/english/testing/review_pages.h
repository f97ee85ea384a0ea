#pragma once

#include "english/testing/choice_pages.h"

namespace starpath {

// A choice page once more, after the test is handed in: laid out as the child saw it, with the child's
// answer marked and a verdict beside it. Its speakers can be touched to hear the question again; it plays
// nothing by itself.
class ReviewPage : public ChoicePage {
 public:
  using DescribedBase = ChoicePage;
  static void Describe(Class<ReviewPage>& c);

  ObjectRef ResultCheck_right, ResultCheck_wrong;

 protected:
  bool WasSwapped() const;
  // The mark and the verdict of the page's answer; one never given counts as wrong.
  void ShowVerdict();
};

// The review of a picture choice page, which also turns the answers of the whole test into its stars.
class ResultType_1 : public ReviewPage {
 public:
  using DescribedBase = ReviewPage;
  static void Describe(Class<ResultType_1>& c);

  ObjectRef sound;
  Ref<Image> word_1, word_2, choose_right_1;
  Ref<Armature> Star_1, Star_2, Star_3;
  AudioClipPtr GameAudio;

  Routine ShowTitle();
  Routine showResult();

 protected:
  void Begin() override;
  void PageShown(int page) override;
  virtual std::string Distractor() const;
  virtual void ShowPictures(const std::string& distractor);
  virtual Routine Replay();
  virtual bool CountsStars() const { return true; }
  std::string Prefix() const { return PictureChoicePrefix(Kind(), WordIndex); }

  Ref<Armature> SoundAni;

 private:
  void OnFrame() override;
};

// The review of the number choice page: the things to count, and the two digits.
class NumResultType_2 : public ResultType_1 {
 public:
  using DescribedBase = ResultType_1;
  static void Describe(Class<NumResultType_2>& c);

  Ref<Image> num_image;

 protected:
  std::string Distractor() const override;
  void ShowPictures(const std::string& distractor) override;
  Routine Replay() override;
  bool CountsStars() const override { return false; }
};

// The review of a voice choice page: its two speakers, and one more that says the target.
class ResultType_2 : public ReviewPage {
 public:
  using DescribedBase = ReviewPage;
  static void Describe(Class<ResultType_2>& c);

  ObjectRef sound_right, sound_wrong;
  Ref<Image> word_1;
  Ref<Armature> SoundAni_right_1;

  Routine ShowAudio(int k);
  Routine ShowRightAudio();

 protected:
  void Begin() override;
  void PageShown(int page) override;

 private:
  void OnFrame() override;

  std::string tmpTargetWord;
};

}  // namespace starpath
