#pragma once

#include <vector>

#include "core/touch/move_path.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "numbers/frame/base_num_manager.h"

namespace starpath {

// One lamp along the stroke. When the lamp-lighter passes, it grows in (first pass) or lights up (second
// pass), and tells the game. Its picture and armature sit on its child "lamp", so that its own collider
// keeps meeting the lamp-lighter while the picture is shrunk to nothing.
class Num6Light : public Component, public ContactListener {
 public:
  static void Describe(Class<Num6Light>& c);

  static constexpr int kGrowsIn = 0;
  static constexpr int kLightsUp = 1;

  bool IsGoOriginal = false;  // While the lamp-lighter flies home, it passes lamps by.
  Ref<Armature> armatureLight;
  int showType = kGrowsIn;

  void ResetItem();
  // The lamp's picture: its child "lamp", or the lamp itself.
  ObjectRef Body() const;

 private:
  void OnCreate() override;
  void OnTriggerBegin(const Contact& contact) override;
};

// The end of the stroke: tells the game when the lamp-lighter arrives.
class Num6End : public Component, public ContactListener {
 public:
  static void Describe(Class<Num6End>& c);

 private:
  void OnTriggerBegin(const Contact& contact) override;
};

// Digit 6 on an evening street: the digit is one stroke, written twice. The child drags the lamp-lighter
// along it, over two curved move paths, and the lamps on the way come on; reaching the end marker finishes
// the pass. The first pass puts the lamps up, the second lights them. Leaving the stroke or lifting early
// sends the lamp-lighter home and takes back the lamps of the attempt. At the cards, each revealed lamp
// lights in its own way.
class Num6Manager : public BaseNumManager {
 public:
  using DescribedBase = BaseNumManager;
  static void Describe(Class<Num6Manager>& c);

  int writeIndex = -1;  // 0 the first pass, 1 the second.
  std::string startName = "start1";
  std::vector<ObjectRef> lightList;
  int lightAnimName = 1;
  Ref<Collider> strokes1Collider;
  Ref<Collider> strokes2Collider;
  Ref<Collider> strokes3Collider;
  bool strokes3Enable = false;
  std::vector<Ref<Collider>> colliderLights;  // Of the lamps on the closing part of the loop.
  Ref<BoxCollider> colliderEnd;
  bool isEnd = false;
  std::vector<Vec3> pathNodes;
  int movePathIndex = 0;
  bool isTouched = false;
  bool reseting = false;

  void BeginPlay() override;
  void ActionItemComplete(ObjectRef chooseItem) override;
  void OnTweenComplete(const std::string& text);

  void Play();
  void ResetValue();
  void Guide();
  void StopGuide();
  void GoOriginal();
  void EndTrigger();
  void ItemTrigger(ObjectRef light);
  void ShowEndLight();
  void HideEndLight();
  void CompleteWrite();
  void MovePathComplete(ObjectRef path);

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override;
  Routine ShowHint() override;
  Routine FadeInLine();
  void Press();
  void Lift();
  void Drag();
  void PutBackLamps();
  void SetLampsGoingHome(bool going);

  ObjectRef moveItem;
  Ref<Collider> moveItemCollider;
  ObjectRef light1;
  Ref<RadialMovePath> movePath1;
  Ref<RadialMovePath> movePath2;
  bool flyingHome = false;
};

}  // namespace starpath
