#pragma once

#include "engine/ui/image.h"

namespace starpath {

// One stroke of the letter that draws itself beside the one that the child writes. Asked to, it fills its
// segments "1" to K one after another, a little under a second each, and a second after the last it says
// so. It stays drawn until it is reset, so the letter builds up stroke by stroke.
class GameAutoBiShunControl : public Component {
 public:
  static void Describe(Class<GameAutoBiShunControl>& c);

  int BiShunTotalNum = 0;
  bool GameWorking = false;
  bool isTouched = false;
  Ref<Image> BiShunTarget;
  int JieGouNum = 1;
  float TargetHeight = 0;
  float TargetPosHeight = 0;
  float TargetWidth = 0;
  float TargetPosWidth = 0;
  float LastFilledCount = 0;
  int StarFinish = 0;
  bool StarBreaking = false;
  bool BiShunFinished = false;  // Drawn, and waiting for a reset.

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override;

  std::string Key(const std::string& message) const;
  void ShowFirstStar(int num);
  void ResetBiShun(int num);
  Routine BiShunFinish();
  Ref<Image> Segment(int number) const;

  std::string root_;
  std::string part_;
};

}  // namespace starpath
