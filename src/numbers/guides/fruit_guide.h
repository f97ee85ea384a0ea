#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/skeleton/armature.h"

namespace starpath {

// A fruit of the fruit-and-boat guide: it jumps and walks on its own armature, to its own footsteps.
class GuideFruit : public Component {
 public:
  static void Describe(Class<GuideFruit>& c);

  Ref<AudioSource> audioEffects;
  Ref<Armature> armature;

  // From the boat onto the shore line.
  Routine Jump(Vec3 position);
  Routine Walk(std::string animName, Vec3 position, int sortingOrder);
  // From the shore line into the boat.
  Routine JumpToBoat(Vec3 position);
  Routine WalkForBoat(std::string animName, Vec3 position, int sortingOrder);

  float PlayAudio(const std::string& audioPath, bool loop);

 private:
  void OnCreate() override;
  // Plays the animation and gives a wait for one pass of it.
  float Act(const std::string& animation);
};

// The fruit-and-boat guide, on the root of its template. Fruits stand on the shore and others come by
// boat. To add, the child taps the boat's fruits, which jump ashore; to take away, the child taps shore
// fruits, which board the boat, and the boat sails off with them. Then the sum is said bubble by bubble.
class Guide : public Component {
 public:
  static void Describe(Class<Guide>& c);

  static constexpr int kSlots = 10;
  static constexpr float kFruitSpeed = 3;

  std::string fruitName;
  std::string armatureName;
  int num1 = 0;
  int num2 = 0;
  int guideType = 0;
  int positionIndex = 0;
  int clickNum = 0;
  float bubbleEndY = 2.52f;
  float jumpY = 0;
  bool canTouch = false;
  ObjectRef boat;
  Ref<AudioSource> audioDub;
  Ref<AudioSource> audioEffects;
  ObjectRef bubbleNum1, bubbleNum2, bubbleNum3, bubbleOperator, bubbleEqual;
  ObjectRef hint;
  ObjectRef shore;
  std::vector<Vec3> num1PositionList;
  std::vector<Vec3> num2PositionList;
  std::vector<Ref<Armature>> num1List, num2List, inBoatList;
  float offseX = 0;
  float offseY = 0;

  void InitNum1ItemPosition();
  void InitNum2ItemPosition();
  void InitOperator();
  void InitNum1();
  void InitNum2();
  void ClickBack();

 private:
  void OnStart() override;
  void OnFrame() override;

  bool IsSubtraction() const { return guideType == 1; }
  int Result() const { return IsSubtraction() ? num1 - num2 : num1 + num2; }
  Ref<Armature> MakeFruit(const ObjectRef& parent, const std::string& name, int order);
  Vec3 Centre(Vec3 offset) const { return {offseX + offset.x, offseY + offset.y, offset.z}; }
  float Say(const std::string& path);
  // A bubble grows from a place and rises to its place in the row of the sum.
  Routine RiseBubble(ObjectRef bubble, Vec3 from, Vec3 to);
  static void PlayAll(const std::vector<Ref<Armature>>& fruits, const std::string& animation);

  Routine Begin();
  Routine AddOperator(ObjectRef colliderObject);
  Routine SubtractOperator(ObjectRef colliderObject);
  Routine PlayFormula();
};

}  // namespace starpath
