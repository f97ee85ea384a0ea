#pragma once

#include "menu/intros/module_intro.h"

namespace starpath {

// Tibo wonders, and has an idea.
class LoadingRecognize : public ModuleIntro {
 public:
  using DescribedBase = ModuleIntro;
  static void Describe(Class<LoadingRecognize>&) {}
  LoadingRecognize() : ModuleIntro({"11", "12", "Audios/recognize"}) {}

 private:
  Routine Act() override;
  Routine showVoice();
};

// Tibo says hello, and paints.
class LoadingDraw : public ModuleIntro {
 public:
  using DescribedBase = ModuleIntro;
  static void Describe(Class<LoadingDraw>&) {}
  LoadingDraw() : ModuleIntro({"15", "16", "Audios/drawing"}) {}

 private:
  Routine Act() override;
  Routine showVoice(std::string clip, float delay);
};

// Tibo fills in a sheet, and gets it right.
class LoadingExam : public ModuleIntro {
 public:
  using DescribedBase = ModuleIntro;
  static void Describe(Class<LoadingExam>&) {}
  LoadingExam() : ModuleIntro({"3", "4", "Audios/testing"}) {}

 private:
  Routine Act() override;
  Routine showVoice();
};

// Tibo hammers a toy dog together, at the second try.
class LoadingCreator : public ModuleIntro {
 public:
  using DescribedBase = ModuleIntro;
  static void Describe(Class<LoadingCreator>& c);
  LoadingCreator() : ModuleIntro({"9", "10", "Audios/innovation", VoiceCue::WithCompletion}) {}

  ObjectRef dog;
  Ref<Animator> animatorSmoke;

 private:
  Routine Act() override;
  Routine MoveTibo();
  Routine MoveStar() override;
};

// Tibo walks up to a cage, and frees a letter with his wand.
class LoadingChallenge : public ModuleIntro {
 public:
  using DescribedBase = ModuleIntro;
  static void Describe(Class<LoadingChallenge>& c);
  LoadingChallenge() : ModuleIntro({"5", "6", "Audios/challenge", VoiceCue::WithTitle}) {}

  ObjectRef cage;              // Whole.
  Ref<Animator> animatorCage;  // Bursting.
  Ref<Animator> animatorLetter;

  void OnTweenComplete(const std::string& name) override;

 private:
  Routine Act() override;
  Routine MoveStar() override;
};

}  // namespace starpath
