/*
 * Plays one stroke twice with a lamp-lighter that the lamps and an end marker sense by contact,
 * and moves between the passes by the text of finished tweens. The tween that shows the
 * lamp-lighter ends in OnTweenComplete, which raises writeIndex and calls Play; meeting the end
 * marker shrinks it, and that tween's end brings it back to the top for the second pass or opens
 * the cards. During a drag the finger must stay on the road, or GoOriginal flies the lamp-lighter
 * home and puts the lamps back. The flags reseting, flyingHome and isEnd decide what reacts
 * meanwhile.
 */
#include "numbers/digit6/num6_manager.h"

#include "core/events/messenger.h"
#include "core/tween/tween_util.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/render/drawable.h"
#include "engine/tween/path.h"

namespace starpath {
namespace {

constexpr auto kItemTrigger = "ItemTrigger";
constexpr auto kEndTrigger = "EndTrigger";
constexpr std::string_view kMoveItem = "moveItem";
constexpr std::string_view kLayer = "Default";
constexpr int kSecondPass = 1;

// Where the lamp-lighter waits, at the top of the stroke.
constexpr Vec3 kItemHome{1.231f, 1.364f, 1};
constexpr float kItemSeconds = 0.3f;
constexpr float kLampGrowSeconds = 0.3f;

// The end marker is a point until the finger has come round into the loop.
constexpr Vec2 kEndHidden{0, 0};
constexpr Vec2 kEndShown{0.13f, 0.33f};

// The second pass's road glows in, a tenth brighter every twentieth of a second.
constexpr float kGlowStep = 0.1f;
constexpr float kGlowWait = 0.05f;

// The hint: the lamp-lighter runs half the stroke and back.
constexpr float kHintStep = 0.03f;
constexpr float kHintTurn = 0.5f;
constexpr float kHintWait = 0.001f;

// The revealed lamps at the cards go through these animations in turn.
constexpr int kFirstCardAnim = 2;
constexpr int kLastCardAnim = 5;

namespace anim {
constexpr const char* kOff = "1";
constexpr const char* kOn = "2";
constexpr int kFirstGlow = 2;
constexpr int kLastGlow = 4;
}  // namespace anim

bool IsMoveItem(const Contact& contact) {
  return contact.other && BaseNumManager::NameOf(contact.other->Object()) == kMoveItem;
}

}  // namespace

// ---- A lamp

STARPATH_REGISTER(Num6Light);

void Num6Light::Describe(Class<Num6Light>& c) {
  c.Field("IsGoOriginal", &Num6Light::IsGoOriginal).Field("showType", &Num6Light::showType);
  c.Field("armatureLight", &Num6Light::armatureLight);
  c.Operation("ResetItem", &Num6Light::ResetItem);
}

// Scaling and animation go to the child when there is one, so the object that holds this component
// keeps its own scale.
ObjectRef Num6Light::Body() const {
  const ObjectRef body = Object()->Child("lamp");
  return body ? body : Object();
}

void Num6Light::OnCreate() {
  armatureLight = Body()->Get<Armature>();
}

void Num6Light::OnTriggerBegin(const Contact& contact) {
  // IsGoOriginal covers the whole flight home. The manager's reseting cannot do that, because
  // PutBackLamps usually clears it again before the flight has ended.
  if (!IsMoveItem(contact) || IsGoOriginal) return;
  Messenger<ObjectRef>::Broadcast(kItemTrigger, Object());
  if (showType == kLightsUp && armatureLight) {
    armatureLight->Play(std::to_string(Random::Int(anim::kFirstGlow, anim::kLastGlow)));
  } else if (showType == kGrowsIn) {
    TweenUtil::ScaleTo(Body(), Object(), Vec3(1), kLampGrowSeconds, 0, "");
  }
}

void Num6Light::ResetItem() {
  if (showType == kLightsUp && armatureLight) {
    armatureLight->Play(anim::kOff);
  } else if (showType == kGrowsIn) {
    TweenUtil::ScaleTo(Body(), Object(), Vec3(0), kLampGrowSeconds, 0, "");
  }
}

// ---- The end of the stroke

STARPATH_REGISTER(Num6End);

void Num6End::Describe(Class<Num6End>&) {}

void Num6End::OnTriggerBegin(const Contact& contact) {
  if (!IsMoveItem(contact)) return;
  Log::Info("The lamp-lighter has reached the end");
  Messenger<>::Broadcast(kEndTrigger);
}

// ---- The game

STARPATH_REGISTER(Num6Manager);

void Num6Manager::Describe(Class<Num6Manager>& c) {
  using Self = Num6Manager;
  c.Field("writeIndex", &Self::writeIndex).Field("startName", &Self::startName);
  c.Field("lightAnimName", &Self::lightAnimName).Field("strokes3Enable", &Self::strokes3Enable);
  c.Field("isEnd", &Self::isEnd).Field("movePathIndex", &Self::movePathIndex);
  c.Field("isTouched", &Self::isTouched).Field("reseting", &Self::reseting);
  c.Field("lightList", &Self::lightList).Field("pathNodes", &Self::pathNodes);
  c.Field("triggerIndex", &Self::triggerIndex).Field("isGuideing", &Self::isGuideing);
  c.Field("strokes1Collider", &Self::strokes1Collider).Field("strokes2Collider", &Self::strokes2Collider);
  c.Field("strokes3Collider", &Self::strokes3Collider).Field("colliderEnd", &Self::colliderEnd);
  c.Operation("OnTweenComplete", &Self::OnTweenComplete);
  c.Operation("Guide", &Self::Guide).Operation("StopGuide", &Self::StopGuide);
  c.Operation("Play", &Self::Play)
      .Operation("ResetValue", &Self::ResetValue)
      .Operation("GoOriginal", &Self::GoOriginal);
  c.Operation("EndTrigger", &Self::EndTrigger).Operation("ItemTrigger", &Self::ItemTrigger);
  c.Operation("ShowEndLight", &Self::ShowEndLight).Operation("HideEndLight", &Self::HideEndLight);
  c.Operation("CompleteWrite", &Self::CompleteWrite).Operation("MovePathComplete", &Self::MovePathComplete);
}

void Num6Manager::OnStart() {
  BaseStart(6);
  lightAnimName = 1;
  triggerIndex = -1;
  strokes3Enable = false;
  strokes3Collider = ColliderOf(SceneObject::Find("strokes3"));
  Switch(strokes3Collider, false);
  strokes1Collider = ColliderOf(SceneObject::Find("strokes1"));
  strokes2Collider = ColliderOf(SceneObject::Find("strokes2"));
  const ObjectRef lights = SceneObject::Find("lights");
  lightList = lights ? lights->Children() : std::vector<ObjectRef>{};
  moveItem = SceneObject::Find(kMoveItem);
  moveItemCollider = ColliderOf(moveItem);
  Switch(moveItemCollider, false);
  light1 = SceneObject::Find("light1");
  Messenger<>::AddListener(kEndTrigger, this, &Num6Manager::EndTrigger);
  Messenger<ObjectRef>::AddListener(kItemTrigger, this, &Num6Manager::ItemTrigger);
  // The end of the first ShowMoveItem tween raises this to 0 for the first pass, and the next one
  // raises it to 1, kSecondPass.
  writeIndex = -1;
  startName = "start1";
  for (const char* name : {"light22", "light23", "light24", "light25", "light26"}) {
    colliderLights.push_back(ColliderOf(SceneObject::Find(name)));
  }
  const ObjectRef end = SceneObject::Find("end");
  colliderEnd = end ? end->Get<BoxCollider>() : nullptr;
  // Comes after colliderLights and colliderEnd are filled, since it works on both.
  HideEndLight();
  const ObjectRef guide = SceneObject::Find("guidePath");
  const Ref<NodePath> nodes = guide ? guide->Get<NodePath>() : nullptr;
  pathNodes = nodes ? nodes->nodes : std::vector<Vec3>{};
  const ObjectRef first = SceneObject::Find("movePath1");
  const ObjectRef second = SceneObject::Find("movePath2");
  movePath1 = first ? first->Get<RadialMovePath>() : nullptr;
  movePath2 = second ? second->Get<RadialMovePath>() : nullptr;
  // Just the first path reports its end, to hand the drag on to the second. The end of the stroke
  // is told by the end marker's contact instead.
  if (movePath1) movePath1->OnMoveComplete = [this](ObjectRef path) { MovePathComplete(path); };
}

void Num6Manager::OnDestroy() {
  Messenger<>::RemoveListener(kEndTrigger, this, &Num6Manager::EndTrigger);
  Messenger<ObjectRef>::RemoveListener(kItemTrigger, this, &Num6Manager::ItemTrigger);
}

void Num6Manager::BeginPlay() {
  // Play is not called here: the tween's text comes back to OnTweenComplete, which starts the
  // first pass once the lamp-lighter has grown.
  TweenUtil::ScaleTo(moveItem, Object(), Vec3(1), kItemSeconds, 0, "ShowMoveItem");
  PlayAudioDub("num6/num6_dub1", false);
}

// ---- The passes

void Num6Manager::Play() {
  triggerIndex = -1;
  isEnd = false;
  if (writeIndex == kSecondPass) {
    // The lamps of the finished first pass are still standing. From here on, meeting one plays a
    // glow, and undoing it plays the off animation instead of shrinking it away.
    for (const ObjectRef& light : lightList) {
      if (const Ref<Num6Light> lamp = light->Get<Num6Light>()) lamp->showType = Num6Light::kLightsUp;
    }
    if (const Ref<Num6Light> first = light1 ? light1->Get<Num6Light>() : nullptr) {
      if (first->armatureLight) first->armatureLight->Play(anim::kOn);
    }
    if (const ObjectRef line = SceneObject::Find("line")) line->SetActive(false);
    Start(FadeInLine());
    PlayAudioDub("num6/num6_dub2", false);
  }
  ResetValue();
  Guide();
}

Routine Num6Manager::FadeInLine() {
  const ObjectRef line = SceneObject::Find("line2");
  const Ref<SpriteRenderer> glow = line ? line->Get<SpriteRenderer>() : nullptr;
  if (!glow) co_return;
  // From alpha 0 this takes about ten steps, or half a second. The renderer is tested again after
  // each wait, and min stops rounding from pushing alpha past 1.
  while (glow && glow->color.a < 1) {
    glow->color.a = std::min(1.0f, glow->color.a + kGlowStep);
    co_await Seconds(kGlowWait);
  }
}

void Num6Manager::ResetValue() {
  // Flying home, the lamp-lighter meets the lamps again only once it has arrived.
  if (!flyingHome) Switch(moveItemCollider, true);
  reseting = false;
  triggerIndex = -1;
  // Back to the state before the loop: the way down and the loop's entry count, the closing part
  // does not, and the drag drives movePath1.
  strokes3Enable = false;
  Switch(strokes1Collider, true);
  Switch(strokes2Collider, true);
  Switch(strokes3Collider, false);
  movePathIndex = 0;
}

void Num6Manager::MovePathComplete(ObjectRef path) {
  if (NameOf(path) == "movePath1") movePathIndex = 1;
}

void Num6Manager::EndTrigger() {
  if (isTeaching) return;
  Log::Info("EndTrigger");
  HideEndLight();
  // Set before the shrinking starts, so that a finger lifted during it finds the pass finished and
  // PutBackLamps leaves the lamps alone.
  isEnd = true;
  TweenUtil::ScaleTo(moveItem, Object(), Vec3(0), kItemSeconds, 0, "CompleteMoveItem");
}

void Num6Manager::CompleteWrite() {
  PlayAudioDubAndCallback("num6/num6_dub3", [this] { Start(PlayNextArea()); });
}

void Num6Manager::OnTweenComplete(const std::string& text) {
  if (text == "CompleteMoveItem") {
    if (writeIndex == kSecondPass) {
      playNextArea = true;
      CompleteWrite();
    } else if (moveItem) {
      // The jump to the top happens at scale zero, so it is not seen. The ShowMoveItem text of the
      // next tween then raises writeIndex and starts the second pass.
      moveItem->SetPosition(kItemHome);
      TweenUtil::ScaleTo(moveItem, Object(), Vec3(1), kItemSeconds, 0, "ShowMoveItem");
    }
  } else if (text == "ShowMoveItem") {
    // A new pass wants a new press on the start, not the finger that ended the last one.
    isTouched = false;
    if (audioEffects) audioEffects->Stop();
    movePathIndex = 0;
    ++writeIndex;
    Play();
  } else if (text == "MoveItemGoOriginal") {
    // The flight is over: lamps may react again, and the collider that ResetValue held back is
    // switched on now.
    SetLampsGoingHome(false);
    if (flyingHome) {
      flyingHome = false;
      Switch(moveItemCollider, true);
    }
  } else {
    TweenComplete(text);
  }
}

// ---- The finger

void Num6Manager::OnFrame() {
  if (Input::Pressed() && !isTeaching && !playNextArea && !isTouched && !reseting) Press();
  if (Input::Released() && !isTeaching) Lift();
  if (isTouched && !reseting) Drag();
}

void Num6Manager::Press() {
  if (NameOf(TouchedObject(kLayer)) != startName) return;
  // The hint switches this collider off, and a hint stopped halfway does not get to the line that
  // switches it back on.
  Switch(moveItemCollider, true);
  isTouched = true;
  PlayAudioEffect(writeIndex == kSecondPass ? "num6/openlight" : "num6/showlight", true);
}

void Num6Manager::Lift() {
  if (isTouched && !reseting) GoOriginal();
  if (audioEffects) audioEffects->Stop();
  isTouched = false;
}

void Num6Manager::Drag() {
  const std::string_view under = NameOf(TouchedObject(kLayer));
  // Anything else under the finger, or nothing, breaks off the attempt. After the loop is entered
  // this includes the way down, whose collider is then off.
  if (under != startName && under != "strokes1" && under != "strokes2" && under != "strokes3") {
    GoOriginal();
    return;
  }
  if (isGuideing) StopGuide();
  // Once round into the loop, its closing part and the end count, and the way down no longer does.
  if (under == "strokes2" && !strokes3Enable) {
    strokes3Enable = true;
    Switch(strokes3Collider, true);
    Switch(strokes1Collider, false);
    ShowEndLight();
  }
  Vec3 touch = TouchPoint();
  touch.z = 0;
  const Ref<RadialMovePath>& path = movePathIndex == 0 ? movePath1 : movePath2;
  if (path) path->Move(touch);
}

// ---- Undoing an attempt

void Num6Manager::GoOriginal() {
  // Cleared before the early return, so a finger that is still down has to press on the start
  // again.
  isTouched = false;
  if (reseting || playNextArea) return;
  Log::Info("GoOriginal");
  reseting = true;
  Switch(strokes1Collider, false);
  Switch(strokes2Collider, false);
  Switch(strokes3Collider, false);
  Switch(moveItemCollider, false);
  SetLampsGoingHome(true);
  // Must be set before PutBackLamps, because ResetValue reads it there and would otherwise switch
  // the lamp-lighter's collider on in mid-flight.
  flyingHome = true;
  TweenUtil::MoveTo(moveItem, Object(), kItemHome, kItemSeconds, 0, "MoveItemGoOriginal");
  PutBackLamps();
  HideEndLight();
}

// A finished pass keeps its lamps, and presses wait for the next pass.
void Num6Manager::PutBackLamps() {
  if (isEnd) return;
  // With triggerIndex 3 the lamps 3, 2, 1 and 0 are put back in one go, without waits, and the
  // index ends at -1, which means none reached. An index past the list is skipped.
  for (; triggerIndex >= 0; --triggerIndex) {
    if (static_cast<size_t>(triggerIndex) >= lightList.size()) continue;
    if (const Ref<Num6Light> lamp = lightList[static_cast<size_t>(triggerIndex)]->Get<Num6Light>()) {
      lamp->ResetItem();
    }
  }
  ResetValue();
}

void Num6Manager::SetLampsGoingHome(bool going) {
  for (const ObjectRef& light : lightList) {
    if (const Ref<Num6Light> lamp = light ? light->Get<Num6Light>() : nullptr) lamp->IsGoOriginal = going;
  }
  if (going) Log::Info("Set IsGoOriginal=true");
}

// ---- The lamps

void Num6Manager::ItemTrigger(ObjectRef light) {
  if (reseting) return;
  Reach(light, "light", -1);
}

void Num6Manager::ShowEndLight() {
  // These lamps and the end marker stay out of play until the finger is in the loop, so the way
  // down cannot set them off early.
  for (const Ref<Collider>& lamp : colliderLights) Switch(lamp, true);
  if (colliderEnd) colliderEnd->SetSize(kEndShown);
}

void Num6Manager::HideEndLight() {
  for (const Ref<Collider>& lamp : colliderLights) Switch(lamp, false);
  if (colliderEnd) colliderEnd->SetSize(kEndHidden);
}

// ---- The hint, in the first pass only

void Num6Manager::Guide() {
  if (!isGuideing && writeIndex == 0) BaseNumManager::Guide();
}

void Num6Manager::StopGuide() {
  Log::Info("StopGuide");
  BaseNumManager::StopGuide();
}

Routine Num6Manager::ShowHint() {
  if (pathNodes.empty() || !moveItem) co_return;
  // Without its collider the lamp-lighter passes the lamps and the end marker without setting them
  // off.
  Switch(moveItemCollider, false);
  if (light1) {
    if (const Ref<Num6Light> first = light1->Get<Num6Light>()) first->Body()->SetLocalScale(Vec3(0));
  }
  float f = 0;
  // Captures f by reference, so a call places the lamp-lighter at the current share of the path.
  // The depth stays that of its home.
  const auto place = [&] {
    const Vec3 at = PointOnCurve(pathNodes, f);
    moveItem->SetPosition({at.x, at.y, kItemHome.z});
  };
  // Going out, f takes 0, 0.03 and so on up to 0.48; the next step makes it 0.51, which ends this
  // loop. The way back starts from that 0.51 and runs down towards 0.
  do {
    place();
    f += kHintStep;
    co_await Seconds(kHintWait);
  } while (f < kHintTurn);
  do {
    place();
    f -= kHintStep;
    co_await Seconds(kHintWait);
  } while (f > 0);
  f = 0;  // Back at the star exactly, whatever the steps added up to.
  place();
  Switch(moveItemCollider, true);
}

// ---- The cards: each revealed lamp lights in the next of four ways

void Num6Manager::ActionItemComplete(ObjectRef chooseItem) {
  // OnStart sets the number to 1, so the cards play 2, 3, 4, 5 and then 2 again. It moves on even
  // if the chosen item has no armature.
  lightAnimName = lightAnimName + 1 > kLastCardAnim ? kFirstCardAnim : lightAnimName + 1;
  if (const Ref<Armature> item = chooseItem ? chooseItem->Get<Armature>() : nullptr) {
    item->Play(std::to_string(lightAnimName));
  }
}

}  // namespace starpath
