/*
 * Runs the finger through one drag: a press on the start marker opens it, frames with the finger
 * held move the tool along the current leg, a slip calls GoOriginal, and the end marker or a lift
 * closes it. OnFrame handles press and lift before the drag step, so a press already counts as a
 * drag in its own frame. The flags isTouched, reseting and isEnd are shared with the derived
 * games, which supply the hooks. Items test themselves against the tool and answer by broadcast.
 */
#include "numbers/frame/drag_game.h"

#include "core/events/messenger.h"
#include "engine/input/input.h"
#include "numbers/frame/path_rules.h"

namespace starpath {
namespace {

constexpr std::string_view kStart = "start";
constexpr std::string_view kEnd = "end";

Ref<MovePath> LegNamed(std::string_view name) {
  const ObjectRef object = SceneObject::Find(name);
  return object ? object->Get<MovePath>() : nullptr;
}

}  // namespace

// ---- An item along the digit

STARPATH_REGISTER(ReachItem);

void ReachItem::Describe(Class<ReachItem>& c) {
  c.Field("rectSize", &ReachItem::rectSize).Field("itemStatus", &ReachItem::itemStatus);
  c.Operation("CheckItem", &ReachItem::CheckItem);
}

void ReachItem::OnStart() {
  itemStatus = 0;
  rectSize = reach_;
}

void ReachItem::CheckItem(Vec2 point) {
  // The square is centred on `point`, and the item's own position is what is tested. itemStatus is
  // not changed here, so Reached has to set it, or the next check in range would call it again.
  if (itemStatus != 0 || !InReach(point, rectSize, Vec2(Object()->Position()))) return;
  Reached();
}

void ReachItem::Tell() {
  Messenger<ObjectRef>::Broadcast(DragGame::kItemTrigger, Object());
}

// ---- The game

STARPATH_REGISTER(DragGame);

void DragGame::Describe(Class<DragGame>& c) {
  using Self = DragGame;
  c.Field("isTouched", &Self::isTouched).Field("reseting", &Self::reseting).Field("isEnd", &Self::isEnd);
  c.Field("stepIndex", &Self::stepIndex).Field("totalStep", &Self::totalStep);
  c.Field("movePathIndex", &Self::movePathIndex).Field("triggerIndex", &Self::triggerIndex);
  c.Field("isGuideing", &Self::isGuideing);
  c.Field("movePath1", &Self::movePath1)
      .Field("movePath2", &Self::movePath2)
      .Field("movePath3", &Self::movePath3);
  c.Operation("OnTweenComplete", &Self::OnTweenComplete)
      .Operation("MovePathComplete", &Self::MovePathComplete);
  c.Operation("Guide", &Self::Guide).Operation("StopGuide", &Self::StopGuide);
}

void DragGame::FindLegs() {
  movePath1 = LegNamed("movePath1");
  movePath2 = LegNamed("movePath2");
  movePath3 = LegNamed("movePath3");
  for (const Ref<MovePath>& leg : {movePath1, movePath2}) {
    // The third leg gets no handler, as there is no leg after it to hand over to.
    if (leg) leg->OnMoveComplete = [this](const ObjectRef& path) { MovePathComplete(path); };
  }
}

void DragGame::MoveAlongLegs(const ObjectRef& tool) {
  for (const Ref<MovePath>& leg : {movePath1, movePath2, movePath3}) {
    if (leg) leg->moveItem = tool;
  }
}

Ref<MovePath> DragGame::Leg() const {
  if (movePathIndex == 0) return movePath1;
  if (movePathIndex == 1) return movePath2;
  return movePath3;
}

void DragGame::MovePathComplete(ObjectRef path) {
  if (!path) return;
  if (path->name == "movePath1") movePathIndex = 1;
  if (path->name == "movePath2") movePathIndex = 2;
}

// ---- The finger

void DragGame::OnFrame() {
  if (Input::Pressed()) Press();
  if (Input::Released()) Lift();
  if (!isTouched) {
    // With no drag held, a triggerIndex below 0 ends the reset, and presses are taken again from
    // the next frame.
    if (reseting && triggerIndex < 0) reseting = false;
    return;
  }
  if (!reseting && !isEnd) DragStep();
}

void DragGame::Press() {
  if (isTeaching || playNextArea || isTouched || reseting) return;
  const ObjectRef under = TouchedObject();
  if (!under || under->name != kStart) return;
  isTouched = true;
  isEnd = false;
  BeginDrag();
}

void DragGame::Lift() {
  if (isTeaching) return;
  isTouched = false;
  if (!reseting) GoOriginal();
  if (InPlay() && audioEffects) audioEffects->Stop();
}

void DragGame::DragStep() {
  const ObjectRef under = TouchedObject();
  if (!under) {
    GoOriginal();
    return;
  }
  if (under->name == kEnd && EndIsOpen()) {
    isEnd = true;
    ReachEnd();
    return;
  }
  if (!OnShape(under->name)) return;
  if (isGuideing) StopGuide();
  FollowShape(under->name);
  if (const Ref<MovePath> leg = Leg()) leg->Move(TouchPoint());
  // The tool moves first, so the items are tested against where it is now and not where it was a
  // frame ago.
  if (const ObjectRef tool = Tool()) CheckItem(tool->Position());
}

}  // namespace starpath
