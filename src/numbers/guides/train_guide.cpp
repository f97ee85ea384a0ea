/*
 * Runs a picture addition as one chain of routines. OnStart finds the parts, picks two different
 * vegetables and lays out the heaps, then Begin brings the train in. From there gameStatus is the
 * gate: OnFrame starts a loading routine only in the two clickable states. The last vegetable of
 * the first heap leads to FinishNum1, which opens the second heap; the last of the second leads to
 * FinishNum2, which completes the row and goes on to Finish. Places are reckoned from the camera's
 * position, kept in offseX and offseY.
 */
#include "numbers/guides/train_guide.h"

#include <array>
#include <utility>

#include "core/touch/touch_util.h"
#include "core/tween/tween_util.h"
#include "core/tween/tween_waits.h"
#include "engine/assets/assets.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "menu/router/english_helper.h"
#include "numbers/guides/guide_common.h"

namespace starpath {
namespace {

constexpr std::array<const char*, 3> kVegetables{"corn", "eggplant", "tomato"};
constexpr const char* kBackground = "guide_bg1";
constexpr const char* kCircleShaped = "tomato";
constexpr int kAddition = 0;

// Where things go, from the middle of the view.
constexpr Vec2 kTrainStop{0.61f, -2.49f};
constexpr float kTrainGoneX = -14.52f;
constexpr float kTrainSpeed = 3.5f;
constexpr float kHeapX = 2.74f, kHeapY = 0.4f;
constexpr float kCarriageFloorY = -2.53f;
// Each pair is a range along x, not a point: x holds the left end and y the right end. The height
// comes from kCarriageFloorY.
constexpr Vec2 kCarriage1Span{-0.74f, 0.03f}, kCarriage2Span{1, 1.86f};
constexpr Vec2 kBubble1From{-0.45f, -2.06f}, kBubble2From{1.43f, -2.06f}, kBubble3From{-3.8f, -1.69f};
constexpr float kLineLeftX = -3, kLineMiddleX = 0, kLineRightX = 3;

constexpr float kBubbleScale = 0.8f;
constexpr float kBubbleGrowSeconds = 0.5f;
constexpr float kBubbleRiseSeconds = 1;
constexpr float kSignsRiseSeconds = 0.5f;
constexpr float kFlySeconds = 0.5f;
constexpr float kHintGrowSeconds = 0.5f;

namespace anim {
// Animation names belong to the armature they are played on, so "1" is idling for the locomotive
// but rolling for the wheels.
constexpr const char* kLocomotiveIdle = "1";
constexpr const char* kWheelsRoll = "1";
constexpr const char* kWheelsStop = "2";
constexpr const char* kCarriageRest = "3";
constexpr const char* kCarriageTakes = "4";
constexpr const char* kLocomotiveCalls = "5";
constexpr const char* kBubbleSays = "2";
}  // namespace anim

namespace clip {
constexpr const char* kTrain = "Guide/guide_train";
constexpr const char* kTrainCall = "Guide/guide_train_call";
constexpr const char* kAppear = "Guide/guide_appear";
constexpr const char* kAdd = "Guide/dub_add";
constexpr const char* kEqual = "Guide/dub_equal";
constexpr const char* kTapVegetables = "Guide/train_tap";
// Number(7) gives "Guide/num_7"; PlayGuideAudio puts "Audios/" in front, so these paths must not
// carry it.
std::string Number(int n) {
  return "Guide/num_" + std::to_string(n);
}
}  // namespace clip

std::string NumberSprite(int n) {
  return "Sprites/guide/guide_num" + std::to_string(n);
}

Vec3 Flat(Vec2 point) {
  return {point, 0};
}

Ref<Armature> ArmatureOf(const ObjectRef& object) {
  return object ? object->Get<Armature>() : nullptr;
}

Ref<AudioSource> SourceOf(const ObjectRef& root, std::string_view name) {
  const ObjectRef object = root->Descendant(name);
  return object ? object->Get<AudioSource>() : nullptr;
}

void PlayOn(const ObjectRef& bubble, std::string_view part) {
  if (const Ref<Armature> armature = bubble ? ArmatureOf(bubble->Descendant(part)) : nullptr)
    armature->Play(anim::kBubbleSays);
}

}  // namespace

STARPATH_REGISTER(Guide2);

void Guide2::Describe(Class<Guide2>& c) {
  using Self = Guide2;
  c.Field("num1", &Self::num1).Field("num2", &Self::num2).Field("bubbleEndY", &Self::bubbleEndY);
  c.Field("vegetable1Name", &Self::vegetable1Name).Field("vegetable2Name", &Self::vegetable2Name);
  c.Field("clickNum1", &Self::clickNum1).Field("clickNum2", &Self::clickNum2);
  c.Field("gameStatus", &Self::gameStatus).Field("offseX", &Self::offseX).Field("offseY", &Self::offseY);
  c.Operation("ClickBack", &Self::ClickBack).Operation("RemoveGuide", &Self::RemoveGuide);
}

// Shuffles in place by swapping entries, so each value stays in the list exactly as often as
// before. OnStart relies on this to get two different kinds.
std::vector<int>& Guide2::SortRandom(std::vector<int>& list) {
  const int count = static_cast<int>(list.size());
  for (int i = 0; i < count; ++i)
    std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(Random::Int(0, count - 1))]);
  return list;
}

