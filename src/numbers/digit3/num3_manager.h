#pragma once

#include <vector>

#include "numbers/frame/base_num_manager.h"

namespace starpath {

// Digit 3 in the vegetable garden. The child digs the "3" into the soil with a shovel that follows the
// finger, upper bump then lower bump in one stroke, then lifts and waters the same furrow again; a flower
// grows out of it and the frame moves on to the cards. Lifting, or leaving the digit, before a stroke is
// done empties the whole stroke, and the shovel glides back along it.
class Num3Manager : public BaseNumManager {
 public:
  using DescribedBase = BaseNumManager;
  static void Describe(Class<Num3Manager>& c);

  static constexpr int kParts = 4;  // Dig the two bumps, then water them.

  std::vector<Ref<WritePath>> partList;
  int writeIndex = 0;
  Ref<WritePath> writePath;
  std::vector<std::vector<Vec3>> pathList;  // The shovel's ways along the parts that dig.
  int pathIndex = 0;
  ObjectRef moveItem;  // The shovel.
  ObjectRef flower;
  Ref<Armature> flowerArmature;
  bool isTouched = false;
  bool reseting = false;

  void BeginPlay() override;
  void OnTweenComplete(const std::string& text) { TweenComplete(text); }

  void Play();
  // The hint runs only at the start of a stroke.
  void Guide();
  void GoOriginal();
  void PlayFlower();
  void OnReset(float amount);
  void OnFillComplete(ObjectRef part);
  void OnResetComplete(ObjectRef part);

  bool Digging() const { return writeIndex == 0 || writeIndex == 1; }

 private:
  void OnStart() override;
  void OnFrame() override;
  Routine ShowHint() override;
  void Press();
  void Lift();
  void Drag();
  void ShowShovel(bool on);
  void ShovelAt(float share);
  void flowerEventHandler(const std::string& type, const ArmatureEvent& event);
};

}  // namespace starpath
