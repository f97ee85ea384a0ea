/*
 * Runs a digit traced in two passes, the first shrinking clouds out of the way and the second
 * lighting stars. PlayStep opens each pass and, after the last, leads on to the cards. During a
 * drag, ChangeCollider moves a window of open stroke colliders along the figure while CheckItem
 * offers the finger's position to the current items. Reached items come back through ItemTrigger,
 * and triggerIndex marks how far an undo has to go. GoOriginal and ResetItem take an attempt back,
 * and the demonstration ends through the same route.
 */
#include "numbers/digit8/num8_manager.h"

#include "core/events/messenger.h"
#include "core/tween/tween_util.h"
#include "engine/physics/collider.h"
#include "engine/tween/path.h"

namespace starpath {
namespace {

// Hand and ship share this resting place, so an undone attempt begins from the same spot in both
// passes.
constexpr Vec3 kToolHome{0.58f, 0.32f, 1};
constexpr float kToolHomeSeconds = 0.3f;
// A scale, not a position: the hand is shown at 0.7 of its full width and height.
constexpr Vec3 kHandShown{0.7f, 0.7f, 0};
constexpr float kHandSeconds = 0.5f;
constexpr float kShipShowSeconds = 0.8f;
constexpr float kShipHideSeconds = 0.5f;
constexpr float kItemSeconds = 0.5f;
constexpr float kPutBackGap = 0.01f;

// The demonstration: the tool visits the first nodes of the path, one every tenth of a second.
constexpr int kShownNodes = 7;
constexpr float kNodeWait = 0.1f;

namespace anim {
constexpr const char* kStarDim = "1";
constexpr const char* kStarLit = "2";
}  // namespace anim

namespace name {
constexpr std::string_view kStart = "start";
constexpr const char* kStrokes1 = "strokes1";
constexpr const char* kStrokes2 = "strokes2";
constexpr const char* kStrokes3 = "strokes3";
constexpr const char* kStrokes4 = "strokes4";
}  // namespace name

}  // namespace

// ---- The clouds and the stars

STARPATH_REGISTER(Num8Cloud);
STARPATH_REGISTER(Num8Star);

void Num8Cloud::Describe(Class<Num8Cloud>& c) {
  c.Operation("ResetItem", &Num8Cloud::ResetItem);
}

// itemStatus is 1 while the cloud is shrunk away and 0 once ResetItem has begun to grow it back.
void Num8Cloud::Reached() {
  Tell();
  itemStatus = 1;
  TweenUtil::ScaleTo(Object(), Object(), Vec3(0), kItemSeconds, 0, "");
}

void Num8Cloud::ResetItem() {
  itemStatus = 0;
  TweenUtil::ScaleTo(Object(), Object(), Vec3(1), kItemSeconds, 0, "");
}

void Num8Star::Describe(Class<Num8Star>& c) {
  c.Field("armature", &Num8Star::armature);
  c.Operation("ResetItem", &Num8Star::ResetItem);
}

void Num8Star::OnStart() {
  ReachItem::OnStart();
  armature = Object()->Get<Armature>();
}

// A star without an armature still tells the game and counts as reached; only its picture stays as
// it was.
void Num8Star::Reached() {
  Tell();
  itemStatus = 1;
  if (armature) armature->Play(anim::kStarLit);
}

void Num8Star::ResetItem() {
  itemStatus = 0;
  if (armature) armature->Play(anim::kStarDim);
}

// ---- The game

STARPATH_REGISTER(Num8Manager);

void Num8Manager::Describe(Class<Num8Manager>& c) {
  using Self = Num8Manager;
  c.Field("curColliderName", &Self::curColliderName).Field("nextColliderName", &Self::nextColliderName);
  c.Field("nodeIndex", &Self::nodeIndex)
      .Field("pathNodes", &Self::pathNodes)
      .Field("itemList", &Self::itemList);
  c.Field("start", &Self::start).Field("end", &Self::end);
  c.Field("strokes1", &Self::strokes1).Field("strokes2", &Self::strokes2);
  c.Field("strokes3", &Self::strokes3).Field("strokes4", &Self::strokes4);
  c.Field("clouds", &Self::clouds)
      .Field("stars", &Self::stars)
      .Field("hand", &Self::hand)
      .Field("ship", &Self::ship);
  c.Operation("ChangeCollider", &Self::ChangeCollider).Operation("ItemTrigger", &Self::ItemTrigger);
  c.Operation("PlayStep", &Self::PlayStep).Operation("ResetCollider", &Self::ResetCollider);
  c.Operation("GoOriginal", &Self::GoOriginal).Operation("CheckItem", &Self::CheckItem);
  // ResetItem is a routine, so the operation has to hand it to Start for it to run.
  c.Operation(
      "ResetItem", +[](Self& self) { self.Start(self.ResetItem()); });
}

void Num8Manager::OnStart() {
  BaseStart(8);
  // PlayStep raises this before reading it: the first call makes it 1, the second 2, and the third
  // 3, which exceeds totalStep and ends the tracing.
  stepIndex = 0;
  totalStep = 2;
  nodeIndex = 0;
  triggerIndex = -1;
  clouds = area1 ? area1->Child("clouds") : nullptr;
  stars = area1 ? area1->Child("stars") : nullptr;
  hand = area1 ? area1->Child("hand") : nullptr;
  ship = area1 ? area1->Child("ship") : nullptr;
  start = SceneObject::Find("start");
  end = SceneObject::Find("end");
  strokes1 = SceneObject::Find(name::kStrokes1);
  strokes2 = SceneObject::Find(name::kStrokes2);
  strokes3 = SceneObject::Find(name::kStrokes3);
  strokes4 = SceneObject::Find(name::kStrokes4);
  // The first pass works on the clouds; PlayStep swaps in the stars for the second. triggerIndex
  // is a position in whichever list is current.
  itemList = clouds ? clouds->Children() : std::vector<ObjectRef>{};
  curColliderName = name::kStrokes1;
  const ObjectRef path = SceneObject::Find("path");
  const Ref<NodePath> nodes = path ? path->Get<NodePath>() : nullptr;
  if (nodes) pathNodes = nodes->nodes;
  Messenger<ObjectRef>::AddListener(kItemTrigger, this, &Num8Manager::ItemTrigger);
  FindLegs();
  ResetCollider();
}

void Num8Manager::OnDestroy() {
  // Must name the same event, object and method as the AddListener call in OnStart, or the
  // messenger would keep calling a destroyed game.
  Messenger<ObjectRef>::RemoveListener(kItemTrigger, this, &Num8Manager::ItemTrigger);
}

void Num8Manager::ResetCollider() {
  // The opening state: the start marker and the first stroke are open, and the later strokes open
  // one by one through ChangeCollider.
  SwitchCollider(start, true);
  SwitchCollider(strokes1, true);
  for (const ObjectRef& closed : {strokes2, strokes3, strokes4, end}) SwitchCollider(closed, false);
}

void Num8Manager::BeginPlay() {
  PlayStep();
  PlayAudioDub("num8/num8_dub1", false);
}

// ---- The stages

void Num8Manager::PlayStep() {
  // Back to "nothing reached", so that an undo in the new pass does not count down from where the
  // finished one stopped.
  triggerIndex = -1;
  movePathIndex = 0;
  SwitchCollider(end, false);
  SwitchCollider(start, true);
  curColliderName = name::kStrokes1;
  nextColliderName.clear();
  ++stepIndex;
  if (stepIndex == 1) TweenUtil::ScaleTo(hand, Object(), kHandShown, kHandSeconds, 0, "");
  if (stepIndex == 2) {
    TweenUtil::ScaleTo(hand, Object(), Vec3(0), kHandSeconds, 0, "");
    TweenUtil::ScaleTo(ship, Object(), Vec3(1), kShipShowSeconds, 0, "ShowHand");
    MoveAlongLegs(ship);
    itemList = stars ? stars->Children() : std::vector<ObjectRef>{};
    for (const ObjectRef& star : itemList) TweenUtil::ScaleTo(star, Object(), Vec3(1), kItemSeconds, 0, "");
    PlayAudioDub("num8/num8_dub2", false);
  }
  if (stepIndex > totalStep) {
    // From here on GoOriginal returns at once, so letting go during the closing speech cannot undo
    // the finished pass.
    playNextArea = true;
    TweenUtil::ScaleTo(ship, Object(), Vec3(0), kShipHideSeconds, 0, "");
    if (audioEffects) audioEffects->Stop();
    PlayAudioDubAndCallback("num8/num8_dub3", [this] { Start(PlayNextArea()); });
  } else {
    Guide();
  }
}

// ---- The drag

void Num8Manager::BeginDrag() {
  PlayAudioEffect(stepIndex == 1 ? "num8/cloud" : "num8/ufo", true);
}

// Two stroke names count at a time, so the finger can cross the joint between neighbouring
// colliders without having left the shape.
bool Num8Manager::OnShape(std::string_view name) const {
  return name == name::kStart || name == curColliderName || name == nextColliderName;
}

// The drag may go on to the next stroke collider, which opens the one after it and closes the one behind.
void Num8Manager::ChangeCollider(const std::string& name) {
  // The colliders are held as member pointers because the objects are looked up in OnStart, while
  // the table itself is a compile-time constant.
  struct Link {
    const char* on;
    const char* next;
    ObjectRef Num8Manager::*behind;
    ObjectRef Num8Manager::*ahead;
  };
  static constexpr Link kChain[] = {
      {name::kStrokes1, name::kStrokes2, &Num8Manager::start, &Num8Manager::strokes2},
      {name::kStrokes2, name::kStrokes3, &Num8Manager::strokes1, &Num8Manager::strokes3},
      {name::kStrokes3, name::kStrokes4, &Num8Manager::strokes2, &Num8Manager::strokes4},
      {name::kStrokes4, "", &Num8Manager::strokes3, &Num8Manager::end},
  };
  for (const Link& link : kChain) {
    // Repeated calls on the same stroke stop here. Arriving on "strokes2" while "strokes2" is
    // still the next name goes through: current becomes "strokes2", next "strokes3", strokes1
    // closes and strokes3 opens.
    if (name != link.on || nextColliderName == link.next) continue;
    curColliderName = link.on;
    nextColliderName = link.next;
    SwitchCollider(this->*link.behind, false);
    SwitchCollider(this->*link.ahead, true);
  }
}

void Num8Manager::CheckItem(Vec3 point) {
  if (isEnd) return;
  for (const ObjectRef& item : itemList) {
    if (!item) continue;
    // Asking for the shared base lets one loop serve both clouds and stars.
    if (const Ref<ReachItem> reach = item->Get<ReachItem>()) reach->CheckItem(Vec2(point));
  }
}

void Num8Manager::ItemTrigger(ObjectRef item) {
  // ResetItem is counting triggerIndex down across several waits; an arrival recorded in between
  // would disturb that count.
  if (reseting) return;
  Reach(item, stepIndex == 2 ? "star" : "cloud", -1);
}

// ---- Undoing an attempt

void Num8Manager::GoOriginal() {
  if (playNextArea) return;
  // Done at once, because ResetItem takes time and gets to ResetCollider only after its last item.
  SwitchCollider(end, false);
  SwitchCollider(start, true);
  curColliderName = name::kStrokes1;
  nextColliderName.clear();
  Start(ResetItem());
  if (stepIndex == 2) {
    TweenUtil::MoveTo(ship, Object(), kToolHome, kToolHomeSeconds, 0, "MoveShip");
  } else {
    TweenUtil::MoveTo(hand, Object(), kToolHome, kToolHomeSeconds, 0, "MoveHand");
  }
}

Routine Num8Manager::ResetItem() {
  // A finished trace keeps its result.
  if (isEnd) co_return;
  reseting = true;
  if (triggerIndex < 0) {
    reseting = false;
    co_return;
  }
  // Read once, so the routine keeps to one kind of item even if stepIndex changes during a wait.
  const bool starsOut = stepIndex == 2;
  // Counts down the member itself. With triggerIndex at 4 it visits 4, 3, 2, 1 and 0, reached or
  // not, and leaves -1.
  for (; triggerIndex >= 0; --triggerIndex) {
    const size_t index = static_cast<size_t>(triggerIndex);
    const ObjectRef item = index < itemList.size() ? itemList[index] : nullptr;
    if (starsOut) {
      // Among the stars, something that is not one is passed over at once.
      const Ref<Num8Star> star = item ? item->Get<Num8Star>() : nullptr;
      if (!star) continue;
      star->ResetItem();
    } else if (const Ref<Num8Cloud> cloud = item ? item->Get<Num8Cloud>() : nullptr) {
      cloud->ResetItem();
    }
    // In the cloud pass this wait also follows an entry that holds no cloud.
    co_await Seconds(kPutBackGap);
  }
  nodeIndex = 0;
  reseting = false;
  triggerIndex = -1;
  movePathIndex = 0;
  ResetCollider();
}

// ---- The demonstration, until the child drags

Routine Num8Manager::ShowHint() {
  // CheckItem and ResetItem both do nothing while isEnd is set, so the demonstration could neither
  // touch items nor put them back.
  isEnd = false;
  while (nodeIndex < kShownNodes && nodeIndex < static_cast<int>(pathNodes.size())) {
    const Vec3 node = pathNodes[static_cast<size_t>(nodeIndex)];
    // Takes only x and y from the node; the tool keeps its own depth.
    if (const ObjectRef tool = Tool()) tool->SetPosition({Vec2(node), tool->Position().z});
    // The demonstration really sets off the items it passes, which is why it closes with
    // GoOriginal.
    CheckItem(node);
    ++nodeIndex;
    // Seven nodes take about 0.7 seconds; a shorter path simply ends sooner.
    co_await Seconds(kNodeWait);
  }
  nodeIndex = 0;
  GoOriginal();
}

}  // namespace starpath
