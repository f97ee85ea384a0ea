/*
 * Draws one demonstration stroke by raising the fill of its segment images frame by frame, on
 * orders from the letter. OnCreate subscribes, OnStart announces the stroke, and the letter's
 * AutoShow message starts the drawing in OnFrame. After the last segment BiShunFinish waits and
 * reports, and the letter moves on. GameWorking and BiShunFinished together gate the drawing, so a
 * finished stroke needs both a Reset and a new AutoShow before it draws again.
 */
#include "letters/stroke_demo.h"

#include <algorithm>

#include "core/events/messenger.h"

namespace starpath {
namespace {

constexpr float kDrawn = 0.95f;
constexpr float kMostTime = 1;
constexpr float kPauseAfterStroke = 1;

std::string NameOf(const ObjectRef& object) {
  return object ? object->name : std::string();
}

}  // namespace

STARPATH_REGISTER(GameAutoBiShunControl);

void GameAutoBiShunControl::Describe(Class<GameAutoBiShunControl>& c) {
  using Self = GameAutoBiShunControl;
  c.Field("BiShunTotalNum", &Self::BiShunTotalNum).Field("GameWorking", &Self::GameWorking);
  c.Field("isTouched", &Self::isTouched).Field("BiShunTarget", &Self::BiShunTarget);
  c.Field("JieGouNum", &Self::JieGouNum).Field("TargetHeight", &Self::TargetHeight);
  c.Field("TargetPosHeight", &Self::TargetPosHeight).Field("TargetWidth", &Self::TargetWidth);
  c.Field("TargetPosWidth", &Self::TargetPosWidth).Field("LastFilledCount", &Self::LastFilledCount);
  c.Field("StarFinish", &Self::StarFinish).Field("StarBreaking", &Self::StarBreaking);
  c.Field("BiShunFinished", &Self::BiShunFinished);
}

// Subscribing here, before OnStart announces the stroke, makes sure that the letter's answer finds
// a listener.
void GameAutoBiShunControl::OnCreate() {
  const ObjectRef part = Object()->Parent();
  part_ = NameOf(part);
  root_ = part ? NameOf(part->Parent()) : std::string();
  Messenger<int>::AddListener(Key("AutoShow"), this, &GameAutoBiShunControl::ShowFirstStar);
  Messenger<int>::AddListener(Key("Reset"), this, &GameAutoBiShunControl::ResetBiShun);
}

void GameAutoBiShunControl::OnStart() {
  Messenger<std::string>::Broadcast(root_ + "_InitFinish", "AutoInit");
}

void GameAutoBiShunControl::OnDestroy() {
  Messenger<int>::RemoveListener(Key("AutoShow"), this, &GameAutoBiShunControl::ShowFirstStar);
  Messenger<int>::RemoveListener(Key("Reset"), this, &GameAutoBiShunControl::ResetBiShun);
}

// Stroke "bishun_1" in "TeachBig" under root "R" listens for "R_TeachBig_bishun_1_AutoShow";
// LetterControl builds the same text from its side, and the two must agree.
std::string GameAutoBiShunControl::Key(const std::string& message) const {
  return root_ + "_" + part_ + "_" + Object()->name + "_" + message;
}

Ref<Image> GameAutoBiShunControl::Segment(int number) const {
  const ObjectRef child = Object()->Child(std::to_string(number));
  return child ? child->Get<Image>() : nullptr;
}

void GameAutoBiShunControl::ShowFirstStar(int num) {
  JieGouNum = 1;
  BiShunTotalNum = num;
  BiShunTarget = Segment(1);
  if (BiShunTarget) BiShunTarget->SetFillAmount(0);
  GameWorking = true;
}

// This only empties the segments; a finished stroke then waits for its next AutoShow.
void GameAutoBiShunControl::ResetBiShun(int num) {
  for (int i = 1; i <= num; ++i) {
    if (const Ref<Image> segment = Segment(i)) segment->SetFillAmount(0);
  }
  BiShunFinished = false;
  JieGouNum = 1;
}

void GameAutoBiShunControl::OnFrame() {
  if (!GameWorking || BiShunFinished) return;
  if (!BiShunTarget) {
    GameWorking = false;  // A segment that the template lacks would hold the letter's loop for ever.
    BiShunFinished = true;
    Start(BiShunFinish());
    return;
  }
  BiShunTarget->SetFillAmount(BiShunTarget->FillAmount() + std::min(Time::kStep, kMostTime));
  if (BiShunTarget->FillAmount() <= kDrawn) return;
  BiShunTarget->SetFillAmount(1);
  // With two segments, the first full one moves the count from 1 to 2, and the second ends the
  // stroke.
  if (JieGouNum != BiShunTotalNum) {
    BiShunTarget = Segment(++JieGouNum);
    return;
  }
  JieGouNum = 1;
  BiShunTarget = Segment(1);
  // Both flags change before the routine starts, so no frame during its wait can start the ending
  // again.
  GameWorking = false;
  BiShunFinished = true;
  Start(BiShunFinish());
}

Routine GameAutoBiShunControl::BiShunFinish() {
  co_await Seconds(kPauseAfterStroke);
  Messenger<std::string>::Broadcast(root_ + "_AutoBiShunFinish", part_ + "_" + Object()->name);
}

}  // namespace starpath
