#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/skeleton/armature.h"
#include "letters/write_setting.h"

namespace starpath {

// The main of a writing scene: it decides which letters the target word asks for, makes one letter
// template after another on its canvas, keeps the shared letter table up to date, and tells the level
// script when the writing is done. The two modes share this; the classes below hold what differs.
class WriteLetterMain : public Component {
 public:
  static void Describe(Class<WriteLetterMain>& c);

  std::string targetword;
  std::vector<ObjectRef> alphaList;  // The letters made so far, in order.
  Ref<AudioSource> AlphaAudioPlayer;
  ObjectRef _inst;  // The letter made last.

  void SetAlphaParas(const std::string& name);
  // Fills the shared letter table for one letter; one that is not in the table leaves it empty.
  void SetParas(const std::string& name);
  std::string showAlpha(const std::string& name) const;
  void showAlphaVoice(const AudioClipPtr& clip);
  void InitWriteWord() {}
  // The current letter is written, whichever letter the report names.
  void FinishWrite(const std::string& alpha);

 protected:
  // What both modes do as they are made.
  void SetUp(bool learning);
  char Current() const;
  void StoreCurrentLetter() const;
  void CreateLetter(Vec3 place);
  virtual Routine AlphaFinish() = 0;
  void OnDestroy() override;

  bool learning_ = false;
};

// Game mode: the letters are written one after another, and each flies into its star in the row along the
// top. After the last, the lock springs open.
class GameWriteLetterMain : public WriteLetterMain {
 public:
  using DescribedBase = WriteLetterMain;
  static void Describe(Class<GameWriteLetterMain>& c);

  std::vector<Ref<Armature>> starList;  // The row, one star for each letter.

 private:
  void OnCreate() override;
  void OnStart() override;
  void LineUpStars();
  Routine AlphaFinish() override;
  Routine OpenLock();
};

// Learn mode: the capital and then the small letter are written in a magic frame; when the level script
// asks, the letter's animal comes out of the light.
class LearnWriteLetterMain : public WriteLetterMain {
 public:
  using DescribedBase = WriteLetterMain;
  static void Describe(Class<LearnWriteLetterMain>& c);

  ObjectRef magicCircle_2;  // Of the capital.
  ObjectRef magicCircle_1;  // Of the small letter.
  ObjectRef WriteMask;
  Ref<Armature> Animal;
  ObjectRef MagicEffect;
  std::string TargetWord;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  void WriteActions(const std::string& name);
  void WriteShowAnimal();
  Routine AlphaFinish() override;
  Routine WriteFinishAction();
};

}  // namespace starpath
