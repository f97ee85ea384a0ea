/*
 * Runs a tracing game of two rounds, counted by stepIndex, over one shared set of turnips.
 * PlayStep opens each round, the drag hooks move it on, and CheckItem offers the tool's position
 * to the turnips. A reached turnip animates itself, while ItemTrigger keeps the farthest number in
 * triggerIndex for a later undo. GoOriginal sends the tool home and starts ResetItem, with
 * reseting raised meanwhile. ReachEnd leads to the next round, and past the second one PlayStep
 * hands over to PlayNextArea.
 */
#include "numbers/digit9/num9_manager.h"

#include "core/events/messenger.h"
#include "core/tween/tween_util.h"
#include "engine/base/random.h"
#include "engine/tween/path.h"

namespace starpath {
namespace {

constexpr Vec3 kKettleHome{0.67f, 0.88f, 1};
constexpr Vec3 kHandHome{0.96f, 0.85f, 1};
constexpr float kToolHomeSeconds = 0.3f;
constexpr float kSwapSeconds = 0.3f;
constexpr float kHandHideSeconds = 0.5f;
constexpr float kPutBackGap = 0.01f;

// A pulled turnip's copy flies into the crate, somewhere along its width, and grows on the way.
constexpr float kCrateLeft = 2.56f;
constexpr float kCrateRight = 3.9f;
constexpr float kCrateY = -2.6f;
constexpr Vec3 kInCrate{2, 2, 2};
constexpr float kFlySeconds = 0.5f;

// The demonstration: the tool goes along the smooth guide curve in steps of this fraction.
constexpr float kHintStep = 0.03f;
constexpr float kHintWait = 0.001f;

namespace anim {
// The turnip's.
constexpr const char* kShrink = "2";
constexpr const char* kGrow = "3";
constexpr const char* kGrown = "4";
constexpr const char* kPulled = "5";
// The watering can's.
constexpr const char* kUpright = "1";
constexpr const char* kTilt = "2";
constexpr const char* kPour = "3";
constexpr const char* kTiltBack = "4";
// The card's turnip.
constexpr const char* kCardItem = "3";
}  // namespace anim

// "end" is not among the names: it has hooks of its own, EndIsOpen and ReachEnd.
bool IsOnShape(std::string_view name) {
  return name == "start" || name == "collider1" || name == "collider2" || name == "collider3";
}

}  // namespace

// ---- A turnip

STARPATH_REGISTER(Num9Turnip);

void Num9Turnip::Describe(Class<Num9Turnip>& c) {
  c.Field("armature", &Num9Turnip::armature).Field("showType", &Num9Turnip::showType);
  c.Operation("SetShowType", &Num9Turnip::SetShowType).Operation("ResetItem", &Num9Turnip::ResetItem);
}

void Num9Turnip::OnStart() {
  ReachItem::OnStart();
  armature = Object()->Get<Armature>();
  if (armature) {
    armature->onComplete.Add(this, [this](const std::string& type, const ArmatureEvent& event) {
      if (type == Armature::kComplete && event.animation == anim::kGrow) armature->Play(anim::kGrown);
    });
  }
}

// The status changes at once because the game's CheckItem passes over turnips whose status is not
// 0; a tool that lingers thus counts once until the next reset.
void Num9Turnip::Reached() {
  itemStatus = 1;
  if (armature) armature->Play(showType == 0 ? anim::kGrow : anim::kPulled);
  Tell();
}

// Clears the status but plays nothing, so a turnip keeps the look it had after the watering and
// can still be reached again.
void Num9Turnip::SetShowType(int show) {
  showType = show;
  itemStatus = 0;
}

// Returns to the look that the current round starts with: shrunk for type 0, grown for type 1.
void Num9Turnip::ResetItem() {
  itemStatus = 0;
  if (armature) armature->Play(showType == 0 ? anim::kShrink : anim::kGrown);
}

// ---- The game

STARPATH_REGISTER(Num9Manager);

void Num9Manager::Describe(Class<Num9Manager>& c) {
  using Self = Num9Manager;
  c.Field("collider3Enable", &Self::collider3Enable).Field("collider3", &Self::collider3);
  c.Field("frameTurnip", &Self::frameTurnip).Field("items", &Self::items);
  c.Field("kettle", &Self::kettle).Field("hand", &Self::hand).Field("kettleArmature", &Self::kettleArmature);
  c.Field("turnipList", &Self::turnipList).Field("itemList", &Self::itemList);
  c.Field("turnipPrefab", &Self::turnipPrefab).Field("pathNodes", &Self::pathNodes);
  c.Operation("ItemTrigger", &Self::ItemTrigger).Operation("ShowHand", &Self::ShowHand);
  c.Operation("PlayStep", &Self::PlayStep).Operation("GoOriginal", &Self::GoOriginal);
  c.Operation("CheckItem", &Self::CheckItem).Operation("ResetValue", &Self::ResetValue);
  c.Operation(
      "ResetItem", +[](Self& self) { self.Start(self.ResetItem()); });
}

void Num9Manager::OnStart() {
  BaseStart(9);
  // PlayStep counts up before it tests: its first call gives 1 (watering), the second 2 (pulling),
  // and the third gives 3, which is past totalStep and ends the game.
  stepIndex = 0;
  totalStep = 2;
  triggerIndex = -1;
  frameTurnip = area1 ? area1->Child("frameTurnip") : nullptr;
  items = area1 ? area1->Child("items") : nullptr;
  kettle = area1 ? area1->Child("kettle") : nullptr;
  hand = area1 ? area1->Child("hand") : nullptr;
  const ObjectRef kettleAnim = kettle ? kettle->Child("kettleAnim") : nullptr;
  kettleArmature = kettleAnim ? kettleAnim->Get<Armature>() : nullptr;
  if (kettleArmature) {
    kettleArmature->onComplete.Add(this, [this](const std::string& type, const ArmatureEvent& event) {
      kettleEventHandler(type, event);
    });
  }
  turnipPrefab = Assets::Load<Template>("Prefabs/turnip");
  itemList = items ? items->Children() : std::vector<ObjectRef>{};
  // An item without the component leaves a null entry, which keeps this list in step with
  // itemList. ResetItem uses an item's number as the position here, so the children must stand in
  // the order of their numbers.
  for (const ObjectRef& item : itemList) turnipList.push_back(item->Get<Num9Turnip>());
  const ObjectRef tail = SceneObject::Find("collider3");
  collider3 = tail ? tail->Get<Collider>() : nullptr;
  if (collider3) collider3->SetEnabled(false);
  Messenger<ObjectRef>::AddListener(kItemTrigger, this, &Num9Manager::ItemTrigger);
  const ObjectRef guidePath = SceneObject::Find("guidePath");
  const Ref<NodePath> nodes = guidePath ? guidePath->Get<NodePath>() : nullptr;
  if (nodes) pathNodes = nodes->nodes;
  FindLegs();
}

void Num9Manager::OnDestroy() {
  Messenger<ObjectRef>::RemoveListener(kItemTrigger, this, &Num9Manager::ItemTrigger);
}

void Num9Manager::BeginPlay() {
  PlayStep();
  PlayAudioDub("num9/num9_dub1", false);
}

// ---- The stages

void Num9Manager::PlayStep() {
  // Forgets the items of the round before; otherwise an undo in the second round would put back
  // turnips that only the can had reached.
  triggerIndex = -1;
  ++stepIndex;
  if (stepIndex <= totalStep) {
    movePathIndex = 0;
    if (stepIndex == 2) MoveAlongLegs(hand);
    Guide();
    return;
  }
  // PlayNextArea raises this too, but only after the closing speech; raised here, it already keeps
  // GoOriginal from starting an undo while the speech plays.
  playNextArea = true;
  TweenUtil::ScaleTo(hand, Object(), Vec3(0), kHandHideSeconds, 0, "");
  if (audioEffects) audioEffects->Stop();
  PlayAudioDubAndCallback("num9/num9_dub3", [this] { Start(PlayNextArea()); });
}

// Every turnip may now be pulled, whether the can reached it or not.
void Num9Manager::ShowHand() {
  TweenUtil::ScaleTo(kettle, Object(), Vec3(0), kSwapSeconds, 0, "");
  TweenUtil::ScaleTo(hand, Object(), Vec3(1), kSwapSeconds, 0, "ShowHand");
  for (const Ref<Num9Turnip>& turnip : turnipList) {
    if (turnip) turnip->SetShowType(1);
  }
  PlayAudioDub("num9/num9_dub2", false);
}

// ---- The drag

void Num9Manager::BeginDrag() {
  if (stepIndex == 1) {
    // Only the tilt is started here; kettleEventHandler goes on to the pouring when it completes.
    if (kettleArmature) kettleArmature->Play(anim::kTilt);
    PlayAudioEffect("num9/growcarrot", true);
  } else if (stepIndex == 2) {
    PlayAudioEffect("num9/pickcarrot", true);
  }
}

bool Num9Manager::OnShape(std::string_view name) const {
  return IsOnShape(name);
}

void Num9Manager::FollowShape(std::string_view name) {
  if (name != "collider2" || collider3Enable) return;
  if (collider3) collider3->SetEnabled(true);
  collider3Enable = true;
}

void Num9Manager::ReachEnd() {
  // Must come before PlayStep, which raises stepIndex to 2: tested afterwards, the end of the
  // first round would not be recognised and the hand would not appear.
  if (stepIndex == 1) ShowHand();
  PlayStep();
}

void Num9Manager::CheckItem(Vec3 point) {
  if (isEnd) return;
  for (const Ref<Num9Turnip>& turnip : turnipList) {
    if (turnip && turnip->itemStatus == 0) turnip->CheckItem(Vec2(point));
  }
}

void Num9Manager::ItemTrigger(ObjectRef item) {
  // TakeBack counts triggerIndex down during an undo, and an item counted now would push it up
  // again.
  if (reseting || !item) return;
  // "item4" gives 4, but if item 6 was reached earlier, triggerIndex stays at 6.
  Reach(item, "item");
  if (stepIndex != 2) return;
  // The copy hangs under frameTurnip so that ResetItem can empty the crate by destroying that
  // object's children; the turnip itself stays in the field.
  const ObjectRef copy = Instantiate(turnipPrefab, frameTurnip);
  if (!copy) return;
  copy->SetPosition(item->Position());
  const Vec3 crate{Random::Float(kCrateLeft, kCrateRight), kCrateY, 1};
  TweenUtil::MoveTo(copy, Object(), crate, kFlySeconds, 0, "MoveTumip");
  TweenUtil::ScaleTo(copy, Object(), kInCrate, kFlySeconds, 0, "");
}

// ---- Undoing an attempt

void Num9Manager::GoOriginal() {
  if (playNextArea) return;
  // Raised before the routine starts, because ResetValue lowers it at the routine's end; in the
  // other order a routine that finished at once would leave it raised.
  reseting = true;
  Start(ResetItem());
  if (stepIndex == 2) {
    TweenUtil::MoveTo(hand, Object(), kHandHome, kToolHomeSeconds, 0, "MoveHand");
  } else {
    TweenUtil::MoveTo(kettle, Object(), kKettleHome, kToolHomeSeconds, 0, "MoveHand");
    if (kettleArmature) kettleArmature->Play(anim::kTiltBack);
  }
}

void Num9Manager::kettleEventHandler(const std::string& type, const ArmatureEvent& event) {
  if (type != Armature::kComplete || !kettleArmature) return;
  if (event.animation == anim::kTilt) kettleArmature->Play(anim::kPour);
  if (event.animation == anim::kTiltBack) kettleArmature->Play(anim::kUpright);
}

Routine Num9Manager::ResetItem() {
  if (isEnd) co_return;  // The frame clears `reseting` once the finger is up.
  if (triggerIndex < 0) {
    ResetValue();
    co_return;
  }
  // With triggerIndex at 3, turnips 3, 2, 1 and 0 go back, 0.01 seconds apart. The size test
  // covers a name whose number lies beyond the list.
  co_await TakeBack(kPutBackGap, [this](int index) {
    if (index < static_cast<int>(turnipList.size()) && turnipList[static_cast<size_t>(index)]) {
      turnipList[static_cast<size_t>(index)]->ResetItem();
    }
  });
  if (stepIndex == 2 && frameTurnip) {
    for (const ObjectRef& copy : frameTurnip->Children()) copy->Destroy();
  }
  ResetValue();
}

// Makes ready for a fresh attempt within the same round: stepIndex stays, but the tail is shut
// until the drag passes "collider2" again.
void Num9Manager::ResetValue() {
  triggerIndex = -1;
  reseting = false;
  if (collider3) collider3->SetEnabled(false);
  collider3Enable = false;
  movePathIndex = 0;
}

// ---- The demonstration, until the child drags

Routine Num9Manager::ShowHint() {
  // CheckItem and ResetItem both return early while isEnd is set, so without this the tool would
  // pass the turnips without effect and nothing would be put back.
  isEnd = false;
  if (pathNodes.empty()) co_return;
  // t takes 34 values, 0, 0.03, 0.06 and so on up to 0.99; the curve's very end at 1 is not
  // visited.
  for (float t = 0; t < 1; t += kHintStep) {
    const Vec3 point = PointOnCurve(pathNodes, t);
    if (const ObjectRef tool = Tool()) tool->SetPosition({Vec2(point), tool->Position().z});
    CheckItem(point);
    co_await Seconds(kHintWait);
  }
  // The hint reaches turnips through the same CheckItem as a drag does, so it has to be undone
  // like a failed attempt.
  GoOriginal();
}

// ---- Towards the cards

void Num9Manager::PlayNextAreaExtra() {
  BaseNumManager::PlayNextAreaExtra();
  if (kettle) kettle->SetActive(false);
  if (hand) hand->SetActive(false);
  // area1 is destroyed only when the scroll is over, so the field is emptied here, before the
  // background starts to move.
  for (const ObjectRef& item : itemList) {
    if (item) item->Destroy();
  }
  if (frameTurnip) frameTurnip->Destroy();
  if (const ObjectRef crate = area1 ? area1->Child("frame") : nullptr) crate->Destroy();
}

// Replaces the frame's version without calling it, since this card's item uses animation "3" where
// the frame plays "2".
void Num9Manager::ActionItemComplete(ObjectRef chooseItem) {
  if (!chooseItem) return;
  if (const Ref<Armature> item = chooseItem->Get<Armature>()) item->Play(anim::kCardItem);
}

}  // namespace starpath
