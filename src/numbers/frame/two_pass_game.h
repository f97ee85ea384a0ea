#pragma once

#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "numbers/frame/base_num_manager.h"

namespace starpath {

// A digit of two strokes, written twice as a list of parts with something riding along the fill. A drag
// must begin on the start collider of the current stroke ("start1" or "start2") and stay on it or on its
// stroke ("strokes1" or "strokes2"); straying or lifting runs the part in hand back. The rider of a part
// follows its fill along a node path under "paths", forth while drawing and back while the part empties.
// Left alone, the part in hand fills a little way and empties again, over and over.
//
// The derived game decides what a finished or emptied part leads to, and who rides when.
class TwoPassGame : public BaseNumManager {
 public:
  using DescribedBase = BaseNumManager;
  static void Describe(Class<TwoPassGame>& c);

  std::vector<Ref<WritePath>> partList;
  int writeIndex = 0;
  Ref<WritePath> writePath;
  std::string startName = "start1";
  std::string strokesName = "strokes1";
  std::vector<std::vector<Vec3>> pathList;
  int pathIndex = 0;
  bool isTouched = false;
  bool reseting = false;

  void GoOriginal();
  void OnReset(float fill);
  virtual void OnFillComplete(ObjectRef part) = 0;
  virtual void OnResetComplete(ObjectRef part) = 0;

 protected:
  struct Rules {
    int number = 0;
    float hintUpTo = 0;               // How far the idle hint fills the part in hand.
    int firstFollowed = 0;            // The first part whose emptying the rider follows back.
    bool liftWhileResetting = false;  // Whether a lift restarts a reset that already runs.
  };
  // When the rider moves: with the finger, with the part emptying, or with the hint.
  enum class Moment { Drawing, Emptying, Hint };

  explicit TwoPassGame(Rules rules) : rules_(rules) {}

  // The frame's start, then the parts, the paths and the stroke colliders.
  void SetUp();
  // Makes `stroke` (1 or 2) the one that a drag must begin and stay on; with `switchColliders` only its
  // colliders are on.
  void UseStroke(int stroke, bool switchColliders);
  // Puts the item at a fraction of path `pathIndex`, keeping its depth.
  void PutOnPath(const ObjectRef& item, float fraction) const;

  // Who rides on the part in hand at this moment with this fill; none for nobody.
  virtual ObjectRef Rider(Moment moment, float fill) const = 0;
  // What the effects source loops while the finger draws.
  virtual std::string DrawingSound() const = 0;

  void OnFrame() override;

 private:
  Routine ShowHint() override;
  void Press();
  void Lift();
  void Drag();
  void Ride(Moment moment, float fill) const;

  Rules rules_;
};

}  // namespace starpath
