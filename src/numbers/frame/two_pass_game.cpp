/*
 * Feeds the finger to the part in hand and moves a rider along a curve to match its fill. OnFrame
 * sorts out a press, a lift and a held drag; leaving the stroke or lifting calls GoOriginal, and
 * the steps of the emptying come back through OnReset for the followed parts. SetUp has to run
 * before play, as it fills partList and pathList and wires the parts' callbacks to this object.
 * This class raises `reseting` but does not lower it, and while it is up neither a press nor a
 * drag is taken.
 */
#include "numbers/frame/two_pass_game.h"

#include "engine/input/input.h"
#include "engine/tween/path.h"

namespace starpath {
namespace {

// The idle hint: up in small steps, then down twice as fast.
constexpr float kHintUp = 0.01f;
constexpr float kHintDown = 0.02f;

std::string StartOf(int stroke) {
  return "start" + std::to_string(stroke);
}

std::string StrokesOf(int stroke) {
  return "strokes" + std::to_string(stroke);
}

}  // namespace

STARPATH_REGISTER(TwoPassGame);

void TwoPassGame::Describe(Class<TwoPassGame>& c) {
  using Self = TwoPassGame;
  c.Field("partList", &Self::partList)
      .Field("writeIndex", &Self::writeIndex)
      .Field("writePath", &Self::writePath);
  c.Field("startName", &Self::startName).Field("strokesName", &Self::strokesName);
  c.Field("pathList", &Self::pathList).Field("pathIndex", &Self::pathIndex);
  c.Field("isTouched", &Self::isTouched)
      .Field("reseting", &Self::reseting)
      .Field("isGuideing", &Self::isGuideing);
  c.Operation("Guide", &Self::Guide).Operation("StopGuide", &Self::StopGuide);
  c.Operation("GoOriginal", &Self::GoOriginal);
}

void TwoPassGame::SetUp() {
  BaseStart(rules_.number);
  partList.clear();
  const std::vector<ObjectRef> children = parts ? parts->Children() : std::vector<ObjectRef>{};
  for (const ObjectRef& child : children) {
    const Ref<WritePath> part = child->Get<WritePath>();
    if (!part) continue;
    part->OnFillComplete = [this](const ObjectRef& segment) { OnFillComplete(segment); };
    part->OnResetComplete = [this](const ObjectRef& segment) { OnResetComplete(segment); };
    // The list's size before the push is this part's index: with firstFollowed 2, parts 0 and 1
    // empty without moving the rider. Children without a WritePath take no index.
    if (static_cast<int>(partList.size()) >= rules_.firstFollowed) {
      part->OnReset = [this](float fill) { OnReset(fill); };
    }
    partList.push_back(part);
  }
  pathList.clear();
  if (const ObjectRef paths = SceneObject::Find("paths")) {
    for (const ObjectRef& child : paths->Children()) {
      if (const Ref<NodePath> path = child->Get<NodePath>()) pathList.push_back(path->nodes);
    }
  }
  writeIndex = 0;
  startName = StartOf(1);
  strokesName = StrokesOf(1);
}

void TwoPassGame::UseStroke(int stroke, bool switchColliders) {
  startName = StartOf(stroke);
  strokesName = StrokesOf(stroke);
  if (!switchColliders) return;
  const int other = stroke == 1 ? 2 : 1;
  SwitchCollider(SceneObject::Find(StartOf(other)), false);
  SwitchCollider(SceneObject::Find(StrokesOf(other)), false);
  SwitchCollider(SceneObject::Find(startName), true);
  SwitchCollider(SceneObject::Find(strokesName), true);
}

void TwoPassGame::PutOnPath(const ObjectRef& item, float fraction) const {
  // A missing item, path or node list leaves everything where it is, so Ride may pass on the null
  // that Rider returns for nobody.
  if (!item || pathIndex < 0 || pathIndex >= static_cast<int>(pathList.size())) return;
  const std::vector<Vec3>& nodes = pathList[static_cast<size_t>(pathIndex)];
  if (nodes.empty()) return;
  const Vec3 point = PointOnCurve(nodes, fraction);
  item->SetPosition({point.x, point.y, item->Position().z});
}

void TwoPassGame::Ride(Moment moment, float fill) const {
  PutOnPath(Rider(moment, fill), fill);
}

// ---- The finger

void TwoPassGame::OnFrame() {
  if (Input::Pressed()) {
    Press();
  } else if (Input::Released()) {
    Lift();
    return;
  }
  // Once the game is done the last part is complete; fed on, it would finish a second time.
  if (isTouched && !reseting && !playNextArea) Drag();
}

void TwoPassGame::Press() {
  if (isTeaching || playNextArea || isTouched || reseting) return;
  const ObjectRef under = TouchedObject();
  if (!under || under->name != startName) return;
  isTouched = true;
  PlayAudioEffect(DrawingSound(), true);
}

void TwoPassGame::Lift() {
  if (isTeaching) return;
  if (audioEffects) audioEffects->Stop();
  if (isTouched && (rules_.liftWhileResetting || !reseting)) GoOriginal();
  isTouched = false;
}

void TwoPassGame::Drag() {
  const ObjectRef under = TouchedObject();
  if (!under || (under->name != startName && under->name != strokesName)) {
    // isTouched stays set, so the drag resumes without a new press once `reseting` has been
    // cleared and the finger is back on the stroke.
    GoOriginal();
    return;
  }
  if (isGuideing) StopGuide();
  if (!writePath) return;
  writePath->Fill(TouchPoint());
  Ride(Moment::Drawing, writePath->fillAmount);
}

// ---- Undoing a part

void TwoPassGame::GoOriginal() {
  // A completed part may still be filling itself to the end; emptying it at the same time would
  // set two routines against each other on one image.
  if (playNextArea || !writePath || writePath->completed) return;
  reseting = true;
  writePath->Reset();
}

void TwoPassGame::OnReset(float fill) {
  Ride(Moment::Emptying, fill);
}

// ---- The hint, until the child draws

Routine TwoPassGame::ShowHint() {
  // The hint keeps its own reference, so a part it has begun is emptied again even if writePath
  // moves on meanwhile.
  const Ref<WritePath> part = writePath;
  if (!part) co_return;
  part->Fill(0.0f);
  // hintUpTo must not exceed 1: Fill holds the amount at 1, and the loop would never end. At 0.2
  // it takes about 20 steps up and 10 down.
  while (part && part->fillAmount < rules_.hintUpTo) {
    part->Fill(part->fillAmount + kHintUp);
    Ride(Moment::Hint, part->fillAmount);
    co_await Seconds(WritePath::kStepWait);
  }
  while (part && part->fillAmount > 0) {
    part->Fill(part->fillAmount - kHintDown);
    Ride(Moment::Hint, part->fillAmount);
    co_await Seconds(WritePath::kStepWait);
  }
}

}  // namespace starpath
