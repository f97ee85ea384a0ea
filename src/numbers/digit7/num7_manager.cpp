#include "numbers/digit7/num7_manager.h"

#include "core/events/messenger.h"
#include "core/tween/tween_util.h"
#include "engine/base/random.h"
#include "engine/tween/path.h"
#include "numbers/frame/path_rules.h"

namespace starpath {
namespace {

// Where the hand waits, at the star where the 7 begins.
constexpr Vec3 kHandHome{-0.91f, 1.63f, 1};
constexpr float kHandShowSeconds = 0.8f;
constexpr float kHandHomeSeconds = 0.3f;
constexpr float kHandHideSeconds = 0.5f;

constexpr float kLeafGrowSeconds = 0.5f;
constexpr float kLeafShrinkSeconds = 1;
constexpr float kTakeBackGap = 0.01f;

// The basket: a picked bunch lands somewhere along its opening, at this speed.
constexpr float kBasketLeft = 2.53f, kBasketSpread = 1.41f, kBasketY = -2.74f;
constexpr float kGrapeSpeed = 6;
constexpr float kGrapeSwapSeconds = 0.5f;  // To shrink in the basket, and to grow back on the vine.

constexpr float kHintStep = 0.03f;  // Of the way along the vine, each frame of the hint.

namespace name {
constexpr std::string_view kStart = "start";
constexpr std::string_view kBody = "collider";
}  // namespace name

namespace text {
constexpr auto kScaleZeroForGrape = "ScaleZeroForGrape";
}  // namespace text

}  // namespace

// ---- A leaf

STARPATH_REGISTER(Num7Leaf);

void Num7Leaf::Describe(Class<Num7Leaf>& c) {
  c.Operation("ResetItem", &Num7Leaf::ResetItem);
}

void Num7Leaf::Reached() {
  Tell();
  itemStatus = 1;
  TweenUtil::ScaleTo(Object(), Object(), Vec3(1), kLeafGrowSeconds, 0, "ScaleNormal");
}

void Num7Leaf::ResetItem() {
  itemStatus = 0;
  TweenUtil::ScaleTo(Object(), Object(), Vec3(0), kLeafShrinkSeconds, 0, "ScaleZero");
}

// ---- A bunch of grapes

STARPATH_REGISTER(Num7Grape);

void Num7Grape::Describe(Class<Num7Grape>& c) {
  c.Field("originalPosition", &Num7Grape::originalPosition);
  c.Operation("ResetItem", &Num7Grape::ResetItem).Operation("OnTweenComplete", &Num7Grape::OnTweenComplete);
}

void Num7Grape::OnStart() {
  ReachItem::OnStart();
  originalPosition = Object()->LocalPosition();
}

void Num7Grape::Reached() {
  Tell();
  itemStatus = 1;
  const Vec3 inBasket{kBasketLeft + Random::Float(0, kBasketSpread), kBasketY, 1};
  TweenUtil::MoveTo(Object(), Object(), inBasket, 0, kGrapeSpeed, "MoveGrapeForGrape");
}

void Num7Grape::ResetItem() {
  itemStatus = 0;
  TweenUtil::ScaleTo(Object(), Object(), Vec3(0), kGrapeSwapSeconds, 0, text::kScaleZeroForGrape);
}

void Num7Grape::OnTweenComplete(const std::string& text) {
  if (text != text::kScaleZeroForGrape) return;
  // Picked again while it shrank: it is on its way to the basket, so it only grows back.
  if (itemStatus == 0) {
    Tween::Stop(Object());  // A flight that has not landed yet would carry it off again.
    Object()->SetLocalPosition(originalPosition);
  }
  TweenUtil::ScaleTo(Object(), Object(), Vec3(1), kGrapeSwapSeconds, 0, "ResetScaleForGrape");
}

// ---- The game

STARPATH_REGISTER(Num7Manager);

void Num7Manager::Describe(Class<Num7Manager>& c) {
  using Self = Num7Manager;
  c.Field("leafs", &Self::leafs).Field("hand", &Self::hand);
  c.Field("itemList", &Self::itemList).Field("pathNodes", &Self::pathNodes);
  c.Operation("PlayStep", &Self::PlayStep).Operation("ShowHand", &Self::ShowHand);
  c.Operation("CheckItem", &Self::CheckItem).Operation("ItemTrigger", &Self::ItemTrigger);
  c.Operation("GoOriginal", &Self::GoOriginal);
  c.Operation(
      "ResetItem", +[](Self& self) { self.Start(self.ResetItem()); });
}

void Num7Manager::OnStart() {
  BaseStart(7);
  stepIndex = 0;
  totalStep = 2;
  triggerIndex = -1;
  leafs = area1 ? area1->Child("leafs") : nullptr;
  hand = area1 ? area1->Child("hand") : nullptr;
  itemList = leafs ? leafs->Children() : std::vector<ObjectRef>{};
  Messenger<ObjectRef>::AddListener(kItemTrigger, this, &Num7Manager::ItemTrigger);
  const ObjectRef guidePath = SceneObject::Find("guidePath");
  if (const Ref<NodePath> nodes = guidePath ? guidePath->Get<NodePath>() : nullptr) pathNodes = nodes->nodes;
  FindLegs();
}

void Num7Manager::OnDestroy() {
  Messenger<ObjectRef>::RemoveListener(kItemTrigger, this, &Num7Manager::ItemTrigger);
}

void Num7Manager::BeginPlay() {
  PlayStep();
  PlayAudioDub("num7/num7_dub1", false);
}

void Num7Manager::PlayStep() {
  movePathIndex = 0;
  triggerIndex = -1;
  ++stepIndex;
  if (stepIndex <= totalStep) {
    Guide();
    return;
  }
  playNextArea = true;
  if (audioEffects) audioEffects->Stop();
  TweenUtil::ScaleTo(hand, Object(), Vec3(0), kHandHideSeconds, 0, "");
  PlayAudioDubAndCallback("num7/num7_dub3", [this] { Start(PlayNextArea()); });
}

// ---- The finger: from the star along the vine to its end

void Num7Manager::BeginDrag() {
  PlayAudioEffect(stepIndex == kLeaves ? "num7/growgrape" : "num7/pickgrape", true);
}

bool Num7Manager::OnShape(std::string_view name) const {
  return name == name::kStart || name == name::kBody;
}

void Num7Manager::ReachEnd() {
  if (stepIndex == kLeaves) ShowHand();
  PlayStep();
}

// ---- The leaves and the grapes

void Num7Manager::CheckItem(Vec3 point) {
  if (isEnd) return;
  for (const ObjectRef& item : itemList) {
    if (!item) continue;
    if (stepIndex == kGrapes) {
      if (const Ref<Num7Grape> grape = item->Get<Num7Grape>()) grape->CheckItem(Vec2(point));
    } else if (stepIndex == kLeaves) {
      if (const Ref<Num7Leaf> leaf = item->Get<Num7Leaf>()) leaf->CheckItem(Vec2(point));
    }
  }
}

void Num7Manager::ItemTrigger(ObjectRef item) {
  if (reseting) return;
  Reach(item, "item");
}

void Num7Manager::ShowHand() {
  if (hand) {
    hand->SetPosition(kHandHome);
    TweenUtil::ScaleTo(hand, Object(), Vec3(1), kHandShowSeconds, 0, "ShowHand");
  }
  PlayAudioDub("num7/num7_dub2", false);
}

// ---- Undoing a trace

void Num7Manager::GoOriginal() {
  if (playNextArea) return;
  Start(ResetItem());
  if (stepIndex == kGrapes) TweenUtil::MoveTo(hand, Object(), kHandHome, kHandHomeSeconds, 0, "MoveHand");
}

// From the farthest item reached back to the first, reached or not; a finished trace keeps what it did.
Routine Num7Manager::ResetItem() {
  if (isEnd) co_return;
  reseting = true;
  if (triggerIndex < 0) {
    reseting = false;
    co_return;
  }
  while (triggerIndex >= 0) {
    if (PutBack(triggerIndex)) co_await Seconds(kTakeBackGap);
    --triggerIndex;
  }
  reseting = false;
  movePathIndex = 0;
}

// Whether the item at `index` has a part in this step, which is then put back.
bool Num7Manager::PutBack(int index) {
  if (index >= static_cast<int>(itemList.size()) || !itemList[static_cast<size_t>(index)]) return false;
  const ObjectRef& item = itemList[static_cast<size_t>(index)];
  if (stepIndex == kGrapes) {
    const Ref<Num7Grape> grape = item->Get<Num7Grape>();
    if (grape) grape->ResetItem();
    return grape != nullptr;
  }
  const Ref<Num7Leaf> leaf = item->Get<Num7Leaf>();
  if (leaf) leaf->ResetItem();
  return leaf != nullptr;
}

// ---- The hint: along the vine, growing leaves in the first trace and carrying the hand in the second

Routine Num7Manager::ShowHint() {
  if (pathNodes.empty()) co_return;
  for (float percent = 0; percent < 1; percent += kHintStep) {
    const Vec3 point = PointOnCurve(pathNodes, percent);
    if (stepIndex == kGrapes && hand) hand->SetPosition({point.x, point.y, hand->Position().z});
    if (stepIndex == kLeaves) CheckItem(point);
    co_await Seconds(WritePath::kStepWait);
  }
  GoOriginal();
}

// ---- On to the cards

void Num7Manager::PlayNextAreaExtra() {
  BaseNumManager::PlayNextAreaExtra();
  if (hand) hand->SetActive(false);
  for (const ObjectRef& item : leafs ? leafs->Children() : std::vector<ObjectRef>{}) item->Destroy();
  if (const ObjectRef trellis = area1 ? area1->Child("frame") : nullptr) trellis->Destroy();
}

}  // namespace starpath
