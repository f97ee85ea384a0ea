/*
 * Turns a dragged finger into node-by-node steps of a tool, with plants that answer the tool
 * through a message. PlayStep brings in the tool and calls Play, which sets up a stroke; the end
 * of a stroke's last move path calls Play again, and once the strokes run out Play goes back to
 * PlayStep. During a drag the move path is driven first, then the unseen guide is compared with
 * the next node, and MoveItem hands that node to the plants. The hint walks the same nodes with
 * the same counter, so GoOriginal can undo either one.
 */
#include "numbers/digit5/num5_manager.h"

#include <cmath>

#include "core/events/messenger.h"
#include "core/tween/tween_util.h"
#include "engine/input/input.h"
#include "engine/tween/path.h"
#include "numbers/frame/path_rules.h"

namespace starpath {
namespace {

constexpr auto kItemTrigger = "ItemTrigger";
constexpr int kHarvest = 2;

// The seed bag hangs above and to the right of the node that it sows.
constexpr Vec3 kSowingHold{0.37f, 0.5f, 0};
// Where the tools rest: the seed bag above the first stroke, and above the second once the first is
// sown; the harvester at the top of the upright, and at the start of the bar, turned to face along it.
constexpr Vec3 kBagHome{0.05f, 2.42f, 1};
constexpr float kBagHomeSpeed = 7;
constexpr Vec3 kBagOverBar{0.55f, 2.77f, 1};
constexpr Vec3 kHarvesterHome{-0.53f, 2.14f, 1};
constexpr Vec3 kHarvesterAtBar{-0.53f, 1.72f, 1};
constexpr Vec3 kHarvesterToBar{-0.8f, 1.75f, 1};
constexpr Vec3 kFacingBar{0, 0, 90};
constexpr float kToolMoveSeconds = 0.5f;
constexpr float kHarvesterHomeSeconds = 0.3f;
constexpr float kHarvesterBarHomeSeconds = 1;
constexpr float kToolShowSeconds = 0.5f;

constexpr float kPlantCutSeconds = 0.5f;
constexpr float kPutBackGap = 0.07f;

// The hint: the tool walks the first nodes of the stroke, one every tenth of a second.
constexpr int kHintNodes = 7;
constexpr float kHintNodeWait = 0.1f;

namespace anim {
constexpr const char* kGrow = "1";
constexpr const char* kSway = "2";
constexpr const char* kSink = "3";
}  // namespace anim

// Leaves z out. Exact float comparison works here because both sides are copies of the same path
// nodes, not computed positions.
bool Same(Vec3 a, Vec3 b) {
  return Vec2(a) == Vec2(b);
}

}  // namespace

// ---- A wheat plant

STARPATH_REGISTER(Num5Wheat);

void Num5Wheat::Describe(Class<Num5Wheat>& c) {
  c.Field("itemStatus", &Num5Wheat::itemStatus).Field("rectSize", &Num5Wheat::rectSize);
  c.Field("armature", &Num5Wheat::armature);
  c.Operation("CheckInTouch", &Num5Wheat::CheckInTouch).Operation("ResetItem", &Num5Wheat::ResetItem);
  c.Operation("CheckItem", &Num5Wheat::CheckItem).Operation("ResetItemStatus", &Num5Wheat::ResetItemStatus);
}

void Num5Wheat::OnStart() {
  armature = Object()->Get<Armature>();
  if (!armature) return;
  // The name check matters because the sinking animation completes here too, and a plant put back
  // must not start to sway.
  armature->onComplete.Add(this, [this](const std::string& type, const ArmatureEvent& event) {
    if (type == Armature::kComplete && event.animation == anim::kGrow) armature->Play(anim::kSway);
  });
}

void Num5Wheat::CheckInTouch(Vec2 point, bool scaleZero) {
  if (!InReach(point, rectSize, Vec2(Object()->Position()))) return;
  // The message goes out before the plant changes, so the manager can record how far the attempt
  // has come. Status 1 then makes CheckItem pass over this plant until it is reset.
  Messenger<ObjectRef>::Broadcast(kItemTrigger, Object());
  if (scaleZero) {
    TweenUtil::ScaleTo(Object(), Object(), Vec3(0), kPlantCutSeconds, 0, "");
  } else if (armature) {
    armature->Play(anim::kGrow);
  }
  itemStatus = 1;
}

void Num5Wheat::ResetItem(bool scaleZero) {
  if (scaleZero) {
    TweenUtil::ScaleTo(Object(), Object(), Vec3(1), kPlantCutSeconds, 0, "");
  } else if (armature) {
    armature->Play(anim::kSink);
  }
  itemStatus = 0;
}

// ---- The game

STARPATH_REGISTER(Num5Manager);

void Num5Manager::Describe(Class<Num5Manager>& c) {
  using Self = Num5Manager;
  c.Field("stepIndex", &Self::stepIndex).Field("totalStep", &Self::totalStep);
  c.Field("strokesNum", &Self::strokesNum).Field("totalStrokes", &Self::totalStrokes);
  c.Field("movePathIndex", &Self::movePathIndex).Field("nodeIndex", &Self::nodeIndex);
  c.Field("pathNodes", &Self::pathNodes).Field("triggerIndex", &Self::triggerIndex);
  c.Field("rectSize", &Self::rectSize).Field("isGuideing", &Self::isGuideing);
  c.Field("moveItem", &Self::moveItem).Field("armatureMoveItem", &Self::armatureMoveItem);
  c.Field("ItemIdleAnimName", &Self::ItemIdleAnimName).Field("ItemMoveAnimName", &Self::ItemMoveAnimName);
  c.Field("scaleZero", &Self::scaleZero)
      .Field("isTouched", &Self::isTouched)
      .Field("reseting", &Self::reseting);
  c.Operation("OnTweenComplete", &Self::OnTweenComplete);
  c.Operation("Guide", &Self::Guide).Operation("StopGuide", &Self::StopGuide);
  c.Operation("PlayStep", &Self::PlayStep)
      .Operation("Play", &Self::Play)
      .Operation("GoOriginal", &Self::GoOriginal);
  c.Operation("GetTouchContainsPoint", &Self::GetTouchContainsPoint).Operation("MoveItem", &Self::MoveItem);
  c.Operation("CheckItem", &Self::CheckItem).Operation("ItemTrigger", &Self::ItemTrigger);
  c.Operation("MovePathComplete", &Self::MovePathComplete);
  c.Operation(
      "ResetItem", +[](Self& self) { self.Start(self.ResetItem()); });
}

void Num5Manager::OnStart() {
  BaseStart(5);
  ItemIdleAnimName = "jingzhi";
  ItemMoveAnimName = "dao";
  triggerIndex = -1;
  virtualMoveItem = SceneObject::Find("virtualMoveItem");
  for (const char* name : {"movePath1", "movePath2", "movePath3"}) {
    const ObjectRef path = SceneObject::Find(name);
    // A missing path still takes its place as null, so that movePathIndex 0 to 2 keeps matching
    // movePath1 to movePath3; Drag checks for the null.
    movePaths.push_back(path ? path->Get<MovePath>() : nullptr);
  }
  starts = {ColliderOf(SceneObject::Find("start1")), ColliderOf(SceneObject::Find("start2"))};
  colliders = {ColliderOf(SceneObject::Find("collider1")), ColliderOf(SceneObject::Find("collider2"))};
  paths = SceneObject::Find("paths");
  scaleZero = false;
  rectSize = Num5Wheat::kReach;
  stepIndex = 0;
  totalStep = 2;
  strokesNum = 0;
  totalStrokes = 2;
  Messenger<ObjectRef>::AddListener(kItemTrigger, this, &Num5Manager::ItemTrigger);
  for (int stroke = 1; stroke <= totalStrokes; ++stroke) {
    // Keyed from 1, as strokesNum counts. Children without a Num5Wheat leave no gap, so the index
    // used in ResetItem refers to this filtered list, in child order.
    std::vector<Ref<Num5Wheat>>& plants = dicWheatScript[stroke];
    const ObjectRef parent = SceneObject::Find("strokes" + std::to_string(stroke));
    for (const ObjectRef& child : parent ? parent->Children() : std::vector<ObjectRef>{}) {
      if (const Ref<Num5Wheat> plant = child->Get<Num5Wheat>()) plants.push_back(plant);
    }
  }
  for (const Ref<MovePath>& path : movePaths) {
    if (path) path->OnMoveComplete = [this](ObjectRef mover) { MovePathComplete(mover); };
  }
}

void Num5Manager::OnDestroy() {
  Messenger<ObjectRef>::RemoveListener(kItemTrigger, this, &Num5Manager::ItemTrigger);
}

void Num5Manager::BeginPlay() {
  PlayStep();
  PlayAudioDub("num5/num5_dub1", false);
}

// ---- Steps and strokes

void Num5Manager::PlayStep() {
  // Zero because Play raises the number before using it. stepIndex goes from 0 to 1, 2 and then 3,
  // which is past totalStep and ends the writing.
  strokesNum = 0;
  movePathIndex = 0;
  ++stepIndex;
  if (stepIndex > totalStep) {
    // This shuts press, lift and drag in OnFrame, so the release that would have stopped the
    // tool's sound is no longer handled; the sound is stopped below instead.
    playNextArea = true;
    if (armatureMoveItem) armatureMoveItem->Play(ItemIdleAnimName);
    TweenUtil::ScaleTo(moveItem, Object(), Vec3(0), kToolShowSeconds, 0, "");
    if (audioEffects) audioEffects->Stop();
    PlayAudioDubAndCallback("num5/num5_dub3", [this] { Start(PlayNextArea()); });
    return;
  }
  if (moveItem) moveItem->Destroy();
  moveItem = area1 ? area1->Child("moveItem" + std::to_string(stepIndex)) : nullptr;
  armatureMoveItem = moveItem ? moveItem->Get<Armature>() : nullptr;
  if (stepIndex == kHarvest) {
    TweenUtil::ScaleTo(moveItem, Object(), Vec3(1), kToolShowSeconds, 0, "");
    PlayAudioDub("num5/num5_dub2", false);
  }
  Play();
}

void Num5Manager::Play() {
  if (stepIndex == kHarvest) scaleZero = true;
  nodeIndex = 0;
  isTouched = false;  // The next stroke begins with a new press on its start.
  reseting = false;
  ++strokesNum;
  // With two strokes the third call lands here, and PlayStep sets strokesNum back to 0 before it
  // starts the next step's first stroke.
  if (strokesNum > totalStrokes) {
    PlayStep();
    return;
  }
  EnableStroke(strokesNum);
  triggerIndex = -1;
  const ObjectRef path = paths ? paths->Child("path" + std::to_string(strokesNum)) : nullptr;
  const Ref<NodePath> nodes = path ? path->Get<NodePath>() : nullptr;
  pathNodes = nodes ? nodes->nodes : std::vector<Vec3>{};
  if (stepIndex == kHarvest) {
    // Sowing left these plants at status 1, and CheckItem would pass over them. Clearing it
    // without an animation makes the standing wheat reachable again.
    for (const Ref<Num5Wheat>& plant : PlantsOf(strokesNum)) plant->ResetItemStatus();
  }
  Guide();
}

void Num5Manager::EnableStroke(int stroke) {
  for (size_t i = 0; i < starts.size(); ++i) {
    // Index 0 belongs to stroke 1. The loop is bounded by starts but also indexes colliders, so
    // both lists must have the same length.
    const bool on = static_cast<int>(i) + 1 == stroke;
    Switch(starts[i], on);
    Switch(colliders[i], on);
  }
}

void Num5Manager::MovePathComplete(ObjectRef path) {
  const std::string_view name = NameOf(path);
  if (name == "movePath1") {
    movePathIndex = 1;
  } else if (name == "movePath2") {
    // The first stroke spans two move paths, so it ends here and not at movePath1. Play clears
    // isTouched, which means that the finger must press again on the new start before index 2 is
    // driven.
    movePathIndex = 2;
    if (stepIndex == kHarvest) {
      TweenUtil::MoveTo(moveItem, Object(), kHarvesterToBar, kToolMoveSeconds, 0, "");
      TweenUtil::RotateTo(moveItem, Object(), kFacingBar, kToolMoveSeconds, 0, "");
    } else {
      if (armatureMoveItem) armatureMoveItem->Play(ItemIdleAnimName);
      TweenUtil::MoveTo(moveItem, Object(), kBagOverBar, kToolMoveSeconds, 0, "");
    }
    Play();
  } else if (name == "movePath3") {
    Play();
  }
}

// ---- The finger

void Num5Manager::OnFrame() {
  if (Input::Pressed() && !isTeaching && !playNextArea && !isTouched && !reseting) Press();
  if (Input::Released() && !isTeaching && !playNextArea) Lift();
  if (isTouched && !playNextArea) Drag();
}

void Num5Manager::Press() {
  if (!NameOf(TouchedObject()).starts_with("start")) return;
  isTouched = true;
  if (armatureMoveItem) armatureMoveItem->Play(ItemMoveAnimName);
  PlayAudioEffect(stepIndex == kHarvest ? "num5/harvester" : "num5/seed", true);
}

void Num5Manager::Lift() {
  if (audioEffects) audioEffects->Stop();
  if (armatureMoveItem) armatureMoveItem->Play(ItemIdleAnimName);
  isTouched = false;
  // A put-back already under way is left to finish; a second ResetItem would run over the same
  // plants alongside it.
  if (!reseting) GoOriginal();
}

// Only the move paths decide where the guide goes; the finger may stray from the stroke.
void Num5Manager::Drag() {
  if (isGuideing) StopGuide();
  const size_t index = static_cast<size_t>(movePathIndex);
  if (index < movePaths.size() && movePaths[index]) movePaths[index]->Move(TouchPoint());
  if (virtualMoveItem) GetTouchContainsPoint(Vec2(virtualMoveItem->Position()));
}

// The tool takes the next node once the guide has it within reach, one node a frame at most, and only
// as part of the unbroken run of reachable nodes that starts there.
void Num5Manager::GetTouchContainsPoint(Vec2 point) {
  // With nodeIndex 4 and nodes 4, 5 and 7 in reach, the run is 4, 5, since 7 follows 6 and not 5,
  // and the tool goes to 4. With just 5 and 6 in reach, the run lacks node 4 and the tool stays
  // where it is, so a node cannot be skipped.
  std::vector<Vec3> run;
  for (size_t i = static_cast<size_t>(std::max(nodeIndex, 0)); i < pathNodes.size(); ++i) {
    if (!InReach(point, rectSize, Vec2(pathNodes[i]))) continue;
    if (run.empty() || Same(pathNodes[i - 1], run.back())) run.push_back(pathNodes[i]);
  }
  if (nodeIndex < 0 || static_cast<size_t>(nodeIndex) >= pathNodes.size()) return;
  const Vec3 next = pathNodes[static_cast<size_t>(nodeIndex)];
  for (const Vec3& node : run) {
    if (!Same(node, next)) continue;
    MoveItem(next);
    ++nodeIndex;
    return;
  }
}

void Num5Manager::MoveItem(Vec3 node) {
  if (!moveItem) return;
  if (stepIndex == kHarvest) {
    // The harvester faces the way to the next node: its lower side, where the blades are, leads.
    const auto at = std::find_if(pathNodes.begin(), pathNodes.end(), [&](Vec3 n) { return Same(n, node); });
    // The last node has no next one, so the harvester keeps the angle it had on arriving there.
    if (at != pathNodes.end() && at + 1 != pathNodes.end()) {
      const Vec2 way = Vec2(*(at + 1)) - Vec2(node);
      // Zero degrees points straight down: a way of (0, -1) gives atan2(0, 1) = 0. A way to the
      // right, (1, 0), gives 90, the same angle as kFacingBar.
      moveItem->SetAngles({0, 0, glm::degrees(std::atan2(way.x, -way.y))});
    }
    moveItem->SetPosition({node.x, node.y, 0});
  } else {
    moveItem->SetPosition(Vec3(node.x, node.y, 0) + kSowingHold);
  }
  // Plants are measured from the node and not from the tool, so the seed bag's offset does not
  // change which wheat grows.
  CheckItem(node);
}

void Num5Manager::CheckItem(Vec3 node) {
  if (strokesNum < 1 || strokesNum > totalStrokes) return;
  for (const Ref<Num5Wheat>& plant : PlantsOf(strokesNum)) plant->CheckItem(Vec2(node), scaleZero);
}

void Num5Manager::ItemTrigger(ObjectRef plant) {
  if (reseting) return;
  Reach(plant, "item");
}

const std::vector<Ref<Num5Wheat>>& Num5Manager::PlantsOf(int stroke) {
  return dicWheatScript[stroke];
}

// ---- Undoing an attempt

void Num5Manager::GoOriginal() {
  // nodeIndex 0 means that no node has been taken. This also covers the lift after a finished
  // stroke: Play has cleared nodeIndex, and the tool must stay at the new start.
  if (playNextArea || pathNodes.size() <= 1 || nodeIndex == 0) return;
  if (stepIndex == kHarvest && strokesNum == 1) {
    TweenUtil::RotateTo(moveItem, Object(), Vec3(0), kHarvesterHomeSeconds, 0, "");
    TweenUtil::MoveTo(moveItem, Object(), kHarvesterHome, kHarvesterHomeSeconds, 0, "");
  } else if (stepIndex == kHarvest) {
    TweenUtil::MoveTo(moveItem, Object(), kHarvesterAtBar, kHarvesterBarHomeSeconds, 0, "");
  } else {
    TweenUtil::MoveTo(moveItem, Object(), kBagHome, 0, kBagHomeSpeed, "");
  }
  Start(ResetItem());
  // Stroke 1 may have got as far as its second move path and must start over from the first.
  // Stroke 2 has a single path, so its index stands.
  if (strokesNum == 1) movePathIndex = 0;
}

// Every plant up to the farthest one reached goes back, from it down to the first.
Routine Num5Manager::ResetItem() {
  // Stays on through the waits between plants, so OnFrame accepts no press until the wheat is
  // back.
  reseting = true;
  co_await TakeBack(kPutBackGap, [this](int index) {
    const std::vector<Ref<Num5Wheat>>& plants = PlantsOf(strokesNum);
    if (index < static_cast<int>(plants.size())) plants[static_cast<size_t>(index)]->ResetItem(scaleZero);
  });
  nodeIndex = 0;
  reseting = false;
}

// ---- The hint, until the child drags

Routine Num5Manager::ShowHint() {
  if (armatureMoveItem) armatureMoveItem->Play(ItemMoveAnimName);
  while (nodeIndex < kHintNodes && static_cast<size_t>(nodeIndex) < pathNodes.size()) {
    const Vec3 node = pathNodes[static_cast<size_t>(nodeIndex)];
    MoveItem(node);
    // MoveItem checks the plants itself but returns early without a tool; this call covers that
    // case, and plants already reached are passed over by status.
    CheckItem(node);
    ++nodeIndex;
    co_await Seconds(kHintNodeWait);
  }
  if (armatureMoveItem) armatureMoveItem->Play(ItemIdleAnimName);
  // Once nodes have been walked nodeIndex is above 0, so the hint is undone just like a child's
  // broken-off attempt.
  GoOriginal();
}

}  // namespace starpath