// ---- Set-up

void Guide2::OnStart() {
  const ObjectRef root = Object();
  train = root->Descendant("train");
  armatureLocomotive = ArmatureOf(root->Descendant("locomotive"));
  armatureWheels = ArmatureOf(root->Descendant("wheels"));
  armatureSmoke = ArmatureOf(root->Descendant("smoke"));
  armatureCarriage1 = ArmatureOf(root->Descendant("carriage1"));
  armatureCarriage2 = ArmatureOf(root->Descendant("carriage2"));
  if (armatureLocomotive) {
    // Needed for the locomotive to return to idling after its call; see locomotiveDelegate.
    armatureLocomotive->onComplete.Add(this, [this](const std::string& type, const ArmatureEvent& event) {
      locomotiveDelegate(type, event);
    });
  }
  bubbleNum1 = root->Descendant("bubbleNum1");
  bubbleNum2 = root->Descendant("bubbleNum2");
  bubbleNum3 = root->Descendant("bubbleNum3");
  bubbleOperator = root->Descendant("bubbleOperator");
  bubbleEqual = root->Descendant("bubbleEqual");
  hint = root->Descendant("hint");
  audioDub = SourceOf(root, "GuideAudioDub");
  audioEffects = SourceOf(root, "GuideAudioEffects");

  if (const Ref<Camera> camera = Camera::Main()) {
    offseX = camera->Object()->Position().x;
    offseY = camera->Object()->Position().y;
  }
  root->SetPosition({offseX, offseY, 0});
  bubbleEndY = 2.52f;
  // The counts start at 1 because they number the vegetable now landing, not those already loaded.
  clickNum1 = clickNum2 = 1;

  std::vector<int> order{0, 1, 2};
  SortRandom(order);
  // The first and last entries of a shuffled 0, 1, 2 always differ. With 2, 0, 1 the heaps are
  // tomato and eggplant.
  vegetable1Name = kVegetables[static_cast<size_t>(order.front())];
  vegetable2Name = kVegetables[static_cast<size_t>(order.back())];

  num1 = EnglishHelper::GuideNum1;
  num2 = EnglishHelper::GuideNum2;
  // Checked before any heap is made. A sum that does not fit closes the guide directly, without
  // going through the rhyme scene, and the return keeps Begin from starting on a doomed guide.
  if (!GuideSumFits(kAddition, num1, num2, kLargestSum)) {
    CloseGuide(Object());
    return;
  }
  InitOperator();
  InitNum1();
  InitNum2();
  Start(Begin());
}

