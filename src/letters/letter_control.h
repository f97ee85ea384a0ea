#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace starpath {

// How a capital and a small letter are run differently.
struct LetterCase {
  std::string part;   // The letter part, "Big" or "Lit", in keys and in the reports that it takes.
  std::string teach;  // The demonstration's part.
  std::string place;  // The scene object that it looks up in game mode.
  std::vector<std::string> shifted;  // Target words whose demonstration moves aside in learn mode.
  float rootDrop = 0;                // World units down for the whole letter, in learn mode.
  bool showsPicture = true;          // Of the finished letter, at its end.
  float tilt = 75;                   // Degrees about x, as it leaves in learn mode.
  float leaveToY = 3;                // Where it flies off to, in world units.
  float shrinkTime = 1;
  bool saysWriteAction = false;  // Also sends the older single message before the plural one.
};

// Runs one letter of a writing scene. It readies the template for the scene's mode, starts the strokes of
// the letter part one after another, loops the demonstration beside it, and when the last stroke is done,
// says the letter, sends it away in learn mode and reports "WriteFinishWrite". Everything goes through the
// event bus, under keys made of the object names.
//
// The three controllers share this; each only states its row of differences.
class LetterControl : public Component {
 public:
  static void Describe(Class<LetterControl>& c);

 protected:
  explicit LetterControl(LetterCase letterCase) : case_(std::move(letterCase)) {}

  ObjectRef letterPart_;
  ObjectRef picture_;
  ObjectRef teachPart_;
  ObjectRef place_;
  ObjectRef finishEffect_;
  std::string targetWord_;
  int biShunNum_ = 1;
  int autoBiShunNum_ = 1;

  void ResetAutoShow();
  Routine LetterFinish();

 private:
  void OnStart() override;
  void OnDestroy() override;

  void InitFinish(const std::string& name);
  void BiShunFinish(const std::string& name);
  void AutoBiShunFinish(const std::string& name);
  Routine GameStart();

  // The stroke that a report names, if it is one of this case.
  std::optional<int> StrokeIn(const std::string& report) const;
  void SendFirstStar() const;
  void SendAutoShow() const;
  std::string Key(const std::string& tail) const { return root_ + "_" + tail; }

  LetterCase case_;
  std::string root_;
};

class GameBigLetterControl : public LetterControl {
 public:
  using DescribedBase = LetterControl;
  static void Describe(Class<GameBigLetterControl>& c);
  GameBigLetterControl();
};

class GameBigLetterControl_g : public LetterControl {
 public:
  using DescribedBase = LetterControl;
  static void Describe(Class<GameBigLetterControl_g>& c);
  GameBigLetterControl_g();
};

class GameLitLetterControl : public LetterControl {
 public:
  using DescribedBase = LetterControl;
  static void Describe(Class<GameLitLetterControl>& c);
  GameLitLetterControl();
};

}  // namespace starpath
