/*
 * Runs the cake game for the digit 1 as two passes over one stroke, with playStatus saying which
 * pass the finger serves. OnFrame hands presses, drags and releases to Press, Drag and Lift: in
 * DrawNum a drag fills writePath, in AddCream it moves the bag and tests the dots against it. A
 * reached dot broadcasts on kItemTrigger and the manager records the progress, so an early lift
 * can take the dots back. Tween tags arriving in OnTweenComplete lead from the hidden bag to the
 * next area, and from the eaten slice to the closing walk.
 */
#include "numbers/digit1/num1_manager.h"

#include "core/events/messenger.h"
#include "core/tween/tween_util.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "numbers/frame/path_rules.h"

namespace starpath {
namespace {

// The dots send on this channel and the manager listens on it.
constexpr auto kItemTrigger = "ItemTrigger";
constexpr Vec3 kBagHome{0, 2.51f, 1};
constexpr float kBagHomeSeconds = 0.5f;
constexpr float kBagHideSeconds = 0.5f;
constexpr float kCreamGrowSeconds = 1;
constexpr float kDotShowSeconds = 0.5f;
constexpr float kDotHideSeconds = 1;
constexpr float kDotTakeBackGap = 0.01f;

// The hints: the stroke fills a little from its top; the bag slides a little way down.
constexpr float kHintFillUpTo = 0.3f;
// From kBagHome at y 2.51 the hint takes 34 steps: after 33 the bag is at 1.52, still above 1.5,
// and one more leaves it at 1.49.
constexpr float kHintBagStep = 0.03f;
constexpr float kHintBagDownTo = 1.5f;

// Where the slice goes to be eaten: at the digit's mouth.
constexpr Vec3 kSliceAtMouth{-3.3f, -1.5f, 1};
constexpr Vec3 kSliceBite{0.4f, 0.4f, 1};
constexpr float kSliceSeconds = 0.8f;

// Starts once the slice arrives; when it completes, numEventHandler switches the digit to kFacing.
constexpr const char* kEat = "7";
constexpr const char* kFacing = "4";

namespace name {
// OnStart finds the same objects by literal strings, so renaming one in the scene means a change
// in both places.
constexpr std::string_view kBegin = "pathBegin";
constexpr std::string_view kPath = "path";
constexpr std::string_view kBag = "cream";
constexpr std::string_view kEnd = "end";
}  // namespace name

}  // namespace

// ---- A cream dot

STARPATH_REGISTER(Num1Cream);

void Num1Cream::Describe(Class<Num1Cream>& c) {
  c.Field("rectSize", &Num1Cream::rectSize).Field("itemStatus", &Num1Cream::itemStatus);
  c.Operation("CheckItem", &Num1Cream::CheckItem).Operation("ResetItem", &Num1Cream::ResetItem);
}

void Num1Cream::CheckItem(Vec2 point) {
  if (itemStatus == 0) CheckInTouch(point);
}

// Once itemStatus is 1 the dot stays silent until ResetItem, so one attempt counts it once.
void Num1Cream::CheckInTouch(Vec2 point) {
  if (itemStatus == 1 || !InReach(point, rectSize, Vec2(Object()->Position()))) return;
  Messenger<ObjectRef>::Broadcast(kItemTrigger, Object());
  itemStatus = 1;
  TweenUtil::ScaleTo(Object(), Object(), Vec3(1), kDotShowSeconds, 0, "ScaleNormal");
}

// The status drops at once while the shrinking takes a second, so a dot can answer again before it
// has vanished.
void Num1Cream::ResetItem() {
  itemStatus = 0;
  TweenUtil::ScaleTo(Object(), Object(), Vec3(0), kDotHideSeconds, 0, "ScaleZero");
}

// ---- The game

STARPATH_REGISTER(Num1Manager);

void Num1Manager::Describe(Class<Num1Manager>& c) {
  using Self = Num1Manager;
  c.Field("playStatus", &Self::playStatus)
      .Field("isTouched", &Self::isTouched)
      .Field("canDraw", &Self::canDraw);
  c.Field("isEnd", &Self::isEnd).Field("reseting", &Self::reseting).Field("offsetY", &Self::offsetY);
  c.Operation("OnTweenComplete", &Self::OnTweenComplete);
  c.Operation("Guide", &Self::Guide)
      .Operation("StopGuide", &Self::StopGuide)
      .Operation("DrawNum", &Self::DrawNum);
}

void Num1Manager::OnStart() {
  BaseStart(1);
  goImgPath = SceneObject::Find("imgPath");
  imgPath = goImgPath ? goImgPath->Get<Image>() : nullptr;
  writePath = goImgPath ? goImgPath->Get<WritePath>() : nullptr;
  ny = SceneObject::Find("ny");
  cream = SceneObject::Find("cream");
  creams = area1 ? area1->Descendant("creams") : nullptr;
  itemList = creams ? creams->Children() : std::vector<ObjectRef>{};
  path = SceneObject::Find("path");
  colliderPath = path ? path->Get<BoxCollider>() : nullptr;
  const ObjectRef begin = SceneObject::Find("pathBegin");
  colliderBegin = begin ? begin->Get<BoxCollider>() : nullptr;
  const ObjectRef end = SceneObject::Find("end");
  colliderEnd = end ? end->Get<BoxCollider>() : nullptr;
  // The bottom zone stays disabled through the tracing; OnFillComplete enables it for the cream
  // pass.
  if (colliderEnd) colliderEnd->SetEnabled(false);
  const ObjectRef mover = SceneObject::Find("movePath1");
  movePath1 = mover ? mover->Get<LinearMovePath>() : nullptr;
  itemToEat = area2 ? area2->Child("item1/item") : nullptr;
  triggerIndex = -1;
  canDraw = false;
  playStatus = PlayStatus::None;
  if (writePath) {
    writePath->OnFillComplete = [this](const ObjectRef& segment) { OnFillComplete(segment); };
    writePath->OnResetComplete = [this](const ObjectRef& segment) { OnResetComplete(segment); };
  }
  Messenger<ObjectRef>::AddListener(kItemTrigger, this, &Num1Manager::ItemTrigger);
}

// Must name the same owner and method that OnStart registered.
void Num1Manager::OnDestroy() {
  Messenger<ObjectRef>::RemoveListener(kItemTrigger, this, &Num1Manager::ItemTrigger);
}

void Num1Manager::BeginPlay() {
  // Set before Guide, because ShowHint picks its hint by playStatus.
  playStatus = PlayStatus::DrawNum;
  if (writePath) writePath->EnableFill = true;
  Guide();
  PlayAudioDub("num1/num1_dub1", false);
}

// ---- The finger

void Num1Manager::OnFrame() {
  if (Input::Pressed()) {
    if (isTeaching || reseting || playNextArea) return;
    Press();
  } else if (Input::Released()) {
    Lift();
  }
  // Without canDraw a stroke begun in the middle would draw, and without isEnd each later frame at
  // the bottom would start the HideCream tween again.
  if (isTouched && !reseting && !isEnd && canDraw) Drag();
  // PutBackCream leaves reseting set after taking dots back; it is cleared here, once triggerIndex
  // is below zero and the finger is up.
  if (!isTouched && reseting && triggerIndex < 0) reseting = false;
}

void Num1Manager::Press() {
  const ObjectRef under = TouchedObject();
  const std::string_view touched = NameOf(under);
  if (touched == name::kBegin || touched == name::kBag) {
    isTouched = canDraw = true;
    isEnd = false;
    PlayAudioEffect(playStatus == PlayStatus::AddCream ? "num1/addcream" : "num1/drawcream", true);
  } else if (touched == name::kPath) {
    isTouched = true;  // Begun in the middle: it draws nothing, and lifting it undoes the stroke.
  }
  if (playStatus == PlayStatus::AddCream && isTouched && under)
    offsetY = under->Position().y - TouchPoint().y;
}

void Num1Manager::Lift() {
  if (playNextArea) return;
  if (audioEffects) audioEffects->Stop();
  if (isTeaching) return;
  canDraw = false;
  // After a finished stroke OnFillComplete has already cleared isTouched, so that release undoes
  // nothing.
  if (isTouched && !reseting) GoOriginal();
  isTouched = false;
  // The cream pass waits for this release, so the finger that finished the stroke can't run on
  // into dragging the bag.
  if (playStatus == PlayStatus::CompleteDraw) {
    playStatus = PlayStatus::AddCream;
    PlayAudioDub("num1/num1_dub2", false);
  }
}

void Num1Manager::Drag() {
  const Vec3 touch = TouchPoint();
  const ObjectRef under = TouchedObject();
  const std::string_view touched = NameOf(under);
  if (touched == name::kBegin || touched == name::kPath || touched == name::kBag) {
    // The hint drives the same stroke and bag, so it has to stop before the finger moves them.
    if (isGuideing) StopGuide();
    if (playStatus == PlayStatus::DrawNum && writePath) writePath->Fill(touch);
    if (playStatus == PlayStatus::AddCream && movePath1 && cream) {
      movePath1->Move(touch);
      // Tests the bag's place, not the finger's, since the move path decides where the bag ends
      // up.
      CheckItem(cream->Position());
    }
  } else if (touched == name::kEnd) {
    if (playStatus != PlayStatus::AddCream) return;
    // From here PutBackCream returns at once, so a lift during the bag's half second of shrinking
    // leaves the dots on the cake.
    isEnd = true;
    Log::Info("到达最后");
    TweenUtil::ScaleTo(cream, Object(), Vec3(0), kBagHideSeconds, 0, "HideCream");
  } else if (!under && !reseting) {
    // A finger over nothing undoes the attempt without waiting for a release; over an object of
    // some other name the attempt stands.
    GoOriginal();
  }
}

// ---- Undoing an attempt

void Num1Manager::GoOriginal() {
  if (playNextArea) return;
  if (playStatus == PlayStatus::AddCream) CreamGoOriginal();
  // A completed stroke is kept, and in CompleteDraw neither case applies, so nothing is undone
  // between the passes.
  if (playStatus == PlayStatus::DrawNum && writePath && !writePath->completed) writePath->Reset();
}

void Num1Manager::CreamGoOriginal() {
  TweenUtil::MoveTo(cream, Object(), kBagHome, kBagHomeSeconds, 0, "");
  Start(PutBackCream());
}

Routine Num1Manager::PutBackCream() {
  if (isEnd) co_return;
  reseting = true;
  // No dot was reached, so there is nothing to take back and the next press is accepted.
  if (triggerIndex < 0) {
    reseting = false;
    co_return;
  }
  co_await TakeBack(kDotTakeBackGap, [this](int index) {
    if (index < static_cast<int>(itemList.size()) && itemList[static_cast<size_t>(index)]) {
      if (const Ref<Num1Cream> dot = itemList[static_cast<size_t>(index)]->Get<Num1Cream>()) dot->ResetItem();
    }
  });
}

// ---- The cream

void Num1Manager::CheckItem(Vec3 tool) {
  if (isEnd) return;
  for (const ObjectRef& dot : itemList) {
    if (!dot) continue;
    if (const Ref<Num1Cream> item = dot->Get<Num1Cream>()) item->CheckItem(Vec2(tool));
  }
}

void Num1Manager::ItemTrigger(ObjectRef item) {
  // A dot reached during the undo must not count as progress.
  if (reseting) return;
  Reach(item, "cream");
}

void Num1Manager::OnFillComplete(ObjectRef /*segment*/) {
  Log::Info("OnFillComplete");
  playStatus = PlayStatus::CompleteDraw;
  AddCream();
  isTouched = false;
  if (colliderEnd) colliderEnd->SetEnabled(true);
  Guide();
}

void Num1Manager::AddCream() {
  TweenUtil::ScaleTo(ny, Object(), Vec3(1), kCreamGrowSeconds, 0, "AddCream");
}

// Pins the bag to z 1 and, when there is a cream layer, to its x, so the slide is straight down.
// It tests the dots too, so the hint squeezes out those it passes and GoOriginal takes them back.
void Num1Manager::MoveCream(Vec3 position) {
  if (!cream) return;
  cream->SetPosition({ny ? ny->Position().x : position.x, position.y + offsetY, 1});
  CheckItem(cream->Position());
}

// ---- The hint, until the child draws

Routine Num1Manager::ShowHint() {
  if (playStatus == PlayStatus::DrawNum) {
    co_await HintFill(writePath, kHintFillUpTo);
    GoOriginal();
  } else if (playStatus == PlayStatus::AddCream && cream) {
    Vec3 at = cream->Position();
    // An offset left by an earlier press would shift the whole slide.
    offsetY = 0;
    while (at.y > kHintBagDownTo) {
      at.y -= kHintBagStep;
      MoveCream(at);
      co_await Seconds(WritePath::kStepWait);
    }
    GoOriginal();
  }
}

// ---- The end

void Num1Manager::OnTweenComplete(const std::string& text) {
  // These tags need no next step and are kept from the base's TweenComplete.
  if (text == "completeGoOriginal" || text == "AddCream") return;
  if (text == "HideCream") {
    Start(PlayNextArea());
  } else if (text == "MoveCreamToEat") {
    // Nested so that the speech waits for the eating sound and the walk waits for the speech,
    // while the eating animation starts straight away.
    PlayAudioEffectAndCallback(
        "num1/eatcake2", [this] { PlayAudioDubAndCallback("num1/num1_dub3", [this] { MoveNumToEnd(); }); });
    if (armatureNum) armatureNum->Play(kEat);
    if (itemToEat) itemToEat->Destroy();
  } else {
    TweenComplete(text);
  }
}

void Num1Manager::ActionItemComplete(ObjectRef /*chooseItem*/) {
  if (!itemToEat) return;
  // Both tweens last 0.8 seconds, but the tag of the move alone brings the next step; the other
  // one's goes on to TweenComplete.
  TweenUtil::MoveTo(itemToEat, Object(), kSliceAtMouth, kSliceSeconds, 0, "MoveCreamToEat");
  TweenUtil::ScaleTo(itemToEat, Object(), kSliceBite, kSliceSeconds, 0, "ScaleCreamToEat");
}

void Num1Manager::numEventHandler(const std::string& type, const ArmatureEvent& event) {
  BaseNumManager::numEventHandler(type, event);
  if (type == Armature::kComplete && event.animation == kEat && armatureNum) armatureNum->Play(kFacing);
}

}  // namespace starpath
