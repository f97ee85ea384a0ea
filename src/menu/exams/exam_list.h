#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text/text.h"
#include "net/records/level_info.h"

namespace starpath {

// The score that a test's stars show as: 1, 2 and 3 stars are 60, 80 and 100; any other count above 0
// is shown as it is.
int ExamScore(int stars);

// The scene "ExamList": one test for each level of the level list, side by side, built afresh each time
// the scene starts, so that a test just taken shows its score.
class ExamList : public Component {
 public:
  static constexpr float kLeft = 40;  // Before the first test, and between two.
  static constexpr float kPitch = 396;
  static constexpr Vec2 kItemSize{356, 533};

  static void Describe(Class<ExamList>& c);

  ObjectRef scrollContent;

  void Binding();
  // Back to the map, directly.
  void ClickBack();

 private:
  void OnStart() override { Binding(); }
};

// One test of the list. It is locked until its level has stars; then it shows a start mark, or once taken,
// its score. A tap opens it.
class ExamItem : public Component {
 public:
  static void Describe(Class<ExamItem>& c);

  Ref<Text> textTitle;   // "测试" and its number in Chinese.
  Ref<Text> textTitle2;  // The level's name.
  Ref<Image> imgThumbBg;
  Ref<Image> imgThumb;
  ObjectRef score;
  ObjectRef goLock;
  ObjectRef begin;
  Ref<Text> textScore;
  ExamInfo _examInfo;
  bool isLock = false;

  void Binding(int index, const ExamInfo& examInfo);
  void ClickItem();
};

}  // namespace starpath
