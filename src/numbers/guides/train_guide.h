#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/skeleton/armature.h"

namespace starpath {

// The train guide: a little train pulls in, the child taps the vegetables of the left heap into the first
// carriage and those of the right heap into the second, and each heap's number rises into the formula
// line at the top. Then the formula is said bubble by bubble, the train pulls out and the guide closes.
// It lives on the root of "Prefabs/guide/mathguide2", which the math-guide button puts over the scene,
// and it only ever adds.
class Guide2 : public Component {
 public:
  static void Describe(Class<Guide2>& c);

  enum class GameStatus { None, CanClickCarriage1, ShowNum1, CanClickCarriage2, ShowNum2, Complete };

  // There are bubbles up to 10; each heap of the template holds the 9 that a sum of two can need.
  static constexpr int kLargestSum = 10;

  int num1 = 0;
  int num2 = 0;
  float bubbleEndY = 2.52f;
  ObjectRef train;
  Ref<Armature> armatureLocomotive, armatureWheels, armatureSmoke;
  Ref<Armature> armatureCarriage1, armatureCarriage2;
  std::string vegetable1Name, vegetable2Name;
  Ref<AudioSource> audioDub, audioEffects;
  ObjectRef bubbleNum1, bubbleNum2, bubbleNum3, bubbleOperator, bubbleEqual;
  int clickNum1 = 1;
  int clickNum2 = 1;
  ObjectRef hint;
  GameStatus gameStatus = GameStatus::None;
  float offseX = 0;
  float offseY = 0;

  static std::vector<int>& SortRandom(std::vector<int>& list);

  void InitOperator();
  void InitNum1();
  void InitNum2();
  void ShowHint(float x, float y, float z);
  void PlayAudio(const Ref<AudioSource>& source, const std::string& path, std::function<void()> callback = {},
                 bool loop = false);
  void ClickBack() { RemoveGuide(); }
  void RemoveGuide();

  Routine Begin();
  Routine ClickCarriage1(ObjectRef colliderObject);
  Routine ClickCarriage2(ObjectRef colliderObject);
  Routine FinishNum1();
  Routine FinishNum2();
  Routine Finish();

 private:
  // What tells the two carriages apart.
  struct Carriage {
    const std::string& prefix;
    float fromX, toX;
    Ref<Armature>& armature;
    int& count;
    int bound;
    bool logs;
    Routine (Guide2::*finish)();
  };

  void OnStart() override;
  void OnFrame() override;

  Carriage First();
  Carriage Second();
  Routine Load(ObjectRef vegetable, Carriage carriage);
  Routine Say(const std::string& path);
  Routine RiseToLine(const ObjectRef& bubble, Vec2 from, float toX);
  void InitNum(const std::string& kind, float x, int count);
  void locomotiveDelegate(const std::string& type, const ArmatureEvent& event);
  void HintAtFirstOf(const std::string& kind);
};

inline EnumNames NamesOf(Guide2::GameStatus) {
  return {"None", "CanClickCarriage1", "ShowNum1", "CanClickCarriage2", "ShowNum2", "Complete"};
}

}  // namespace starpath