void Guide2::InitOperator() {
  const auto show = [](const ObjectRef& bubble, int n) {
    const ObjectRef number = bubble ? bubble->Descendant("num") : nullptr;
    if (const Ref<SpriteRenderer> sprite = number ? number->Get<SpriteRenderer>() : nullptr)
      sprite->sprite = Assets::Load<Picture>(NumberSprite(n));
  };
  show(bubbleNum1, num1);
  show(bubbleNum2, num2);
  show(bubbleNum3, num1 + num2);
}

void Guide2::InitNum1() {
  InitNum(vegetable1Name, offseX - kHeapX, num1);
}
void Guide2::InitNum2() {
  InitNum(vegetable2Name, offseX + kHeapX, num2);
}

void Guide2::InitNum(const std::string& kind, float x, int count) {
  const ObjectRef heap = Instantiate("Prefabs/guide/" + kind, Object());
  if (!heap) return;
  // HintAtFirstOf finds the heap by this name, so it must be the bare kind.
  heap->name = kind;
  heap->SetPosition({x, offseY + kHeapY, 0});
  // The heap's template brings its own vegetables and the surplus is hidden: for a count of 4,
  // children 0 to 3 stay and those from index 4 on are switched off. What stays visible is
  // therefore what the child has to load.
  for (int i = count; i < heap->ChildCount(); ++i) heap->ChildAt(i)->SetActive(false);
}

// ---- The train pulls in

Routine Guide2::Begin() {
  co_await Seconds(0.5f);
  PlayAudio(audioEffects, clip::kTrain);
  // The time is passed as 0 and a speed is given instead, unlike the vegetables' hop, which has a
  // fixed time.
  co_await WaitForMoveTo(train, Object(), Vec3(offseX, offseY, 0) + Flat(kTrainStop), 0, kTrainSpeed);
  if (audioEffects) audioEffects->Stop();
  if (armatureSmoke) armatureSmoke->Object()->SetActive(false);
  if (armatureLocomotive) armatureLocomotive->Play(anim::kLocomotiveIdle);
  if (armatureWheels) armatureWheels->Play(anim::kWheelsStop);
  // Taps count from here on, half a second before the hint and the spoken task.
  gameStatus = GameStatus::CanClickCarriage1;
  co_await Seconds(0.5f);
  HintAtFirstOf(vegetable1Name);
  // The child cannot read: the task is said as well as shown.
  PlayAudio(audioDub, clip::kTapVegetables);
}

void Guide2::HintAtFirstOf(const std::string& kind) {
  const ObjectRef heap = Object()->Child(kind);
  const ObjectRef first = heap && heap->ChildCount() > 0 ? heap->ChildAt(0) : nullptr;
  if (!first) return;
  const Vec3 at = first->Position();
  ShowHint(at.x, at.y, at.z);
}

void Guide2::ShowHint(float x, float y, float z) {
  if (!hint) return;
  hint->SetPosition({x, y, z});
  hint->SetActive(true);
  // Starts from nothing so that the tween below makes the hint grow into view.
  hint->SetLocalScale(Vec3(0));
  PlayAudio(audioEffects, clip::kAppear);
  TweenUtil::ScaleTo(hint, Object(), Vec3(1), kHintGrowSeconds);
}

// ---- The child's taps

void Guide2::OnFrame() {
  if (!Input::Pressed()) return;
  // Only the guide's pictures are under a press on it; its back button is not a collider.
  const ObjectRef touched = TouchUtil::PressedObject();
  // The background and objects outside the guide are ignored. In the states between the two
  // loading stages a tap on a vegetable is dropped as well.
  if (!touched || touched->name == kBackground || !touched->IsWithin(Object())) return;
  if (gameStatus == GameStatus::CanClickCarriage2) {
    Start(ClickCarriage2(touched));
  } else if (gameStatus == GameStatus::CanClickCarriage1) {
    Start(ClickCarriage1(touched));
  }
}

