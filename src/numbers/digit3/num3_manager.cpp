#include "numbers/digit3/num3_manager.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/tween/path.h"

namespace starpath {
namespace {

constexpr std::string_view kTraceArea = "collider";
constexpr float kHintFillUpTo = 0.35f;
constexpr float kHintStep = 0.005f;

namespace anim {
constexpr const char* kGrow = "2";
constexpr const char* kBloom = "4";
}  // namespace anim

// Whether the finger is on the digit: the topmost collider under it is one of the areas where it may trace.
bool OnTraceArea(Vec3 touch) {
  const Ref<Collider> collider = Physics::ColliderAt(Vec2(touch));
  return collider && collider->Object()->name == kTraceArea;
}

}  // namespace

STARPATH_REGISTER(Num3Manager);

void Num3Manager::Describe(Class<Num3Manager>& c) {
  using Self = Num3Manager;
  c.Field("partList", &Self::partList)
      .Field("writeIndex", &Self::writeIndex)
      .Field("writePath", &Self::writePath);
  c.Field("pathList", &Self::pathList)
      .Field("pathIndex", &Self::pathIndex)
      .Field("moveItem", &Self::moveItem);
  c.Field("flower", &Self::flower).Field("flowerArmature", &Self::flowerArmature);
  c.Field("isTouched", &Self::isTouched)
      .Field("reseting", &Self::reseting)
      .Field("isGuideing", &Self::isGuideing);
  c.Operation("OnTweenComplete", &Self::OnTweenComplete);
  c.Operation("Play", &Self::Play).Operation("Guide", &Self::Guide).Operation("StopGuide", &Self::StopGuide);
  c.Operation("GoOriginal", &Self::GoOriginal).Operation("PlayFlower", &Self::PlayFlower);
}

void Num3Manager::OnStart() {
  BaseStart(3);
  moveItem = area1 ? area1->Child("moveItem") : nullptr;
  flower = SceneObject::Find("flower");
  flowerArmature = flower ? flower->Get<Armature>() : nullptr;
  if (flowerArmature) {
    flowerArmature->onComplete.Add(this, [this](const std::string& type, const ArmatureEvent& event) {
      flowerEventHandler(type, event);
    });
  }
  const std::vector<ObjectRef> segments = parts ? parts->Children() : std::vector<ObjectRef>{};
  for (size_t index = 0; index < segments.size(); ++index) {
    const Ref<WritePath> path = segments[index]->Get<WritePath>();
    if (!path) continue;
    path->OnFillComplete = [this](const ObjectRef& part) { OnFillComplete(part); };
    path->OnResetComplete = [this](const ObjectRef& part) { OnResetComplete(part); };
    // The shovel travels back with the parts that it dug.
    if (index < 2) path->OnReset = [this](float amount) { OnReset(amount); };
    partList.push_back(path);
  }
  const ObjectRef ways = SceneObject::Find("paths");
  for (const ObjectRef& way : ways ? ways->Children() : std::vector<ObjectRef>{}) {
    if (const Ref<NodePath> nodes = way->Get<NodePath>()) pathList.push_back(nodes->nodes);
  }
}

void Num3Manager::BeginPlay() {
  Play();
  PlayAudioDub("num3/num3_dub1", false);
}

void Num3Manager::Play() {
  reseting = false;
  if (writeIndex >= 0 && writeIndex < static_cast<int>(partList.size())) {
    writePath = partList[static_cast<size_t>(writeIndex)];
    if (writePath) writePath->EnableFill = true;
  }
  Guide();
}

void Num3Manager::Guide() {
  if (writeIndex == 0 || writeIndex == 2) BaseNumManager::Guide();
}

// ---- The finger

void Num3Manager::OnFrame() {
  if (Input::Pressed()) {
    Press();
  } else if (Input::Released()) {
    Lift();
    return;
  }
  if (isTouched && !reseting && !playNextArea) Drag();
}

void Num3Manager::Press() {
  if (isTeaching || playNextArea || isTouched || reseting) return;
  if (!OnTraceArea(TouchPoint())) return;
  if (Digging()) {
    ShowShovel(true);
    PlayAudioEffect("num3/shovel", true);
  } else {
    PlayAudioEffect("num3/water", true);
  }
  isTouched = true;
}

void Num3Manager::Lift() {
  if (isTeaching || writeIndex >= kParts) return;
  if (audioEffects) audioEffects->Stop();
  ShowShovel(false);
  if (isTouched && !reseting) GoOriginal();
  isTouched = false;
}

// Off the digit, the stroke in hand runs back though the finger is still down; it may come back on and
// trace again once it has.
void Num3Manager::Drag() {
  const Vec3 touch = TouchPoint();
  if (!OnTraceArea(touch)) {
    GoOriginal();
    return;
  }
  if (isGuideing) StopGuide();
  if (writePath) writePath->Fill(touch);
  if (Digging() && moveItem) moveItem->SetPosition({touch.x, touch.y, 0});
}

void Num3Manager::GoOriginal() {
  if (playNextArea || !writePath || writePath->completed) return;
  reseting = true;
  writePath->Reset();
}

// ---- The shovel

void Num3Manager::ShowShovel(bool on) {
  if (moveItem) moveItem->SetActive(on);
}

void Num3Manager::ShovelAt(float share) {
  if (!moveItem || pathIndex < 0 || pathIndex >= static_cast<int>(pathList.size())) return;
  const std::vector<Vec3>& way = pathList[static_cast<size_t>(pathIndex)];
  if (!way.empty()) moveItem->SetPosition(PointOnCurve(way, share));
}

void Num3Manager::OnReset(float amount) {
  ShovelAt(amount);
}

// ---- The parts

// The first part of a stroke only counts when the finger is still down as it finishes itself.
void Num3Manager::OnFillComplete(ObjectRef /*part*/) {
  if ((writeIndex == 0 || writeIndex == 2) && !isTouched) {
    if (writePath) writePath->completed = false;
    GoOriginal();
    return;
  }
  const int finished = writeIndex++;
  ++pathIndex;
  if (finished == 1) {
    // Dug: the shovel goes, and the watering begins with a new touch.
    isTouched = false;
    ShowShovel(false);
    if (audioEffects) audioEffects->Stop();
    PlayAudioDub("num3/num3_dub2", false);
    Play();
  } else if (finished == 3) {
    PlayFlower();
  } else {
    Play();
  }
}

// Undoing the second part of a stroke undoes its first part too.
void Num3Manager::OnResetComplete(ObjectRef /*part*/) {
  if (writeIndex == 1 || writeIndex == 3) {
    --writeIndex;
    pathIndex = 0;
    if (const Ref<WritePath>& first = partList[static_cast<size_t>(writeIndex)]) first->Reset();
    return;
  }
  Play();
}

// ---- The hint, at the start of each stroke

Routine Num3Manager::ShowHint() {
  if (!writePath) co_return;
  writePath->Fill(0.0f);
  if (Digging()) ShowShovel(true);
  while (writePath && writePath->fillAmount < kHintFillUpTo) {
    writePath->Fill(writePath->fillAmount + kHintStep);
    if (Digging()) ShovelAt(writePath->fillAmount);
    co_await Seconds(WritePath::kStepWait);
  }
  if (Digging()) ShowShovel(false);
  GoOriginal();
}

// ---- The flower

void Num3Manager::PlayFlower() {
  playNextArea = true;
  if (flowerArmature) flowerArmature->Play(anim::kGrow);
  PlayAudioEffect("num3/flower", false);
}

void Num3Manager::flowerEventHandler(const std::string& type, const ArmatureEvent& event) {
  if (type != Armature::kComplete || event.animation != anim::kGrow) return;
  if (flowerArmature) flowerArmature->Play(anim::kBloom);
  PlayAudioDubAndCallback("num3/num3_dub3", [this] { Start(PlayNextArea()); });
}

}  // namespace starpath
