/*
 * Runs the railway game for the digit 2 through the stages in stepIndex: drilling, laying rails,
 * then the train. Drag feeds the finger to the current move path or rail piece, whose completion
 * callbacks advance movePathIndex or writeIndex. An early lift and a finished hint share one undo,
 * GoOriginal. Once the rails are laid, animation events and the tween tags arriving in
 * OnTweenComplete carry the train, the digit and the carriages from step to step, with the cards
 * in between, until CompleteLevel.
 */
#include "numbers/digit2/num2_manager.h"

#include "core/events/messenger.h"
#include "core/tween/tween_util.h"
#include "engine/input/input.h"
#include "engine/tween/path.h"

namespace starpath {
namespace {

// The stones send on this channel and the manager listens, so a stone needs no link to the game.
constexpr auto kStoneTrigger = "StoneTrigger";
constexpr std::string_view kStonePrefix = "stone";
constexpr std::string_view kStart = "start";
// The name a stone looks for in whatever touches it; OnStart finds the drill by the same word.
constexpr std::string_view kDrillName = "drill";

constexpr Vec3 kDrillHome{-1, 1.48f, 1};
constexpr float kDrillHomeSeconds = 0.3f;
constexpr float kDrillShowSeconds = 0.5f;
constexpr float kStoneBackGap = 0.05f;

// The hints: the drill visits the first nodes of the way; a rail piece fills a little from its start.
constexpr int kHintNodes = 9;
// Nine nodes at 0.05 seconds each make a drill hint of about 0.45 seconds.
constexpr float kHintNodeGap = 0.05f;
constexpr float kHintFillUpTo = 0.4f;

// Where the train stops for the digit, where the digit stands on it, and where the train waits at the cards.
constexpr Vec3 kTrainAtStation{-2.26f, -2.925f, 0};
constexpr Vec3 kNumOnTrain{-3.57f, -2.16f, 0};
constexpr float kNumBoardSeconds = 1;
constexpr Vec3 kTrainAtCards{2, -2.925f, 0};
constexpr Vec3 kTrainGone{16, -2.925f, 0};
// The train's tweens pass zero seconds and this speed, where the moves of the digit and the
// carriages pass seconds and zero speed.
constexpr float kTrainSpeed = 3;
// Where the carriages couple on behind the train, and how large they are then.
constexpr Vec3 kCarriage1Coupled{-1.6f, -2.92f, 1};
constexpr Vec3 kCarriage2Coupled{-3.9f, -2.92f, 1};
constexpr Vec3 kCarriageScale{1.2f, 1.2f, 1};
constexpr float kCarriageSeconds = 1;

namespace anim {
// Some of these share a value but are played on different armatures, so change one without the
// other.
constexpr const char* kShowUp = "1";  // The little engine rides the new line.
constexpr const char* kStand = "1";
constexpr const char* kDrive = "2";
constexpr const char* kRoll = "3";  // Carriages, pulled along.
constexpr const char* kWalk = "2";
constexpr const char* kFacing = "4";
}  // namespace anim

namespace text {
// Each tag ties a tween to its branch in OnTweenComplete; a tag without a branch there goes to the
// base.
constexpr const char* kMoveTrain = "moveTrain";
constexpr const char* kMoveNum = "moveNum";
constexpr const char* kMoveTrainToArea2 = "moveTrainToArea2";
constexpr const char* kMoveCheXiang1 = "moveCheXiang1";
constexpr const char* kMoveCheXiang2 = "moveCheXiang2";
constexpr const char* kMoveTrainToEnd = "moveTrainToEnd";
}  // namespace text

Ref<Armature> ArmatureOf(const ObjectRef& object) {
  return object ? object->Get<Armature>() : nullptr;
}

// Does nothing when the object is missing or has no armature.
void PlayOn(const ObjectRef& object, const char* animation) {
  if (const Ref<Armature> armature = ArmatureOf(object)) armature->Play(animation);
}

}  // namespace

// ---- A stone

STARPATH_REGISTER(Num2Stone);

void Num2Stone::Describe(Class<Num2Stone>& c) {
  c.Field("IsGoOriginal", &Num2Stone::IsGoOriginal);
}

void Num2Stone::OnTriggerBegin(const Contact& contact) {
  // On its way home the drill can cross stones that have just come back, and without the flag it
  // would crumble them again.
  if (IsGoOriginal || !contact.other || BaseNumManager::NameOf(contact.other->Object()) != kDrillName) return;
  Messenger<ObjectRef>::Broadcast(kStoneTrigger, Object());
  // Switched off, not destroyed, so that ResetStone can bring it back.
  Object()->SetActive(false);
}

// ---- The game

STARPATH_REGISTER(Num2Manager);

void Num2Manager::Describe(Class<Num2Manager>& c) {
  using Self = Num2Manager;
  c.Field("stepIndex", &Self::stepIndex).Field("movePathIndex", &Self::movePathIndex);
  c.Field("triggerIndex", &Self::triggerIndex).Field("nodeIndex", &Self::nodeIndex);
  c.Field("pathNodes", &Self::pathNodes).Field("itemList", &Self::itemList);
  c.Field("partList", &Self::partList)
      .Field("writeIndex", &Self::writeIndex)
      .Field("writePath", &Self::writePath);
  c.Field("isTouched", &Self::isTouched)
      .Field("reseting", &Self::reseting)
      .Field("isGuideing", &Self::isGuideing);
  c.Field("showLocomotives", &Self::showLocomotives);
  c.Operation("OnTweenComplete", &Self::OnTweenComplete);
  c.Operation("Guide", &Self::Guide).Operation("StopGuide", &Self::StopGuide);
  c.Operation("CompleteWrite", &Self::CompleteWrite)
      .Operation("CompleteTrainToEnd", &Self::CompleteTrainToEnd);
}

void Num2Manager::OnStart() {
  BaseStart(2);
  drill = SceneObject::Find("drill");
  locomotives = SceneObject::Find("locomotives");
  train = SceneObject::Find("train");
  triggerIndex = -1;
  nodeIndex = 0;
  isTouched = reseting = showLocomotives = false;
  const ObjectRef way = SceneObject::Find("path");
  const Ref<NodePath> nodes = way ? way->Get<NodePath>() : nullptr;
  if (nodes) pathNodes = nodes->nodes;

  Messenger<ObjectRef>::AddListener(kStoneTrigger, this, &Num2Manager::StoneTrigger);
  const ObjectRef stones = SceneObject::Find("stones");
  // ResetStone uses positions in this list, so the children must stand in the order in which
  // StoneTrigger records progress.
  itemList = stones ? stones->Children() : std::vector<ObjectRef>{};

  locomotive_ = locomotives ? ArmatureOf(locomotives->Child("hct")) : nullptr;
  if (locomotive_) {
    // Held still until ShowLocomotives, because the end of its kShowUp animation is what calls in
    // the train.
    locomotive_->Stop();
    locomotive_->onComplete.Add(this, [this](const std::string& type, const ArmatureEvent& event) {
      locomotivesEventHandler(type, event);
    });
  }
  trainArmature_ = train ? ArmatureOf(train->Child("huoche")) : nullptr;

  for (const ObjectRef& part : parts ? parts->Children() : std::vector<ObjectRef>{}) {
    const Ref<WritePath> path = part->Get<WritePath>();
    // A child without a WritePath gets no slot, so writeIndex counts strokes and not children.
    if (!path) continue;
    path->OnFillComplete = [this](const ObjectRef& segment) { OnFillComplete(segment); };
    path->OnResetComplete = [this](const ObjectRef& segment) { OnResetComplete(segment); };
    partList.push_back(path);
  }
  for (const char* name : {"movePath1", "movePath2", "movePath3"}) {
    const ObjectRef mover = SceneObject::Find(name);
    const Ref<MovePath> path = mover ? mover->Get<MovePath>() : nullptr;
    if (path) path->OnMoveComplete = [this](const ObjectRef& leg) { MovePathComplete(leg); };
    // Pushed even when null, so that movePathIndex 0, 1 and 2 keep meaning the same legs.
    movePaths_.push_back(path);
  }
}

// Undoes the registration made in OnStart, with the same owner and method.
void Num2Manager::OnDestroy() {
  Messenger<ObjectRef>::RemoveListener(kStoneTrigger, this, &Num2Manager::StoneTrigger);
}

void Num2Manager::BeginPlay() {
  TweenUtil::ScaleTo(drill, Object(), Vec3(1), kDrillShowSeconds);
  Guide();
  PlayAudioDub("num2/num2_dub1", false);
}

// ---- The finger

void Num2Manager::OnFrame() {
  if (Input::Pressed()) {
    Press();
  } else if (Input::Released()) {
    Lift();
    return;
  }
  if (isTouched) Drag();
}

void Num2Manager::Press() {
  // Once the rails are laid nothing is left to drag; a press would only start the rail sound again.
  if (isTeaching || playNextArea || isTouched || reseting || stepIndex == kTrain) return;
  if (NameOf(TouchedObject()) != kStart) return;
  isTouched = true;
  PlayAudioEffect(stepIndex == kDrill ? "num2/drill" : "num2/layrail", true);
}

void Num2Manager::Lift() {
  if (isTeaching) return;
  // In the train stage the sound belongs to the train, and a release must not cut it off.
  if ((stepIndex == kDrill || stepIndex == kRails) && audioEffects) audioEffects->Stop();
  if (isTouched && !reseting) GoOriginal();
  isTouched = false;
}

// Only the move path and the rail piece's own rule hold the finger to the digit.
void Num2Manager::Drag() {
  // The hint moves the same drill and rail piece, so it stops before the finger takes over.
  if (isGuideing) StopGuide();
  const Vec3 touch = TouchPoint();
  if (stepIndex == kRails) {
    if (writePath) writePath->Fill(touch);
    return;
  }
  // With no such leg the drill stays where it is.
  if (movePathIndex >= 0 && movePathIndex < static_cast<int>(movePaths_.size())) {
    if (const Ref<MovePath>& leg = movePaths_[static_cast<size_t>(movePathIndex)]) leg->Move(touch);
  }
}

// ---- The drill

void Num2Manager::MovePathComplete(ObjectRef movePath) {
  const std::string_view leg = NameOf(movePath);
  if (leg == "movePath1") {
    movePathIndex = 1;
  } else if (leg == "movePath2") {
    movePathIndex = 2;
  } else if (leg == "movePath3") {
    // Set before ShowPathWay, because the Guide it calls relies on ShowHint, which chooses the
    // hint by stepIndex.
    stepIndex = kRails;
    ShowPathWay();
  }
}

void Num2Manager::StoneTrigger(ObjectRef stone) {
  if (reseting) return;
  Reach(stone, kStonePrefix);
}

// The drill loses all its legs, not just the one in hand: lifted on the second, movePathIndex goes
// from 1 to 0 and the drill returns to kDrillHome. On the rails a completed piece is left alone.
void Num2Manager::GoOriginal() {
  if (stepIndex == kDrill) {
    // Raised before the drill starts home; ResetStone lowers it when the stones are back.
    SetStoneStatue(true);
    TweenUtil::MoveTo(drill, Object(), kDrillHome, kDrillHomeSeconds);
    Start(ResetStone());
  } else if (stepIndex == kRails && writePath && !writePath->completed) {
    writePath->Reset();
  }
  movePathIndex = 0;
}

void Num2Manager::SetStoneStatue(bool goingBack) {
  for (const ObjectRef& stone : itemList) {
    if (!stone) continue;
    if (const Ref<Num2Stone> item = stone->Get<Num2Stone>()) item->IsGoOriginal = goingBack;
  }
}

// Every stone up to the farthest reached comes back, from it down to the first.
Routine Num2Manager::ResetStone() {
  // Until the last stone is back, this refuses new presses and keeps StoneTrigger from recording
  // progress.
  reseting = true;
  co_await TakeBack(kStoneBackGap, [this](int index) {
    if (index < static_cast<int>(itemList.size()) && itemList[static_cast<size_t>(index)])
      itemList[static_cast<size_t>(index)]->SetActive(true);
  });
  SetStoneStatue(false);
  nodeIndex = 0;
  reseting = false;
}

void Num2Manager::ShowPathWay() {
  if (drill) drill->SetActive(false);
  PlayWritePath();
  Guide();
  PlayAudioDub("num2/num2_dub2", false);
}

// ---- The rails

void Num2Manager::PlayWritePath() {
  // Running past the last piece is what ends the rails and starts the train stage.
  if (writeIndex >= static_cast<int>(partList.size())) {
    ShowLocomotives();
    return;
  }
  writePath = partList[static_cast<size_t>(writeIndex)];
  if (writePath) writePath->EnableFill = true;
}

// Parts 0 and 1 are one stroke and part 2 another: the first piece of a stroke only counts when the
// finger is still down as it finishes itself.
void Num2Manager::OnFillComplete(ObjectRef /*part*/) {
  if ((writeIndex == 0 || writeIndex == 2) && !isTouched) {
    // GoOriginal passes over a completed piece, so the mark has to come off before it can reset
    // this one.
    if (writePath) writePath->completed = false;
    GoOriginal();
    return;
  }
  // isTouched stays set, so one drag runs on into the next piece: when part 0 finishes under the
  // finger, writeIndex becomes 1 and Drag fills part 1.
  ++writeIndex;
  PlayWritePath();
}

void Num2Manager::OnResetComplete(ObjectRef /*part*/) {
  // Undoing part 1 has to undo part 0 with it. The index drops to 0 first, so when the second
  // reset reports back here it skips this branch, and PlayWritePath enables part 0 again.
  if (writeIndex == 1) {
    writeIndex = 0;
    if (!partList.empty() && partList[0]) partList[0]->Reset();
    return;
  }
  PlayWritePath();
  Guide();
}

// ---- The hint, until the child drags

Routine Num2Manager::ShowHint() {
  if (stepIndex == kRails) {
    co_await HintFill(writePath, kHintFillUpTo);
    GoOriginal();
    co_return;
  }
  nodeIndex = 0;
  while (nodeIndex < kHintNodes) {
    // With fewer nodes than kHintNodes the drill rests on the last one while the loop waits out
    // its count.
    if (drill && nodeIndex < static_cast<int>(pathNodes.size()))
      drill->SetPosition(pathNodes[static_cast<size_t>(nodeIndex)]);
    ++nodeIndex;
    co_await Seconds(kHintNodeGap);
  }
  // Any stones crumbled by the visit come back through the same undo as after a lift.
  GoOriginal();
}

// ---- The train

void Num2Manager::ShowLocomotives() {
  stepIndex = kTrain;
  // CompleteWrite leads here as well as PlayWritePath, and the flag keeps the sequence from
  // starting twice.
  if (showLocomotives) return;
  showLocomotives = true;
  if (locomotive_) locomotive_->Play(anim::kShowUp);
  PlayAudioEffect("num2/train", true);
  PlayAudioDub("num2/num2_dub3", false);
}

void Num2Manager::locomotivesEventHandler(const std::string& type, const ArmatureEvent& event) {
  if (type == Armature::kComplete && event.animation == anim::kShowUp) playTrain();
}

void Num2Manager::playTrain() {
  if (trainArmature_) trainArmature_->Play(anim::kDrive);
  TweenUtil::MoveTo(train, Object(), kTrainAtStation, 0, kTrainSpeed, text::kMoveTrain);
}

void Num2Manager::completeMoveTrain() {
  // Ends the train sound that ShowLocomotives started, before the walking sound begins.
  if (audioEffects) audioEffects->Stop();
  if (trainArmature_) trainArmature_->Play(anim::kStand);
  if (armatureNum) armatureNum->Play(anim::kWalk);
  TweenUtil::MoveTo(num, Object(), kNumOnTrain, kNumBoardSeconds, 0, text::kMoveNum);
  PlayAudioEffect("common/num_walk", false);
}

void Num2Manager::completeMoveNum() {
  if (armatureNum) armatureNum->Play(anim::kFacing);
  // As the train's child the digit is carried along by the train's later moves.
  if (num && train) num->SetParent(train);
  if (trainArmature_) trainArmature_->Play(anim::kDrive);
  Start(PlayNextArea());
  PlayAudioEffect("num2/train", true);
}

void Num2Manager::PlayNextAreaExtra() {
  if (armatureNum) armatureNum->Play(anim::kFacing);
}

void Num2Manager::completeMoveBg() {
  BaseNumManager::completeMoveBg();
  TweenUtil::MoveTo(train, Object(), kTrainAtCards, 0, kTrainSpeed, text::kMoveTrainToArea2);
}

// Carriage 2, for example, is item2/item under area2; without area2 the result is null.
ObjectRef Num2Manager::Carriage(int number) const {
  return area2 ? area2->Child("item" + std::to_string(number) + "/item") : nullptr;
}

// After the cards the two carriages they hid roll up behind the train, one after the other.
void Num2Manager::MoveNumToEnd() {
  const ObjectRef carriage = Carriage(1);
  // Growing takes the same second as rolling up, but the tag of the move alone calls in the second
  // carriage.
  TweenUtil::MoveTo(carriage, Object(), kCarriage1Coupled, kCarriageSeconds, 0, text::kMoveCheXiang1);
  TweenUtil::ScaleTo(carriage, Object(), kCarriageScale, kCarriageSeconds);
}

void Num2Manager::CompleteMoveCheXiang1() {
  PlayAudioEffect("num2/connect", false);
  const ObjectRef carriage = Carriage(2);
  TweenUtil::MoveTo(carriage, Object(), kCarriage2Coupled, kCarriageSeconds, 0, text::kMoveCheXiang2);
  TweenUtil::ScaleTo(carriage, Object(), kCarriageScale, kCarriageSeconds);
}

void Num2Manager::CompleteMoveCheXiang2() {
  // The departure waits for the coupling sound. Both carriages are hung on the train before its
  // last tween, so moving the train takes them along.
  PlayAudioEffectAndCallback("num2/connect", [this] {
    for (int number : {1, 2}) {
      const ObjectRef carriage = Carriage(number);
      if (!carriage) continue;
      if (train) carriage->SetParent(train);
      PlayOn(carriage, anim::kRoll);
    }
    if (trainArmature_) trainArmature_->Play(anim::kDrive);
    TweenUtil::MoveTo(train, Object(), kTrainGone, 0, kTrainSpeed, text::kMoveTrainToEnd);
    PlayAudioEffect("num2/train", true);
  });
}

// Each branch starts the next link of the chain, so a tween that loses its tag would halt the
// sequence at that point.
void Num2Manager::OnTweenComplete(const std::string& text) {
  if (text == text::kMoveTrain) {
    completeMoveTrain();
  } else if (text == text::kMoveNum) {
    completeMoveNum();
  } else if (text == text::kMoveTrainToArea2) {
    // The train waits at the cards.
  } else if (text == text::kMoveCheXiang1) {
    CompleteMoveCheXiang1();
  } else if (text == text::kMoveCheXiang2) {
    CompleteMoveCheXiang2();
  } else if (text == text::kMoveTrainToEnd) {
    CompleteLevel();
  } else {
    TweenComplete(text);
  }
}

}  // namespace starpath