Guide2::Carriage Guide2::First() {
  return {vegetable1Name, kCarriage1Span.x,   kCarriage1Span.y, armatureCarriage1, clickNum1, num1,
          true,           &Guide2::FinishNum1};
}

Guide2::Carriage Guide2::Second() {
  return {vegetable2Name, kCarriage2Span.x,   kCarriage2Span.y, armatureCarriage2, clickNum2, num2,
          false,          &Guide2::FinishNum2};
}

Routine Guide2::ClickCarriage1(ObjectRef colliderObject) {
  return Load(std::move(colliderObject), First());
}
Routine Guide2::ClickCarriage2(ObjectRef colliderObject) {
  return Load(std::move(colliderObject), Second());
}

// A tapped vegetable hops into its carriage, which bounces as it lands and counts it.
Routine Guide2::Load(ObjectRef vegetable, Carriage carriage) {
  // Vegetables are told apart by the start of their name, so a tap on the other heap's kind ends
  // here. No kind's name begins with another's, which keeps the test unambiguous.
  if (!vegetable->name.starts_with(carriage.prefix)) co_return;
  if (hint) hint->SetActive(false);
  const bool round = carriage.prefix == kCircleShaped;
  // Switched off before the flight so that the same vegetable cannot be tapped and counted twice.
  // The tomato is looked up by its circle collider, the others by a box.
  if (const Ref<Collider> collider = round ? Ref<Collider>(vegetable->Get<CircleCollider>())
                                           : Ref<Collider>(vegetable->Get<BoxCollider>()))
    collider->SetEnabled(false);
  // A random spot along the carriage floor spreads the load. With the camera at x = 5, the first
  // carriage takes vegetables between 4.26 and 5.03.
  const Vec3 target{offseX + Random::Float(carriage.fromX, carriage.toX), offseY + kCarriageFloorY, 0};
  if (const Ref<AudioSource> own = vegetable->Get<AudioSource>()) own->Play();
  co_await WaitForMoveTo(vegetable, Object(), target, kFlySeconds);

  if (carriage.armature) {
    carriage.armature->Play(anim::kCarriageTakes);
    co_await Seconds(carriage.armature->Length(anim::kCarriageTakes));
    carriage.armature->Play(anim::kCarriageRest);
    // From now on the vegetable moves with the carriage instead of staying with its heap.
    vegetable->SetParent(carriage.armature->Object());
  }
  if (carriage.logs) Log::Info("clickIndex1={},num1={}", carriage.count, carriage.bound);
  // Counted after landing, not at the tap. For a bound of 3, the landings at counts 1 and 2 only
  // advance the count, and the one at 3 goes on to the finish.
  if (carriage.count < carriage.bound) {
    carriage.count += 1;
    co_return;
  }
  co_await (this->*carriage.finish)();
  carriage.count += 1;
}

// ---- The numbers rise into the formula

Routine Guide2::RiseToLine(const ObjectRef& bubble, Vec2 from, float toX) {
  if (!bubble) co_return;
  bubble->SetLocalScale(Vec3(0));
  bubble->SetPosition(Vec3(offseX, offseY, 0) + Flat(from));
  // The growing is not waited for: it runs during the first half of the one-second rise, and only
  // the rise holds up the caller.
  TweenUtil::ScaleTo(bubble, Object(), Vec3(kBubbleScale), kBubbleGrowSeconds);
  co_await WaitForMoveTo(bubble, Object(), {offseX + toX, offseY + bubbleEndY, 0}, kBubbleRiseSeconds);
}

