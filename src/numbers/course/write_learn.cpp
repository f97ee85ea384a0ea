/*
 * OnCreate and OnStart gather the scene's objects and pick the digit from showNumIndex. GameStart
 * then sends it along the path, and a tap found by OnFrame starts Choosed. From there
 * beginLearnNum, NumOperate and NumLeave follow, each started by the one before and timed by sound
 * lengths and fixed pauses, until the next scene loads. _stop marks the end of the stroll, and
 * together with WalkPlayer it tells the animation handler whether to keep the digit walking.
 */
#include "numbers/course/write_learn.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/tween/path.h"
#include "engine/tween/tween.h"

namespace starpath::course {
namespace {

constexpr int kBackgrounds = 3;
constexpr int kPathAsStored = 2;  // The background whose walk runs along the path as it is laid out.
constexpr Vec3 kHidden{0.01f, 0.01f, 0.01f};
constexpr Vec3 kGroupHidden{0.01f, 0.01f, 1};
constexpr Vec3 kWalking{0.65f, 0.65f, 0.65f};
constexpr Vec3 kGroupShown{0.65f, 0.65f, 1};
constexpr float kHurrySpeed = 15;  // While the opening line is spoken.
constexpr float kStrollSpeed = 5;  // While it waits for the tap.
constexpr Vec3 kOnOutline{0.02f, -0.1f, 0};
constexpr float kGrowSeconds = 0.5f;
constexpr float kToOutlineSeconds = 1;
constexpr float kShakeDegrees = 1.5f;
constexpr float kChangeSeconds = 0.5f;
constexpr float kStepAside = 1.5f;
constexpr float kStepAsideSeconds = 1;
constexpr float kAfterGroup = 0.5f;
constexpr float kAfterSecondLine = 1;
constexpr Vec3 kWalkOff{8, -2, 0};
constexpr float kWalkOffSeconds = 3;
constexpr int kGroupSize = 5;

AudioClipPtr Clip(const std::string& path) {
  return Assets::Load<AudioClip>(path);
}

// Plays it as a sound of the scene, and tells how long it lasts.
float Say(const AudioClipPtr& clip) {
  Audio::PlayOnce(clip);
  // Without a clip the length is 0, so a routine that waits for the sound has nothing to wait for.
  return clip ? clip->Length() : 0;
}

ObjectRef Must(const std::string& name) {
  ObjectRef found = SceneObject::Find(name);
  if (!found) throw std::runtime_error("Write_Learn needs the object " + name);
  return found;
}

}  // namespace

STARPATH_REGISTER(Write_Learn);

void Write_Learn::Describe(Class<Write_Learn>& c) {
  c.Field("showIndex", &Write_Learn::showIndex).Operation("ReturnMain", &Write_Learn::ReturnMain);
}

void Write_Learn::OnCreate() {
  _isTouched = false;
  _stop = false;
  for (int k = 1; k <= kBackgrounds; ++k) bgList.push_back(Must("learn_bg_" + std::to_string(k)));
  showIndex = Random::Int(1, 99) % kBackgrounds;
  Log::Info("index is:{}", showIndex);
  NumPath = Must("NumPath")->Get<NodePath>()->nodes;
  // showIndex counts from 0, so learn_bg_3 keeps the stored order; on the other two the digit
  // starts from the far end.
  if (showIndex != kPathAsStored) std::ranges::reverse(NumPath);
  for (int k = 1; k <= kDigits; ++k) {
    numBgList.push_back(Must("num_tip_" + std::to_string(k)));
    numDYList.push_back(Must("num_dy_" + std::to_string(k)));
  }
  changeEffect = Must("changeEffect")->Get<ParticleSystem>();
  changeEffect->Stop();
  WalkPlayer = Must("WalkPlayer");
  class_1_5 = Must("class_1_5")->Get<Armature>();
  class_6_10 = Must("class_6_10")->Get<Armature>();
  class_1_5->Object()->SetLocalScale(kGroupHidden);
  class_6_10->Object()->SetLocalScale(kGroupHidden);
}

void Write_Learn::OnStart() {
  for (int k = 1; k <= kDigits; ++k) {
    numList.push_back(Must("ani_num_" + std::to_string(k))->Get<Armature>());
    numList.back()->Object()->SetLocalScale(kHidden);
  }
  for (const ObjectRef& dy : numDYList) dy->SetActive(false);
  for (int k = 0; k < kBackgrounds; ++k) bgList[static_cast<size_t>(k)]->SetActive(k == showIndex);
  const bool known = showNumIndex >= 0 && showNumIndex < kDigits;
  for (int k = 0; k < kDigits; ++k) numBgList[static_cast<size_t>(k)]->SetActive(k == showNumIndex);
  // Leaving early keeps targetAni null, so OnFrame ignores taps and no routine runs on a missing
  // digit.
  if (!known || NumPath.empty()) {
    // Only the return button leads on from here.
    Log::Error("Write_Learn has no digit {} to show", Digit());
    return;
  }
  targetAni = numList[static_cast<size_t>(showNumIndex)];
  targetBg = numBgList[static_cast<size_t>(showNumIndex)];
  targetAni->Object()->SetLocalScale(kWalking);
  targetAni->Object()->SetPosition(NumPath.front());
  targetAni->onComplete.Add(this, [this](const std::string& type, const ArmatureEvent& event) {
    NumAnimationEventHandler(type, event);
  });
  targetAni->Play("2");
  // Off until the opening line is over; GameStart turns it on again.
  SetColliderOn(false);
  Start(GameStart());
}

void Write_Learn::SetColliderOn(bool on) {
  if (const Ref<Collider> collider = targetAni->Object()->Get<Collider>()) collider->SetEnabled(on);
}

void Write_Learn::NumAnimationEventHandler(const std::string& type, const ArmatureEvent& event) {
  // Animations other than 6, 2 and 3 get no successor here: 6 leads to 4 once, while 2 and 3 take
  // turns as long as the digit walks.
  if (type != Armature::kComplete) return;
  if (event.animation == "6") {
    targetAni->Play("4");
  } else if (event.animation == "2" || event.animation == "3") {
    // The walk goes on while the digit walks the path, and again while it walks off.
    const bool walking = !_stop || WalkPlayer->IsActive();
    if (walking) targetAni->Play(event.animation == "2" ? "3" : "2");
  }
}

void Write_Learn::OnFrame() {
  if (Input::Pressed()) _isTouched = true;
  if (Input::Released()) {
    _isTouched = false;
    return;
  }
  // A press stays noted until release, so a finger held down is tested again each frame and can
  // also slide onto the digit.
  if (!_isTouched || _stop || !targetAni) return;
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return;
  for (const Ref<Collider>& collider : Physics::CollidersAt(Vec2(camera->ToWorld(Input::Position())))) {
    const std::string& name = collider->Object()->name;
    Log::Info("{}", name);
    for (int k = 1; k <= kDigits; ++k) {
      // ani_num_10 already matches at k = 1, which changes nothing: the number found is not used,
      // and Choosed works on targetAni.
      if (name.find("ani_num_" + std::to_string(k)) == std::string::npos) continue;
      // Clears the press, so that a finger still down does not start Choosed a second time.
      _isTouched = false;
      Start(Choosed());
      return;
    }
  }
}

Routine Write_Learn::GameStart() {
  bgein_audio = Clip("Audios/learn/begin_" + std::to_string(Digit()));
  const float line = Say(bgein_audio);
  Tween::MoveAlong(targetAni->Object(), NumPath,
                   {.speed = kHurrySpeed, .ease = EaseType::linear, .loop = LoopType::pingPong});
  co_await Seconds(line);
  SetColliderOn(true);
  if (_stop) co_return;
  // On from where it stands, so that it does not leap back to the start.
  std::vector<Vec3> stroll = NumPath;
  // With nodes A, B, C and the digit at X, the stroll runs X, A, B, C and back to X. NumPath
  // itself stays as it was.
  stroll.insert(stroll.begin(), targetAni->Object()->Position());
  Tween::MoveAlong(targetAni->Object(), std::move(stroll),
                   {.speed = kStrollSpeed, .ease = EaseType::linear, .loop = LoopType::pingPong});
}

Routine Write_Learn::Choosed() {
  WalkPlayer->SetActive(false);
  const float reaction = Say(Clip("Audios/learn/ao"));
  // Ends taps in OnFrame; with WalkPlayer already off, the handler also stops alternating 2 and 3.
  _stop = true;
  Tween::Stop(targetAni->Object());
  targetAni->Play("6");
  co_await Seconds(reaction);
  targetAni->Play("1");
  Start(beginLearnNum());
}

Routine Write_Learn::beginLearnNum() {
  const ObjectRef digit = targetAni->Object();
  Tween::ScaleTo(digit, Vec3(1), {.time = kGrowSeconds});
  Tween::MoveTo(digit, targetBg->Position() + kOnOutline,
                {.time = kToOutlineSeconds, .ease = EaseType::linear});
  // Growing takes 0.5 s and moving 1 s, both at once, so waiting for the move covers both.
  co_await Seconds(kToOutlineSeconds);
  targetBg->SetActive(false);
  targetAni->Play("4");
  const float line = showStepAudio_1();
  Tween::ShakeAngles(digit, {0, 0, kShakeDegrees}, line);
  co_await Seconds(line);
  Start(NumOperate());
}

Routine Write_Learn::NumOperate() {
  changeEffect->Play();
  Say(Clip("Audios/learn/au_change"));
  co_await Seconds(kChangeSeconds);
  const ObjectRef digit = targetAni->Object();
  Tween::MoveTo(digit, digit->Position() + Vec3(kStepAside, 0, 0),
                {.time = kStepAsideSeconds, .ease = EaseType::linear});
  // Sets targetDYObject, so it has to come before the group is moved.
  showTargetDY();
  Tween::MoveTo(targetDYObject, targetDYObject->Position() - Vec3(kStepAside, 0, 0),
                {.time = kStepAsideSeconds, .ease = EaseType::linear});
  // Shorter than the one-second slides, so the second line begins while digit and group are still
  // moving apart. Together with the pause after the line at least 1.5 s pass, so the slides are
  // over before NumLeave moves the digit again.
  co_await Seconds(kAfterGroup);
  const float line = showStepAudio_2();
  co_await Seconds(line + kAfterSecondLine);
  Start(NumLeave());
}

void Write_Learn::showTargetDY() {
  const bool small = Digit() <= kGroupSize;
  const Ref<Armature>& group = small ? class_1_5 : class_6_10;
  targetDYObject = group->Object();
  targetDYObject->SetLocalScale(kGroupShown);
  // Each group numbers its animations from 1 to 5: digit 3 plays "3" of class_1_5, digit 8 plays
  // "3" of class_6_10.
  group->Play(std::to_string(small ? Digit() : Digit() - kGroupSize));
}

float Write_Learn::PlayLine(const std::string& path, AudioClipPtr& keep) {
  keep = Clip(path);
  return Say(keep);
}

float Write_Learn::showStepAudio_1() {
  return PlayLine("Audios/learn/step_" + std::to_string(Digit()) + "_1", _game_audio);
}

float Write_Learn::showStepAudio_2() {
  return PlayLine("Audios/learn/step_" + std::to_string(Digit()) + "_2", _game_audio);
}

Routine Write_Learn::NumLeave() {
  co_await Seconds(Say(Clip("Audios/learn/learn_again")));
  // Has to be on before 3 plays: _stop is still set, and the handler keeps the steps going only
  // while WalkPlayer is active.
  WalkPlayer->SetActive(true);
  targetAni->Play("3");
  const ObjectRef digit = targetAni->Object();
  Tween::MoveTo(digit, digit->Position() + kWalkOff, {.time = kWalkOffSeconds, .ease = EaseType::linear});
  co_await Seconds(kWalkOffSeconds);
  WalkPlayer->SetActive(false);
  if (Digit() < 1 || Digit() > kDigits) co_return;
  // Set before the load, because the loading scene reads the name; digit 3 goes on to Write_3.
  starpath::Write_Loading::curGameName = "Write_" + std::to_string(Digit());
  Scenes::Load("Write_Loading");
}

void Write_Learn::ReturnMain() {
  starpath::Write_Loading::curGameName = "Main";
  Scenes::Load("Main");
}

}  // namespace starpath::course
