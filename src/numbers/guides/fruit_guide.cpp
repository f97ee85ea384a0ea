/*
 * Plays a small sum as a scene: fruits stand on the shore, a boat moors, and tapped fruits cross
 * over until num2 of them have arrived. OnStart takes the numbers, builds the fruits and starts
 * Begin, which opens touch near its end. OnFrame starts a routine for each accepted tap, so
 * several fruits can be under way at once and share positionIndex, the next free place, and
 * clickNum, the arrivals. The routine of the last arrival plays the ending and PlayFormula, which
 * removes the guide.
 */
#include "numbers/guides/fruit_guide.h"

#include "core/touch/touch_util.h"
#include "core/tween/tween_waits.h"
#include "engine/assets/assets.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/routine/waits.h"
#include "menu/router/english_helper.h"
#include "numbers/guides/guide_common.h"

namespace starpath {
namespace {

constexpr std::array<const char*, 4> kFruits{"apple", "orange", "strawberry", "watermelon"};
constexpr std::array<const char*, 4> kArmatures{"jgh", "cxvcv", "asdsd", "dsfdf"};

// Offsets from the guide's centre in filling order: five from left to right, then five lower down
// from right to left.
constexpr Vec3 kShoreSlots[Guide::kSlots]{
    {-0.73f, 0.91f, -2}, {0.38f, 0.96f, -2}, {1.45f, 0.92f, -2}, {2.49f, 1.06f, -2},  {3.48f, 1.07f, -2},
    {3.38f, 0.43f, -2},  {2.14f, 0.43f, -2}, {0.92f, 0.41f, -2}, {-0.17f, 0.32f, -2}, {-1.27f, 0.32f, -2},
};
// Offsets from the boat, so fruits parented to it keep their places while it moves.
constexpr Vec3 kBoatSlots[Guide::kSlots]{
    {-1.21f, 0.26f, -2},  {-0.49f, 0.18f, -2}, {0.14f, 0.09f, -2},  {-1.72f, 0.06f, -2}, {-1.05f, -0.05f, -2},
    {-0.33f, -0.15f, -2}, {-2.1f, -0.22f, -2}, {-1.22f, -0.4f, -2}, {-2.48f, 0.64f, -2}, {-2.95f, 0.44f, -2},
};

// Sorting orders are a base plus an index, so later fruits get higher ones. A fruit that walks to
// shore slot 3 gets 10012 + 3 = 10015, and the first to board gets 10021 + 1 = 10022.
constexpr int kShoreOrder = 10010;
constexpr int kBoatOrder = 10020;
constexpr int kWalkOrder = 10012;
constexpr int kBoardOrder = 10021;
constexpr Vec3 kFruitBox{0.9f, 1.0f, 0};
constexpr Vec3 kFruitBoxOffset{0, 0.45f, 0};
constexpr Vec3 kBubbleSmall{0.2f, 0.2f, 1};
constexpr Vec3 kBubbleFull{0.8f, 0.8f, 1};
constexpr float kBubbleGrow = 0.3f;
constexpr float kBubbleRise = 1;
constexpr float kBoatSpeed = 4;
constexpr Vec3 kBoatMoored{2.36f, -1.79f, 0};
constexpr Vec3 kBoatGone{12.88f, -1.79f, 0};
constexpr Vec3 kBoatBubble{1.25f, -1.29f, 0};
constexpr Vec3 kShoreBubble{-0.73f, 0.96f, 0};

// What the fruits act, by the names of their animations.
constexpr auto kInBoat = "1";
constexpr auto kOnShore = "6";
constexpr auto kCheer = "7";
constexpr auto kBubblePop = "2";

ObjectRef Found(const std::string& name, const ObjectRef& below) {
  ObjectRef found = below->Descendant(name);
  if (!found) Log::Error("The math guide has no object '{}'", name);
  return found;
}

Ref<Armature> ArmatureOf(const ObjectRef& bubble, const char* child) {
  // Null passes through, so a bubble without this child simply does not bounce in PlayFormula, and
  // its voice is still heard.
  const ObjectRef found = bubble ? bubble->Child(child) : nullptr;
  return found ? found->Get<Armature>() : nullptr;
}

void SetPicture(const ObjectRef& bubble, const char* child, const std::string& path) {
  const ObjectRef found = bubble ? bubble->Child(child) : nullptr;
  if (const Ref<SpriteRenderer> sprite = found ? found->Get<SpriteRenderer>() : nullptr)
    sprite->sprite = Assets::Load<Picture>(path);
}

std::string NumberPicture(int n) {
  return "Sprites/guide/guide_num" + std::to_string(n);
}

std::string NumberVoice(int n) {
  return "Guide/num_" + std::to_string(n);
}

// A fruit in motion must not be tapped again, or it would start a second routine and be counted
// twice.
void DisableCollider(const ObjectRef& object) {
  if (const Ref<Collider> collider = object->Get<Collider>()) collider->SetEnabled(false);
}

}  // namespace

// ---- GuideFruit

STARPATH_REGISTER(GuideFruit);

void GuideFruit::Describe(Class<GuideFruit>& c) {
  c.Field("audioEffects", &GuideFruit::audioEffects).Field("armature", &GuideFruit::armature);
}

void GuideFruit::OnCreate() {
  // Each fruit has its own source, so stopping the sound of one that lands does not cut off
  // another still walking. The armature has to be there already, which is why MakeFruit adds it
  // first.
  audioEffects = Object()->Add<AudioSource>();
  armature = Object()->Get<Armature>();
}

float GuideFruit::PlayAudio(const std::string& audioPath, bool loop) {
  return PlayGuideAudio(*audioEffects, audioPath, loop);
}

// Returns the animation's length without waiting, so a caller can wait it out, or let it play
// under a movement.
float GuideFruit::Act(const std::string& animation) {
  armature->Play(animation);
  return armature->Length(animation);
}

Routine GuideFruit::Jump(Vec3 position) {
  co_await Seconds(Act("3"));
  Act("4");
  PlayAudio("Guide/guide_jump", true);
  co_await WaitForMoveTo(Object(), Object(), position, 0, Guide::kFruitSpeed);
  // The length is kept so that the looped jump sound stops as the landing begins, not after it.
  const float landing = Act("5");
  audioEffects->Stop();
  co_await Seconds(landing);
}

// animName is taken by value because the routine outlives the call, and a reference to a temporary
// would dangle after the first wait.
Routine GuideFruit::Walk(std::string animName, Vec3 position, int sortingOrder) {
  co_await WalkForBoat(animName, position, sortingOrder);
  armature->Play(kOnShore);
}

Routine GuideFruit::JumpToBoat(Vec3 position) {
  co_await Seconds(Act("9"));
  Act("10");
  PlayAudio("Guide/guide_jump", true);
  co_await WaitForMoveTo(Object(), Object(), position, 0, Guide::kFruitSpeed);
  const float landing = Act("11");
  audioEffects->Stop();
  co_await Seconds(landing);
  co_await Seconds(Act(kInBoat));
}

Routine GuideFruit::WalkForBoat(std::string animName, Vec3 position, int sortingOrder) {
  armature->Play(animName);
  armature->sortingOrder = sortingOrder;
  PlayAudio("Guide/guide_walk", true);
  co_await WaitForMoveTo(Object(), Object(), position, 0, Guide::kFruitSpeed);
  audioEffects->Stop();
}

// ---- Guide

STARPATH_REGISTER(Guide);

void Guide::Describe(Class<Guide>& c) {
  using Self = Guide;
  c.Field("fruitName", &Self::fruitName).Field("armatureName", &Self::armatureName);
  c.Field("num1", &Self::num1).Field("num2", &Self::num2).Field("guideType", &Self::guideType);
  c.Field("positionIndex", &Self::positionIndex).Field("clickNum", &Self::clickNum);
  c.Field("canTouch", &Self::canTouch);
  c.Operation("ClickBack", &Self::ClickBack);
}

void Guide::OnStart() {
  num1List.clear();
  num2List.clear();
  inBoatList.clear();
  if (const Ref<Camera> camera = Camera::Main()) {
    const Vec3 centre = camera->Object()->Position();
    offseX = centre.x;
    offseY = centre.y;
  }
  Object()->SetPosition({offseX, offseY, 0});

  const ObjectRef root = Object();
  boat = Found("boat", root);
  audioDub = Found("GuideAudioDub", root)->Get<AudioSource>();
  audioEffects = Found("GuideAudioEffects", root)->Get<AudioSource>();
  audioDub->SetEnabled(true);
  bubbleNum1 = Found("bubbleNum1", root);
  bubbleNum2 = Found("bubbleNum2", root);
  bubbleNum3 = Found("bubbleNum3", root);
  bubbleOperator = Found("bubbleOperator", root);
  bubbleEqual = Found("bubbleEqual", root);
  hint = Found("hint", root);
  shore = Found("shore", root);
  canTouch = false;
  bubbleEndY = 2.52f;
  jumpY = offseY + 0.1f;

  const int fruit = Random::Int(0, static_cast<int>(kFruits.size()) - 1);
  fruitName = kFruits[static_cast<size_t>(fruit)];
  armatureName = kArmatures[static_cast<size_t>(fruit)];

  InitNum1ItemPosition();
  InitNum2ItemPosition();
  num1 = EnglishHelper::GuideNum1;
  num2 = EnglishHelper::GuideNum2;
  guideType = EnglishHelper::GuideType;
  // The numbers come from outside and later index the slot lists, so they are checked before any
  // fruit is made; if they do not fit, the guide closes and Begin never starts.
  if (!GuideSumFits(guideType, num1, num2, kSlots)) {
    CloseGuide(Object());
    return;
  }
  // The next free place: for 3 + 2 the shore slots 0 to 2 are taken, so the arrivals get 3 and 4;
  // in a subtraction the boat is empty and filling starts at 0.
  positionIndex = IsSubtraction() ? 0 : num1;
  clickNum = 0;
  InitOperator();
  InitNum1();
  InitNum2();
  Start(Begin());
}

void Guide::InitNum1ItemPosition() {
  num1PositionList.assign(std::begin(kShoreSlots), std::end(kShoreSlots));
}

void Guide::InitNum2ItemPosition() {
  num2PositionList.assign(std::begin(kBoatSlots), std::end(kBoatSlots));
}

void Guide::InitOperator() {
  SetPicture(bubbleNum1, "num", NumberPicture(num1));
  SetPicture(bubbleNum2, "num", NumberPicture(num2));
  if (IsSubtraction()) SetPicture(bubbleOperator, "bubbleType", "Sprites/guide/guide_subtract");
  SetPicture(bubbleNum3, "num", NumberPicture(Result()));
}

Ref<Armature> Guide::MakeFruit(const ObjectRef& parent, const std::string& name, int order) {
  const ObjectRef fruit = SceneObject::Create(name, parent);
  const Ref<Armature> armature = fruit->Add<Armature>([&](Armature& a) { a.sortingOrder = order; });
  armature->SetSkeleton(Assets::Load<Skeleton>("Animations/guide_" + fruitName + "/skeleton"));
  fruit->Add<GuideFruit>();
  return armature;
}

void Guide::InitNum1() {
  for (int i = 0; i < num1; ++i) {
    const Ref<Armature> fruit = MakeFruit(shore, "item" + std::to_string(i), kShoreOrder + i);
    fruit->Play(kOnShore);
    fruit->Object()->SetPosition(Centre(num1PositionList[static_cast<size_t>(i)]));
    num1List.push_back(fruit);
    // In a subtraction the shore fruits are the ones to tap, so they get the colliders; in an
    // addition InitNum2 gives them to the boat fruits.
    if (IsSubtraction()) {
      fruit->Object()
          ->Add<BoxCollider>([](BoxCollider& box) { box.offset = kFruitBoxOffset; })
          ->SetSize(kFruitBox);
    }
  }
}

void Guide::InitNum2() {
  if (IsSubtraction() || num2 == 0) return;
  for (int i = 0; i < num2; ++i) {
    const Ref<Armature> fruit = MakeFruit(boat, "boatItem" + std::to_string(i), kBoatOrder + i);
    fruit->Play(kInBoat);
    // A local position, unlike the shore fruits' world position, since these fruits must arrive
    // with the boat.
    fruit->Object()->SetLocalPosition(num2PositionList[static_cast<size_t>(i)]);
    num2List.push_back(fruit);
    fruit->Object()
        ->Add<BoxCollider>([](BoxCollider& box) { box.offset = kFruitBoxOffset; })
        ->SetSize(kFruitBox);
  }
}

float Guide::Say(const std::string& path) {
  return PlayGuideAudio(*audioDub, path);
}

void Guide::PlayAll(const std::vector<Ref<Armature>>& fruits, const std::string& animation) {
  for (const Ref<Armature>& fruit : fruits) {
    if (fruit) fruit->Play(animation);
  }
}

Routine Guide::RiseBubble(ObjectRef bubble, Vec3 from, Vec3 to) {
  bubble->SetPosition({from.x, from.y, 0});
  bubble->SetLocalScale(kBubbleSmall);
  // The growth is not waited for: it is given 0.3 s, while the rise is given 1 s and sets when the
  // routine returns.
  TweenUtil::ScaleTo(bubble, Object(), kBubbleFull, kBubbleGrow);
  co_await WaitForMoveTo(bubble, Object(), to, kBubbleRise);
}

// The shore fruits call out how many they are, then the boat brings the others.
Routine Guide::Begin() {
  co_await Seconds(0.5f);
  PlayAll(num1List, kCheer);
  // The fruits share one skeleton asset, so the first one's length serves for all.
  const float cheer = num1List.front()->Length(kCheer);
  Say(NumberVoice(num1));
  co_await Seconds(cheer);

  PlayAll(num1List, kOnShore);
  co_await RiseBubble(bubbleNum1, shore->ChildAt(0)->Position(), Centre({-3, bubbleEndY, 0}));

  TweenUtil::MoveTo(boat, Object(), Centre(kBoatMoored), 2.0f);
  co_await Seconds(2.5f);
  if (!IsSubtraction()) {
    PlayAll(num2List, kCheer);
    Say(NumberVoice(num2));
    co_await Seconds(num2List.front()->Length(kCheer));
    PlayAll(num2List, kInBoat);
    co_await RiseBubble(bubbleNum2, Centre(kBoatBubble), Centre({0, bubbleEndY, 0}));
    co_await Seconds(0.5f);
  }

  // Until now taps are dropped, so no fruit can leave while the boat is still mooring or an
  // opening bubble is rising.
  canTouch = true;
  if (clickNum == 0 && hint) {
    // The hint sits over the last fruit of the side to tap: for 5 - 2 that is shore slot 4, for 3
    // + 2 boat slot 1.
    const Vec3 over = IsSubtraction() ? Centre(num1PositionList[static_cast<size_t>(num1 - 1)])
                                      : boat->Position() + num2PositionList[static_cast<size_t>(num2 - 1)];
    hint->SetPosition({over.x, over.y, 0});
    hint->SetActive(true);
    hint->SetLocalScale(Vec3(0));
    PlayGuideAudio(*audioEffects, "Guide/guide_appear");
    TweenUtil::ScaleTo(hint, Object(), Vec3(1), 0.5f);
    // The child cannot read: the task is said as well as shown.
    Say(IsSubtraction() ? "Guide/tap_shore" : "Guide/tap_boat");
  }
}

void Guide::OnFrame() {
  if (!Input::Pressed() || !canTouch) return;
  const Ref<Collider> collider = Physics::ColliderAt(Vec2(TouchUtil::PointerPosition()));
  if (!collider || collider->Object()->name == "guide_bg1") return;
  // Only the fruits themselves drive the guide.
  if (!collider->Object()->Get<GuideFruit>() || !collider->Object()->IsWithin(Object())) return;
  if (hint) {
    hint->Destroy();
    hint = nullptr;
  }
  Start(IsSubtraction() ? SubtractOperator(collider->Object()) : AddOperator(collider->Object()));
}

// A boat fruit jumps ashore and walks to the next free place.
Routine Guide::AddOperator(ObjectRef colliderObject) {
  DisableCollider(colliderObject);
  const Ref<GuideFruit> fruit = colliderObject->Get<GuideFruit>();
  const float fromX = colliderObject->Position().x;
  co_await fruit->Jump({fromX, jumpY, 0});

  // Taken after the jump and with no wait between reading and raising, so two fruits that jump
  // together get different slots, in the order they land.
  const int slot = positionIndex++;
  const Vec3 target = Centre(num1PositionList[static_cast<size_t>(slot)]);
  co_await fruit->Walk(target.x > fromX ? "14" : "13", target, kWalkOrder + slot);
  // Taken off the boat before the arrival is counted, since the last count sends the boat away
  // with whatever is still its child.
  colliderObject->SetParent(Object());
  if (++clickNum != num2) co_return;

  Log::Info("动物跳完了");
  co_await WaitForMoveTo(boat, Object(), Centre(kBoatGone), 0, kBoatSpeed);
  PlayAll(num1List, kCheer);
  PlayAll(num2List, kCheer);
  Say(NumberVoice(Result()));
  co_await RiseBubble(bubbleNum3, Centre(kShoreBubble), Centre({3, bubbleEndY, 0}));
  co_await PlayFormula();
}

// A shore fruit walks to the water, and jumps into the next free place in the boat.
Routine Guide::SubtractOperator(ObjectRef colliderObject) {
  // positionIndex counts departures here: for 5 - 2 it is 2 after two taps, and a third is ignored
  // even while both fruits are still on the way.
  if (positionIndex == num2) co_return;
  DisableCollider(colliderObject);
  const Ref<GuideFruit> fruit = colliderObject->Get<GuideFruit>();
  // The place can be worked out ahead because the boat stays moored until the last fruit has
  // boarded.
  const Vec3 target = boat->Position() + num2PositionList[static_cast<size_t>(positionIndex)];
  const Vec3 seat{target.x, target.y, 0};
  ++positionIndex;
  const bool rightwards = target.x > colliderObject->Position().x;
  co_await fruit->WalkForBoat(rightwards ? "12" : "2", {target.x, jumpY, 0}, kBoardOrder + positionIndex);
  co_await fruit->JumpToBoat(seat);

  colliderObject->SetParent(boat);
  inBoatList.push_back(fruit->armature);
  // What is left in num1List is the result: 5 - 2 leaves three fruits to cheer at the end.
  std::erase(num1List, fruit->armature);
  if (++clickNum != num2) co_return;

  Log::Info("动物跳完了");
  PlayAll(inBoatList, kCheer);
  Say(NumberVoice(num2));
  co_await RiseBubble(bubbleNum2, Centre(kBoatBubble), Centre({0, bubbleEndY, 0}));
  co_await WaitForMoveTo(boat, Object(), Centre(kBoatGone), 0, kBoatSpeed);

  PlayAll(num1List, kCheer);
  Say(NumberVoice(Result()));
  // When num1 equals num2 the shore is empty and there is no fruit for the bubble to rise from, so
  // it grows from nothing in its final place.
  if (!num1List.empty()) {
    co_await RiseBubble(bubbleNum3, num1List.front()->Object()->Position(), Centre({3, bubbleEndY, 0}));
  } else {
    bubbleNum3->SetPosition(Centre({3, bubbleEndY, 0}));
    bubbleNum3->SetLocalScale(Vec3(0));
    co_await WaitForScaleTo(bubbleNum3, Object(), kBubbleFull, kBubbleGrow);
  }
  co_await PlayFormula();
}

// Each bubble of the sum bounces as its part is said.
Routine Guide::PlayFormula() {
  co_await Seconds(0.5f);
  for (const ObjectRef& sign : {bubbleOperator, bubbleEqual}) {
    const Vec3 at = sign->Position();
    TweenUtil::MoveTo(sign, Object(), Vec3(at.x, offseY + bubbleEndY, at.z), 0.5f);
  }
  co_await Seconds(0.5f);

  const struct {
    ObjectRef bubble;
    const char* armature;
    std::string voice;
  } parts[] = {
      {bubbleNum1, "anim", NumberVoice(num1)},
      {bubbleOperator, "bubbleAnim", IsSubtraction() ? "Guide/dub_subtract" : "Guide/dub_add"},
      {bubbleNum2, "anim", NumberVoice(num2)},
      {bubbleEqual, "bubbleAnim", "Guide/dub_equal"},
      {bubbleNum3, "anim", NumberVoice(Result())},
  };
  for (const auto& part : parts) {
    if (const Ref<Armature> bounce = ArmatureOf(part.bubble, part.armature)) bounce->Play(kBubblePop);
    // Waiting for the voice keeps the parts apart: 3 + 2 is said as 3, the operator, 2, equals, 5.
    co_await Seconds(Say(part.voice));
  }
  RemoveGuide(Object());
}

void Guide::ClickBack() {
  RemoveGuide(Object());
}

}  // namespace starpath
