#pragma once

#include <string>
#include <vector>

#include "engine/skeleton/armature.h"
#include "engine/ui/image.h"
#include "letters/stroke_rules.h"

namespace starpath {

// One stroke of a letter, written under the child's finger. The stroke object holds its segments "1" to K
// (filled images with colliders of their own), the tips "t_1" to "t_K" that show its direction, and the
// numbered stars "star_1" to "star_K+1". Its letter controller starts it with a first-star request; the
// finger then fills one segment after another by small steps forward. Lifted too early, the stroke empties
// back to its beginning; once whole, it reports itself finished at the next lift.
//
// Its names make the messages: G, the letter's root, P, the letter part, and S, the stroke object.
// The variants below differ only in their fill rules, which stroke_rules.h holds.
class GameBiShunControl : public Component {
 public:
  static void Describe(Class<GameBiShunControl>& c);

  GameBiShunControl() : GameBiShunControl(TracerKind::Plain) {}

  std::vector<Ref<Armature>> StarList;
  std::vector<Ref<Image>> bisunTipList;
  int BiShunTotalNum = 0;
  bool GameWorking = false;   // Started.
  bool WriteWorking = false;  // Takes touches; false while it unwinds.
  bool isTouched = false;
  Ref<Image> BiShunTarget;  // The segment being written.
  int JieGouNum = 1;        // Its number, from 1.
  // The segment on the screen, in pixels: height, top edge, width, right edge.
  float TargetHeight = 0;
  float TargetPosHeight = 0;
  float TargetWidth = 0;
  float TargetPosWidth = 0;
  float LastFilledCount = 0;
  int StarFinish = 0;  // The star touched last.
  bool StarBreaking = false;
  bool BiShunFinished = false;  // Every segment is full.
  bool BiShunStoped = false;    // The report waits for the next lift.
  bool isFinish = false;
  int tipIndex = 0;
  bool tipStart = false;
  int starIndex = 1;  // The star that the next full tip lights.
  bool isWriteSong = false;

 protected:
  explicit GameBiShunControl(TracerKind kind) : kind_(kind) {}

  void ReplaceSlot(const std::string& name, const Ref<Armature>& armature, const std::string& slotname,
                   const PicturePtr& texture);

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override;

  std::string Key(const std::string& message) const;
  std::string Report() const;  // P + "_" + S.

  void ShowFirstStar(int num, int bishunNum);
  void StarFinishNum(const std::string& name);
  void UpdateStarList(int num);
  void MakeCurrent(int segment);
  void Measure();
  Routine WriteStart(int num);
  void GetNextBiShun();
  Routine BiShunFinish();
  Routine showWriteSong();

  void FillTips();
  void Unwind();
  void Restart();
  void Trace();
  void TakeTouch(Vec2 touch, Vec3 world);

  TracerKind kind_;
  std::string root_;  // G, P and S, as they were when the stroke was created.
  std::string part_;
};

struct GameBiShunControl_g : GameBiShunControl {
  using DescribedBase = GameBiShunControl;
  static void Describe(Class<GameBiShunControl_g>&) {}
  GameBiShunControl_g() : GameBiShunControl(TracerKind::G) {}
};
struct GameBiShunControl_j : GameBiShunControl {
  using DescribedBase = GameBiShunControl;
  static void Describe(Class<GameBiShunControl_j>&) {}
  GameBiShunControl_j() : GameBiShunControl(TracerKind::J) {}
};
struct GameBiShunControl_o : GameBiShunControl {
  using DescribedBase = GameBiShunControl;
  static void Describe(Class<GameBiShunControl_o>&) {}
  GameBiShunControl_o() : GameBiShunControl(TracerKind::O) {}
};
struct GameBiShunControl_s : GameBiShunControl {
  using DescribedBase = GameBiShunControl;
  static void Describe(Class<GameBiShunControl_s>&) {}
  GameBiShunControl_s() : GameBiShunControl(TracerKind::S) {}
};
struct GameBiShunControl_u : GameBiShunControl {
  using DescribedBase = GameBiShunControl;
  static void Describe(Class<GameBiShunControl_u>&) {}
  GameBiShunControl_u() : GameBiShunControl(TracerKind::U) {}
};
struct GameBiShunControl_x : GameBiShunControl {
  using DescribedBase = GameBiShunControl;
  static void Describe(Class<GameBiShunControl_x>&) {}
  GameBiShunControl_x() : GameBiShunControl(TracerKind::X) {}
};

// A numbered star along a stroke. Once lit, a touch breaks it with a pop, and tells the stroke.
class GameStarControl : public Component {
 public:
  static void Describe(Class<GameStarControl>& c);

  bool isTouched = false;
  bool StarBreaking = false;
  Ref<Armature> mStar;

 private:
  void OnStart() override;
  void OnFrame() override;
  Routine StarAction();
};

// The star animations.
namespace StarLook {
inline constexpr const char* kUnlit = "1";
inline constexpr const char* kLit = "2";
inline constexpr const char* kBroken = "3";
inline constexpr float kScale = 25;
// Plays the lit animation, unless it is playing already.
void Light(const Ref<Armature>& star);
}  // namespace StarLook

}  // namespace starpath