Routine Guide2::FinishNum1() {
  // Leaving the clickable state first shuts out taps while the bubble rises. The second heap opens
  // only at the end, once its hint is up.
  gameStatus = GameStatus::ShowNum1;
  co_await Seconds(0.3f);
  co_await RiseToLine(bubbleNum1, kBubble1From, kLineLeftX);
  PlayAudio(audioDub, clip::Number(num1));
  HintAtFirstOf(vegetable2Name);
  gameStatus = GameStatus::CanClickCarriage2;
}

Routine Guide2::FinishNum2() {
  gameStatus = GameStatus::ShowNum2;
  co_await Seconds(0.3f);
  co_await RiseToLine(bubbleNum2, kBubble2From, kLineMiddleX);
  PlayAudio(audioDub, clip::Number(num2));
  gameStatus = GameStatus::Complete;
  co_await Seconds(0.5f);

  // The signs go straight up, each keeping its own x. Both tweens start together and are not
  // awaited, so the wait after the loop covers their time.
  for (const ObjectRef& sign : {bubbleOperator, bubbleEqual}) {
    if (sign)
      TweenUtil::MoveTo(sign, Object(), {sign->Position().x, offseY + bubbleEndY, 0}, kSignsRiseSeconds);
  }
  co_await Seconds(kSignsRiseSeconds);

  PlayAudio(audioEffects, clip::kTrainCall);
  if (armatureLocomotive) armatureLocomotive->Play(anim::kLocomotiveCalls);
  co_await RiseToLine(bubbleNum3, kBubble3From, kLineRightX);
  PlayAudio(audioDub, clip::Number(num1 + num2));
  // Finish speaks through the same source, and starting a clip there stops the one before. This
  // pause gives the result time to be heard.
  co_await Seconds(1.5f);
  co_await Finish();
}

void Guide2::locomotiveDelegate(const std::string& type, const ArmatureEvent& event) {
  // Only the end of the call leads back to idling; other animations that complete are ignored.
  if (type == Armature::kComplete && event.animation == anim::kLocomotiveCalls && armatureLocomotive)
    armatureLocomotive->Play(anim::kLocomotiveIdle);
}

// ---- The formula is said, and the train leaves

Routine Guide2::Say(const std::string& path) {
  // Waits out the clip's length, which keeps the parts of the sum from cutting each other off.
  // With no source it moves on without a clip's wait.
  co_await Seconds(audioDub ? PlayGuideAudio(*audioDub, path) : 0);
}

Routine Guide2::Finish() {
  co_await Seconds(0.3f);
  PlayOn(bubbleNum1, "anim");
  co_await Say(clip::Number(num1));
  PlayOn(bubbleOperator, "bubbleAnim");
  co_await Say(clip::kAdd);
  PlayOn(bubbleNum2, "anim");
  co_await Say(clip::Number(num2));
  PlayOn(bubbleEqual, "bubbleAnim");
  co_await Say(clip::kEqual);
  PlayOn(bubbleNum3, "anim");
  co_await Say(clip::Number(num1 + num2));
  co_await Seconds(0.3f);
  if (armatureWheels) armatureWheels->Play(anim::kWheelsRoll);
  // The height stays that of the stop, so the train leaves level, 15.13 units to the left from
  // 0.61 to -14.52. The guide is removed only after that.
  co_await WaitForMoveTo(train, Object(), {offseX + kTrainGoneX, offseY + kTrainStop.y, 0}, 0, kTrainSpeed);
  RemoveGuide();
}

// ---- Sound and closing

void Guide2::PlayAudio(const Ref<AudioSource>& source, const std::string& path,
                       std::function<void()> callback, bool loop) {
  // Without a source the delay is 0, but the callback still runs, so a chain built on it does not
  // stall. For a looping clip the delay is one pass.
  const float seconds = source ? PlayGuideAudio(*source, path, loop) : 0;
  if (callback) After(seconds, std::move(callback));
}
void Guide2::RemoveGuide() {
  // The namespace is needed because the bare name would find this member, which takes no argument,
  // instead of the shared function.
  starpath::RemoveGuide(Object());
}

}  // namespace starpath
