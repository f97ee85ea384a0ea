#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "engine/ui/image.h"

namespace starpath {

// One traceable piece of a digit: the filled image on its own object, which grows under the finger.
// A game switches `EnableFill` on for the piece in play and feeds it the finger's world point each
// frame. At `completeOffset` the piece fills the rest by itself and then reports; a reset empties it
// step by step. While either runs, touches are ignored. Rules are in path_rules.h.
class WritePath : public Component {
 public:
  enum class FillMethod { Radial, Linear, Point };
  enum class LinearType { Horizontal, Vertical };

  static void Describe(Class<WritePath>& c);

  static constexpr float kStep = 0.02f;       // Of the self-fill and the reset, each frame.
  static constexpr float kStepWait = 0.001f;  // Which is at least a frame.

  bool EnableFill = false;
  float completeOffset = 0.85f;
  FillMethod fillMethod = FillMethod::Radial;
  LinearType type = LinearType::Vertical;
  bool linearFlip = false;
  float linearOffsetAngle = 90;
  float radialAngleOffset = 0;
  bool radialQuarterRestriction = true;
  std::function<void(ObjectRef)> OnFillComplete;
  std::function<void(float)> OnReset;  // The image's fill after each step back.
  std::function<void(ObjectRef)> OnResetComplete;
  bool completed = false;
  float fillAmount = 0;  // Set by touches and by Fill(amount); the self-fill leaves it alone.

  // A touch at a world point, by the rule of `fillMethod`.
  void Fill(Vec3 touch);
  // Shows an amount, kept within 0..1, without checking anything; guides draw their hints with it.
  void Fill(float amount);
  void AutoFill();
  void Reset();
  void EnableStartCollider() { SwitchStartCollider(true); }
  void DisableStartCollider() { SwitchStartCollider(false); }

  // What the image shows.
  float Shown() const;
  bool IsBusy() const { return isRoutineRunning; }

 private:
  void OnCreate() override;

  void RadialFill(Vec3 touch);
  void LinearFill(Vec3 touch);
  void PointFill();
  void Show(float amount);
  void CheckComplete();
  Routine SelfFill();
  Routine Empty();
  void SwitchStartCollider(bool on);

  Ref<Image> pathFillImage;
  Vec2 direction;
  float angle = 0;
  float targetQuarter = 90;
  bool isRoutineRunning = false;
  bool isResetComplete = false;
};

inline EnumNames NamesOf(WritePath::FillMethod) {
  return {"Radial", "Linear", "Point"};
}

inline EnumNames NamesOf(WritePath::LinearType) {
  return {"Horizontal", "Vertical"};
}

}  // namespace starpath
